// A "~X~" text parsed once into plain and highlighted segments and its hot character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDrawBuffer;

class THotKeyText {
  public:
    struct Segment {
        std::string text;
        bool hot;  // drawn in the shortcut colour
    };

    THotKeyText() = default;
    // Each '~' toggles between normal and highlighted text; the first highlighted
    // character is the hot character ("E~x~it": hot 'X').
    explicit THotKeyText(std::string_view tildeText);

    const std::vector<Segment>& segments() const { return segments_; }
    // The text without its tildes, as it appears on the screen.
    const std::string& plain() const { return plain_; }
    int width() const { return static_cast<int>(plain_.size()); }
    // Upper-case hot character, or 0 when the text has none.
    char hotChar() const { return hotChar_; }
    // Index of the hot character in plain(), or -1.
    int hotIndex() const { return hotIndex_; }
    // True when c (any case) is the hot character; never true for 0.
    bool isHotChar(char c) const;
    // Writes the text into b from indent: normal segments in the low byte of attrs, the
    // highlighted ones in the high byte; returns the number of cells written.
    int moveTo(TDrawBuffer& b, int indent, uint16_t attrs) const;

  private:
    std::vector<Segment> segments_;
    std::string plain_;
    char hotChar_ = 0;
    int hotIndex_ = -1;
};

// Upper case of an ASCII letter; every other byte unchanged (cp437 letters above 0x7F
// have no single case partner the hot keys rely on).
char hotKeyUpper(char c);

/*
 * Splits tilde-marked text into segments and draws them with two attributes: "E~x~it" gives E, a
 * highlighted x and it, with hot character X at index 1.
 */
#include "tui/hot_key_text.h"

#include "tui/draw_buffer.h"

char hotKeyUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

THotKeyText::THotKeyText(std::string_view tildeText) {
    bool hot = false;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) segments_.push_back({std::move(current), hot});
        current.clear();
    };
    for (char c : tildeText) {
        if (c == '~') {
            // Stored before the toggle, so the segment keeps the state it was collected in.
            flush();
            hot = !hot;
            continue;
        }
        if (hot && hotIndex_ < 0) {
            hotIndex_ = static_cast<int>(plain_.size());
            hotChar_ = hotKeyUpper(c);
        }
        current += c;
        plain_ += c;
    }
    flush();
}

bool THotKeyText::isHotChar(char c) const {
    // Without the test, 0 would match a text that has no hot character.
    return c != 0 && hotKeyUpper(c) == hotChar_;
}

int THotKeyText::moveTo(TDrawBuffer& b, int indent, uint16_t attrs) const {
    int x = indent;
    for (const Segment& s : segments_)
        x += b.moveStr(x, s.text, static_cast<uint8_t>(s.hot ? attrs >> 8 : attrs & 0xFF));
    return x - indent;
}

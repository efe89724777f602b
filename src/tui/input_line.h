// TInputLine: a one-line text editor (and TFileInputLine, the same for a file name).
#pragma once

#include <string>
#include <string_view>

#include "tui/view.h"

class TInputLine : public TView {
  public:
    // length: the size of the text buffer with its terminator; the line holds length - 1
    // characters.
    TInputLine(const TRect& bounds, int length);

    void draw() override;
    // 1 passive, 2 active, 3 selected text, 4 scroll arrows.
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // A line that becomes the selected view selects its whole text, so typing replaces it.
    void setState(uint16_t aState, bool enable) override;

    // The text buffer: length bytes, the text and zeros after it.
    size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;  // also selects the whole text

    // enable: the whole text selected and the cursor at its end; otherwise no selection and
    // the cursor at the start.
    void selectAll(bool enable);
    // Becomes the selected view with its whole text selected, also when it already was the
    // selected view, so that the next key replaces what a refusal asked to correct.
    void selectWhole();
    // Characters the line accepts: the printable cp437 bytes.
    static bool acceptsChar(uint8_t c) { return c >= 0x20 && c <= 0xFE; }

    std::string data;
    int maxLen;  // characters the line holds
    int curPos = 0;
    int firstPos = 0;  // first character shown
    int selStart = 0;
    int selEnd = 0;

  protected:
    // For a valid() that refuses the text: takes the focus, shows message as an error and
    // selects the text for retyping; returns false.
    bool refuse(std::string_view message);

  private:
    bool canScroll(int delta) const;
    int length() const { return static_cast<int>(data.size()); }
    int mouseDelta(const TEvent& event) const;
    int mousePos(const TEvent& event) const;
    bool hasSelection() const { return selStart < selEnd; }
    void deleteSelect();
    void adjustSelectBlock();
    void trackMouse(TEvent& event);
    bool editKey(uint16_t keyCode, uint8_t charCode);
    void insertChar(char c);
    void scrollToCursor();
    int wordLeft() const;
    int wordRight() const;

    int anchor_ = 0;  // the fixed end of a selection being extended
};

// An input line for a file name.
class TFileInputLine : public TInputLine {
  public:
    using TInputLine::TInputLine;
};

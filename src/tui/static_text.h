// TStaticText: a fixed text wrapped at word boundaries, lines starting with \x03 centred.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

// Marks a paragraph whose lines are centred.
constexpr char centreMark = '\x03';

struct TWrappedLine {
    int indent;  // columns before the text (centred lines)
    std::string text;
};

// Breaks text into lines of at most width characters: paragraphs end at '\n', lines break
// between words (blanks at a break are dropped), a word longer than width is cut. A paragraph
// that begins with centreMark is centred line by line.
std::vector<TWrappedLine> wrapText(std::string_view text, int width);

class TStaticText : public TView {
  public:
    TStaticText(const TRect& bounds, std::string_view aText);

    void draw() override;
    const TPalette& getPalette() const override;  // 1 static text
    // The text shown (a derived view may compute it).
    virtual std::string getText() const { return text; }

    std::string text;
};

/*
 * Breaks a text into lines that fit a given width and paints them, one per row. wrapText() splits
 * the text at newlines, wrapParagraph() takes lines off each paragraph with lineEnd(), and draw()
 * wraps again on each call, so no stored lines go stale when the text or the width changes.
 */
#include "tui/static_text.h"

namespace {

bool isBlank(char c) {
    return c == ' ';
}

size_t skipBlanks(std::string_view s, size_t p) {
    while (p < s.size() && isBlank(s[p]))
        ++p;
    return p;
}

size_t wordEnd(std::string_view s, size_t p) {
    while (p < s.size() && !isBlank(s[p]))
        ++p;
    return p;
}

// The end of the line that starts at start: after the last word that fits in width.
size_t lineEnd(std::string_view para, size_t start, size_t width) {
    size_t end = start;
    size_t p = start;
    while (p < para.size()) {
        // With width 5, "ab cd ef" tries the ends 2, 5 and 8; 8 is too far, so the line is "ab
        // cd".
        size_t next = wordEnd(para, skipBlanks(para, p));
        if (next - start > width) break;
        end = p = next;
    }
    if (end == start) end = std::min(para.size(), start + width);  // a word wider than the line
    return end;
}

void wrapParagraph(std::string_view para, size_t width, std::vector<TWrappedLine>& out) {
    bool centred = !para.empty() && para.front() == centreMark;
    if (centred) para.remove_prefix(1);
    size_t p = 0;
    // Runs at least once, so an empty paragraph still gives one empty line.
    do {
        size_t end = lineEnd(para, p, width);
        std::string_view line = para.substr(p, end - p);
        // lineEnd() takes at most width characters, so the subtraction cannot wrap; width 10 and 5
        // characters give indent 2.
        int indent = centred ? static_cast<int>(width - line.size()) / 2 : 0;
        out.push_back({indent, std::string(line)});
        p = skipBlanks(para, end);
    } while (p < para.size());
}

}  // namespace

std::vector<TWrappedLine> wrapText(std::string_view text, int width) {
    std::vector<TWrappedLine> lines;
    // With width 0 lineEnd() would not advance and wrapParagraph() would not end.
    if (width <= 0) return lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        wrapParagraph(text.substr(start, nl == std::string_view::npos ? nl : nl - start),
                      static_cast<size_t>(width), lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string_view aText)
    : TView(bounds), text(aText) {}

void TStaticText::draw() {
    uint8_t color = static_cast<uint8_t>(getColor(1));
    std::vector<TWrappedLine> lines = wrapText(getText(), size.x);
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        // Blanks first, so the rows below the last line are covered too.
        b.moveChar(0, ' ', color, size.x);
        if (y < static_cast<int>(lines.size())) {
            const TWrappedLine& line = lines[static_cast<size_t>(y)];
            b.moveStr(line.indent, line.text, color);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

const TPalette& TStaticText::getPalette() const {
    static const TPalette palette{6};
    return palette;
}

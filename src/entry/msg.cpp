/*
 * Paints a fixed four-row notice, drawing each row in a buffer before writing it to the view.
 */
#include "entry/msg.h"

#include <array>
#include <string>

namespace {

// Code page 437 double-line box characters.
constexpr char boxTopLeft = '\xC9', boxTopRight = '\xBB', boxBottomLeft = '\xC8',
               boxBottomRight = '\xBC', boxHorizontal = '\xCD', boxVertical = '\xBA';

// Built on the first call and kept for later repaints. Each row is 29 characters, two borders
// around 27, so a changed text must keep that length.
const std::array<std::string, 4>& noticeLines() {
    static const std::array<std::string, 4> lines = {
        boxTopLeft + std::string(27, boxHorizontal) + boxTopRight,
        boxVertical + std::string(" One moment please.  The   ") + boxVertical,
        boxVertical + std::string(" report is being prepared. ") + boxVertical,
        boxBottomLeft + std::string(27, boxHorizontal) + boxBottomRight,
    };
    return lines;
}

}  // namespace

msg::msg(const TRect& bounds) : TView(bounds) {
    drawView();
}

void msg::draw() {
    const uint8_t color = static_cast<uint8_t>(getColor(1));
    for (int row = 0; row < 4; ++row) {
        TDrawBuffer b;
        // Blanks the full width first, so columns past the text hold spaces.
        b.moveChar(0, ' ', color, size.x);
        b.moveStr(0, noticeLines()[row], color);
        writeLine(0, row, size.x, 1, b);
    }
}

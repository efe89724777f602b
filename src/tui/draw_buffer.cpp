/*
 * Writes characters and attributes into a line buffer, with each write clipped to the buffer's
 * width by one shared helper. Out-of-range positions are ignored without an error, so callers can
 * compose partly visible lines without checking.
 */
#include "tui/draw_buffer.h"

#include <algorithm>

namespace {

// The number of cells from indent that fit in the buffer, at most count.
int fitting(int indent, int count) {
    // A negative indent yields 0: the text is dropped whole, not cut at its left. Indent 510 with
    // count 5 yields 2, as 512 - 510 cells remain.
    if (indent < 0 || indent >= TDrawBuffer::maxViewWidth) return 0;
    return std::clamp(count, 0, TDrawBuffer::maxViewWidth - indent);
}

}  // namespace

void TDrawBuffer::moveChar(int indent, char c, uint8_t attr, int count) {
    count = fitting(indent, count);
    for (int i = indent; i < indent + count; ++i) {
        if (c != 0) cells_[i].ch = static_cast<uint8_t>(c);
        if (attr != 0) cells_[i].attr = attr;
    }
}

int TDrawBuffer::moveStr(int indent, std::string_view str, uint8_t attr) {
    return moveBuf(indent, str, attr, static_cast<int>(str.size()));
}

int TDrawBuffer::moveBuf(int indent, std::string_view src, uint8_t attr, int count) {
    count = fitting(indent, std::min(count, static_cast<int>(src.size())));
    for (int i = 0; i < count; ++i) {
        cells_[indent + i].ch = static_cast<uint8_t>(src[i]);
        if (attr != 0) cells_[indent + i].attr = attr;
    }
    return count;
}

void TDrawBuffer::putChar(int indent, char c) {
    if (fitting(indent, 1)) cells_[indent].ch = static_cast<uint8_t>(c);
}

void TDrawBuffer::putAttribute(int indent, uint8_t attr) {
    if (fitting(indent, 1)) cells_[indent].attr = attr;
}

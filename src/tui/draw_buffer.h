// A line of screen cells that a view composes before writing it to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "tui/screen_buffer.h"

class TDrawBuffer {
  public:
    static constexpr int maxViewWidth = 512;

    TDrawBuffer() {
        std::memcpy(static_cast<void*>(cells_.data()), blankLine.data(), sizeof cells_);
    }

    // count copies of c from indent; c == 0 keeps the characters, attr == 0 the attributes.
    void moveChar(int indent, char c, uint8_t attr, int count);
    // The characters of str from indent (attr == 0 keeps the attributes); returns how many.
    int moveStr(int indent, std::string_view str, uint8_t attr);
    // The first count characters of src (fewer when src is shorter); attr == 0 keeps the
    // attributes; returns how many.
    int moveBuf(int indent, std::string_view src, uint8_t attr, int count);
    void putChar(int indent, char c);
    void putAttribute(int indent, uint8_t attr);

    const TScreenCell* data() const { return cells_.data(); }
    TScreenCell& operator[](int i) { return cells_[static_cast<size_t>(i)]; }
    const TScreenCell& operator[](int i) const { return cells_[static_cast<size_t>(i)]; }

  private:
    static constexpr std::array<TScreenCell, maxViewWidth> blankLine{};
    // Blank cells, set as one block copy rather than cell by cell (views build one or more
    // buffers for every draw).
    union {
        std::array<TScreenCell, maxViewWidth> cells_;
    };
};

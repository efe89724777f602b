// The screen as a grid of cells: a cp437 character and an attribute byte each.
#pragma once

#include <cstdint>
#include <vector>

#include "tui/geometry.h"

struct TScreenCell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;  // foreground low nibble, background high nibble
    friend bool operator==(TScreenCell, TScreenCell) = default;
};

class TScreenBuffer {
  public:
    TScreenBuffer() = default;
    TScreenBuffer(int width, int height) { resize(width, height); }

    void resize(int width, int height) {
        width_ = width;
        height_ = height;
        cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), TScreenCell{});
    }
    void fill(TScreenCell c) { cells_.assign(cells_.size(), c); }

    int width() const { return width_; }
    int height() const { return height_; }
    TPoint size() const { return {width_, height_}; }

    TScreenCell& at(int x, int y) { return cells_[index(x, y)]; }
    const TScreenCell& at(int x, int y) const { return cells_[index(x, y)]; }
    TScreenCell* line(int y) { return &cells_[index(0, y)]; }
    const TScreenCell* line(int y) const { return &cells_[index(0, y)]; }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<TScreenCell> cells_;
};

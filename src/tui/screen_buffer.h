// The screen as a grid of cells: a cp437 character and an attribute byte each.
#pragma once

#include <algorithm>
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
        touchAll();
    }
    void fill(TScreenCell c) {
        cells_.assign(cells_.size(), c);
        touchAll();
    }

    int width() const { return width_; }
    int height() const { return height_; }
    TPoint size() const { return {width_, height_}; }

    TScreenCell& at(int x, int y) {
        touch(y);
        return cells_[index(x, y)];
    }
    const TScreenCell& at(int x, int y) const { return cells_[index(x, y)]; }
    TScreenCell* line(int y) {
        touch(y);
        return &cells_[index(0, y)];
    }
    const TScreenCell* line(int y) const { return &cells_[index(0, y)]; }

    // The rows [firstTouched, endTouched) hold every row written to since untouch() (so that
    // a terminal compares only those with the frame it shows).
    int firstTouched() const { return firstTouched_; }
    int endTouched() const { return endTouched_; }
    void untouch() { firstTouched_ = endTouched_ = 0; }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void touch(int y) {
        if (firstTouched_ == endTouched_) {
            firstTouched_ = y;
            endTouched_ = y + 1;
        } else {
            firstTouched_ = std::min(firstTouched_, y);
            endTouched_ = std::max(endTouched_, y + 1);
        }
    }
    void touchAll() {
        firstTouched_ = 0;
        endTouched_ = height_;
    }

    int width_ = 0;
    int height_ = 0;
    int firstTouched_ = 0;
    int endTouched_ = 0;
    std::vector<TScreenCell> cells_;
};

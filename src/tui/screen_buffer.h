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
        touched_.assign(static_cast<size_t>(height), 0);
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

    // The rows written to since untouch(), all within [firstTouched, endTouched) (so that a
    // terminal compares only those with the frame it shows).
    int firstTouched() const { return firstTouched_; }
    int endTouched() const { return endTouched_; }
    bool touched(int y) const { return touched_[static_cast<size_t>(y)] != 0; }
    void untouch() {
        std::fill(touched_.begin() + firstTouched_, touched_.begin() + endTouched_, 0);
        firstTouched_ = endTouched_ = 0;
    }

    // Moves the cells of area dy rows (negative: up), as a scrolled view's content moves; the
    // rows left behind keep what they held. The rows moved are not touched: the terminal is
    // told of the move and moves what it shows likewise.
    void moveRows(const TRect& area, int dy) {
        const int width = area.width(), height = area.height() - (dy < 0 ? -dy : dy);
        for (int i = 0; i < height; ++i) {
            const int y = dy < 0 ? area.a.y + i : area.b.y - 1 - i;
            std::copy_n(&cells_[index(area.a.x, y - dy)], width, &cells_[index(area.a.x, y)]);
        }
    }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void touch(int y) {
        touched_[static_cast<size_t>(y)] = 1;
        if (firstTouched_ == endTouched_) {
            firstTouched_ = y;
            endTouched_ = y + 1;
        } else {
            firstTouched_ = std::min(firstTouched_, y);
            endTouched_ = std::max(endTouched_, y + 1);
        }
    }
    void touchAll() {
        std::fill(touched_.begin(), touched_.end(), 1);
        firstTouched_ = 0;
        endTouched_ = height_;
    }

    int width_ = 0;
    int height_ = 0;
    int firstTouched_ = 0;
    int endTouched_ = 0;
    std::vector<TScreenCell> cells_;
    std::vector<uint8_t> touched_;  // per row
};

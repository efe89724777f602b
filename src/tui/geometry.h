// Points and rectangles of the character grid.
#pragma once

#include <algorithm>

// Holds positions and half-open rectangles, with the arithmetic that layout, clipping and hit
// tests need. The rectangle methods that modify it work in place and return the object, so calls
// can be chained; a caller who needs the old value must copy it first. Nothing puts the corners in
// order, so a result can be empty or inverted.
struct TPoint {
    int x = 0;
    int y = 0;

    TPoint& operator+=(TPoint p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    TPoint& operator-=(TPoint p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    friend TPoint operator+(TPoint a, TPoint b) { return a += b; }
    friend TPoint operator-(TPoint a, TPoint b) { return a -= b; }
    friend bool operator==(TPoint a, TPoint b) = default;
};

// A rectangle from a (inclusive) to b (exclusive).
struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

    TRect& move(int dx, int dy) {
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    // Each side moves, so the width changes by 2 * dx; negative values shrink. (2,2)-(10,6) grown
    // by -1, -1 becomes (3,3)-(9,5).
    TRect& grow(int dx, int dy) {
        a.x -= dx;
        a.y -= dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    // Without overlap the corners cross: x ranges [0, 5) and [8, 12) give a.x = 8 and b.x = 5.
    // Test isEmpty() before using the width, here -3.
    TRect& intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x);
        a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x);
        b.y = std::min(b.y, r.b.y);
        return *this;
    }
    // An empty rectangle still counts by its corners: a default one stretches the result to the
    // origin.
    TRect& Union(const TRect& r) {
        a.x = std::min(a.x, r.a.x);
        a.y = std::min(a.y, r.a.y);
        b.x = std::max(b.x, r.b.x);
        b.y = std::max(b.y, r.b.y);
        return *this;
    }
    bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    bool contains(const TRect& r) const {
        return r.a.x >= a.x && r.a.y >= a.y && r.b.x <= b.x && r.b.y <= b.y;
    }
    // Rectangles that merely touch don't intersect: [0, 5) and [5, 9) share no column.
    bool intersects(const TRect& r) const {
        return a.x < r.b.x && r.a.x < b.x && a.y < r.b.y && r.a.y < b.y;
    }
    bool isEmpty() const { return a.x >= b.x || a.y >= b.y; }
    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

/*
 * Fills the area behind the windows with a pattern and keeps the windows on it reachable. The desk
 * top makes its background through a function passed to the constructor, so a caller can supply
 * another or none. Commands to cycle windows are handled after the group's own handling, and a
 * resize first runs the group's layout, then pushes stray views back inside the new size.
 */
#include "tui/desk_top.h"

#include <algorithm>

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::getPalette() const {
    static const TPalette palette{0x01};
    return palette;
}

TDeskTop::TDeskTop(const TRect& bounds, TBackground* (*createBackground)(TRect)) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    if (createBackground) background = createBackground(getExtent());
    if (background) insert(background);
}

TBackground* TDeskTop::initBackground(TRect bounds) {
    return new TBackground(bounds, defaultBkgrnd);
}

void TDeskTop::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    uint16_t c = event.message.command;
    if (c != cmNext && c != cmPrev) return;
    // When the focused view refuses to release the focus, the selection stays, but the command is
    // still consumed.
    if (valid(cmReleasedFocus)) selectNext(c == cmNext);
    clearEvent(event);
}

namespace {

// The shift along one axis that brings [low, high) inside [0, limit), the low edge kept
// visible first when the view is larger than the limit.
int shiftInside(int low, int high, int limit) {
    // With limit 80, [70, 90) gives max(-10, -70) = -10 and lands on [60, 80); the oversized [10,
    // 100) gives max(-20, -10) = -10 and lands on [0, 90).
    if (high > limit) return std::max(limit - high, -low);
    if (low < 0) return -low;
    return 0;
}

}  // namespace

void TDeskTop::changeBounds(const TRect& bounds) {
    TGroup::changeBounds(bounds);
    for (TView* view : subviews()) {
        if (view == background) continue;
        TRect r = view->getBounds();
        const TPoint shift{shiftInside(r.a.x, r.b.x, size.x), shiftInside(r.a.y, r.b.y, size.y)};
        if (shift == TPoint{0, 0}) continue;
        r.a = r.a + shift;
        r.b = r.b + shift;
        view->changeBounds(r);
    }
}

void TDeskTop::shutDown() {
    background = nullptr;
    TGroup::shutDown();
}

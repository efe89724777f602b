/*
 * Shows a window onto a larger area whose offset, delta, is taken from the scroll bars. Wheel
 * input and scrollTo only set bar values; the bar's broadcast then comes back through handleEvent
 * to scrollDraw, which updates delta. While drawLock_ is above zero, scrollDraw just sets
 * drawFlag_, and checkDraw later does one repaint for several bar changes.
 */
#include "tui/scroller.h"

#include "tui/event.h"
#include "tui/palette.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"

namespace {

constexpr int wheelLines = 3;  // lines per wheel notch

}  // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), hScrollBar(hScrollBar), vScrollBar(vScrollBar) {
    options |= ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
}

const TPalette& TScroller::getPalette() const {
    static const TPalette palette({6, 7});
    return palette;
}

void TScroller::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    // Holds back the repaints that setLimit may cause through the bars. The view is drawn once
    // below in any case, so a pending flag is dropped.
    ++drawLock_;
    setLimit(limit.x, limit.y);
    --drawLock_;
    drawFlag_ = false;
    drawView();
}

void TScroller::checkDraw() {
    if (drawLock_ == 0 && drawFlag_) {
        drawFlag_ = false;
        drawView();
    }
}

void TScroller::scrollDraw() {
    // A missing bar leaves its axis at 0.
    TPoint d{hScrollBar != nullptr ? hScrollBar->value : 0,
             vScrollBar != nullptr ? vScrollBar->value : 0};
    if (d == delta) return;
    TPoint org;
    TRect clip;
    // A vertical scroll moves the cells shown; only the lines that come in are drawn.
    const bool moved = d.x == delta.x && drawLock_ == 0 && screenArea(org, clip) &&
                       TProgram::markMoved(this, clip, delta.y - d.y);
    setCursor(cursor.x + delta.x - d.x, cursor.y + delta.y - d.y);
    delta = d;
    if (moved) return;
    if (drawLock_ != 0)
        drawFlag_ = true;
    else
        drawView();
}

void TScroller::scrollTo(int x, int y) {
    ++drawLock_;
    if (hScrollBar != nullptr) hScrollBar->setValue(x);
    if (vScrollBar != nullptr) vScrollBar->setValue(y);
    --drawLock_;
    checkDraw();
}

void TScroller::setLimit(int x, int y) {
    limit = {x, y};
    // With y 100 and a height of 20 the bar runs 0..80 and pages by 19. If the area fits in the
    // view the maximum is negative, and setParams raises it to 0.
    ++drawLock_;
    // A page step keeps one line (column) of the previous page in view.
    if (hScrollBar != nullptr)
        hScrollBar->setParams(hScrollBar->value, 0, x - size.x, size.x - 1, hScrollBar->arStep);
    if (vScrollBar != nullptr)
        vScrollBar->setParams(vScrollBar->value, 0, y - size.y, size.y - 1, vScrollBar->arStep);
    --drawLock_;
    checkDraw();
}

void TScroller::showScrollBar(TScrollBar* bar) {
    if (bar == nullptr) return;
    // Only the scroller in focus shows its bars.
    if (getState(sfActive | sfSelected))
        bar->show();
    else
        bar->hide();
}

void TScroller::setState(uint16_t aState, bool enable) {
    // Comes first, so that showScrollBar reads the new state.
    TView::setState(aState, enable);
    if (aState & (sfActive | sfSelected)) {
        showScrollBar(hScrollBar);
        showScrollBar(vScrollBar);
    }
}

void TScroller::shutDown() {
    // The other methods test these for null, so calls after this point leave the bars alone.
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

void TScroller::scrollWheel(const TEvent& event) {
    // The horizontal bar gets the wheel only when there is no vertical one.
    TScrollBar* bar = vScrollBar != nullptr ? vScrollBar : hScrollBar;
    if (bar == nullptr) return;
    int notch = (event.mouse.buttons & mbWheelDown) ? 1 : -1;
    bar->setValue(bar->value + notch * wheelLines * bar->arStep);
}

void TScroller::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseWheel) {
        scrollWheel(event);
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
               event.message.infoPtr != nullptr &&
               (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar)) {
        scrollDraw();
    }
}

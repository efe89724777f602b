/*
 * Gives a framed window its reactions to commands, keys and selection on top of what TGroup does.
 * Events go to the group first; what is still a command or a key press afterwards resizes, closes,
 * zooms or moves the focus. The flags count twice: when selection switches the window commands on
 * or off, and again when such a command arrives. Dragging and zooming both take their limits from
 * sizeLimits, and zoomRect carries the old bounds from one zoom to the next.
 */
#include "tui/window.h"

#include "tui/commands.h"
#include "tui/event.h"
#include "tui/frame.h"
#include "tui/palette.h"
#include "tui/scroll_bar.h"

TWindow::TWindow(const TRect& bounds, std::string_view title)
    : TGroup(bounds), zoomRect(getBounds()), title(title) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel;
    frame = new TFrame(getExtent());
    insert(frame);
}

void TWindow::close() {
    if (valid(cmClose)) destroy(this);
}

std::string TWindow::getTitle(int maxSize) const {
    // A title shorter than maxSize comes back whole, as substr stops at the end of the string.
    return title.substr(0, maxSize);
}

const TPalette& TWindow::getPalette() const {
    // frame passive, frame active, frame icon, scroll bar page, scroll bar controls,
    // scroller normal text, scroller selected text, reserved
    static const TPalette blue({8, 9, 10, 11, 12, 13, 14, 15});
    static const TPalette cyan({16, 17, 18, 19, 20, 21, 22, 23});
    static const TPalette gray({24, 25, 26, 27, 28, 29, 30, 31});
    // A value outside the three named palettes falls back to blue.
    switch (palette) {
        case wpCyanWindow:
            return cyan;
        case wpGrayWindow:
            return gray;
        default:
            return blue;
    }
}

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        // A command that names no target counts for whichever window receives it.
        bool forMe = event.message.infoPtr == nullptr || event.message.infoPtr == this;
        switch (event.message.command) {
            case cmResize:
                if (flags & (wfMove | wfGrow)) {
                    TPoint min, max;
                    sizeLimits(min, max);
                    // The flags go straight into the drag mode, so wfMove and wfGrow must keep the
                    // bit values dragView understands.
                    dragView(event, dragMode | (flags & (wfMove | wfGrow)), owner->getExtent(), min,
                             max);
                    clearEvent(event);
                }
                break;
            case cmClose:
                if ((flags & wfClose) && forMe) {
                    // Cleared before close(), because afterwards this window may no longer exist
                    // to make the call.
                    clearEvent(event);
                    if (state & sfModal) {
                        // A modal window ends as if cancelled.
                        TEvent cancel = messageEvent(evCommand, cmCancel);
                        putEvent(cancel);
                    } else {
                        close();  // may delete this window: nothing may follow
                    }
                }
                break;
            case cmZoom:
                if ((flags & wfZoom) && forMe) {
                    zoom();
                    clearEvent(event);
                }
                break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
            focusNext(event.keyDown.keyCode == kbTab);
            clearEvent(event);
        }
    }
}

void TWindow::setState(uint16_t aState, bool enable) {
    TGroup::setState(aState, enable);
    if (!(aState & sfSelected)) return;
    // Calls this method again with sfActive alone, which the test above turns back, so the
    // recursion ends there.
    setState(sfActive, enable);
    TCommandSet windowCommands;
    windowCommands += cmNext;
    windowCommands += cmPrev;
    if (flags & (wfGrow | wfMove)) windowCommands += cmResize;
    if (flags & wfClose) windowCommands += cmClose;
    if (flags & wfZoom) windowCommands += cmZoom;
    if (enable)
        enableCommands(windowCommands);
    else
        disableCommands(windowCommands);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TGroup::sizeLimits(min, max);
    min = minWinSize;
}

void TWindow::shutDown() {
    // Set to null first, so that code run by the group's shutdown finds no frame to use.
    frame = nullptr;
    TGroup::shutDown();
}

TScrollBar* TWindow::standardScrollBar(uint16_t aOptions) {
    TRect r = getExtent();
    // With an extent from (0, 0) to (40, 10), the vertical bar is (39, 1, 40, 9) and the
    // horizontal one (2, 9, 38, 10), which leaves the corners to the frame.
    if (aOptions & sbVertical)
        r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    else
        r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    auto* bar = new TScrollBar(r);
    insert(bar);
    if (aOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
    return bar;
}

void TWindow::zoom() {
    TPoint min, max;
    sizeLimits(min, max);
    // The size alone tells the two directions apart: a window already at its maximum goes back to
    // zoomRect.
    if (size != max) {
        zoomRect = getBounds();
        locate(TRect(0, 0, max.x, max.y));
    } else {
        locate(zoomRect);
    }
}

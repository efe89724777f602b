/*
 * Draws a window's border and turns mouse presses on it into window actions. The frame keeps no
 * state of its own: title, flags, size limits and active or dragging state are read from the
 * owning window at each draw or press. A press on the close or zoom icon is tracked to its release
 * and then posted as a command, while presses on the rest of the top line or on the corner drag
 * the window directly. The icon positions used for drawing and for hit tests must agree.
 */
#include "tui/frame.h"

#include <algorithm>
#include <string>

#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/group.h"
#include "tui/hot_key_text.h"
#include "tui/palette.h"
#include "tui/window.h"

namespace {

// Line pieces: left corner, fill, right corner, side.
struct FrameChars {
    uint8_t topLeft, top, topRight, side, bottomLeft, bottomRight;
};
constexpr FrameChars activeChars{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};   // ╔═╗║╚╝
constexpr FrameChars passiveChars{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};  // ┌─┐│└┘

const THotKeyText closeIcon("[~\xFE~]");   // [■]
const THotKeyText zoomIcon("[~\x18~]");    // [↑]
const THotKeyText unZoomIcon("[~\x12~]");  // [↕]
const THotKeyText growIcon("~\xC4\xD9~");  // ─┘

constexpr int closeX = 2;  // the close icon's first column
constexpr int iconWidth = 3;

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast | evMouseUp;
}

const TPalette& TFrame::getPalette() const {
    // passive frame, passive title, active frame, active title, icons
    static const TPalette palette({1, 1, 2, 2, 3});
    return palette;
}

TWindow* TFrame::window() const {
    // Unchecked cast: a frame must be inserted in a TWindow before it is drawn or receives a mouse
    // press.
    return static_cast<TWindow*>(owner);
}

void TFrame::draw() {
    TWindow* w = window();
    // A window being dragged counts as not active here, so it gets single lines and no icons, but
    // with its own colours below.
    bool active = w->getState(sfActive) && !w->getState(sfDragging);
    uint16_t frameColor;
    uint16_t titleColor;
    if (w->getState(sfDragging)) {
        frameColor = getColor(0x0505);
        titleColor = getColor(0x0005);
    } else if (!active) {
        frameColor = getColor(0x0101);
        titleColor = getColor(0x0002);
    } else {
        // Two palette entries in one word: the low byte 3 is the active frame, the high byte 5 the
        // icons. The lines take the low half alone; the icons get the whole pair.
        frameColor = getColor(0x0503);
        titleColor = getColor(0x0004);
    }
    const FrameChars& c = active ? activeChars : passiveChars;
    uint8_t attr = static_cast<uint8_t>(frameColor);
    TDrawBuffer b;
    b.moveChar(0, static_cast<char>(c.side), attr, 1);
    b.moveChar(1, ' ', attr, size.x - 2);
    b.moveChar(size.x - 1, static_cast<char>(c.side), attr, 1);
    // One composed row serves for all the rows between the top and bottom lines.
    writeLine(0, 1, size.x, size.y - 2, b);
    drawTopLine(frameColor, titleColor, active);
    drawBottomLine(frameColor, active);
}

void TFrame::drawTopLine(uint16_t frameColor, uint16_t titleColor, bool active) {
    TWindow* w = window();
    const FrameChars& c = active ? activeChars : passiveChars;
    uint8_t attr = static_cast<uint8_t>(frameColor);
    TDrawBuffer b;
    b.moveChar(0, static_cast<char>(c.topLeft), attr, 1);
    b.moveChar(1, static_cast<char>(c.top), attr, size.x - 2);
    b.moveChar(size.x - 1, static_cast<char>(c.topRight), attr, 1);
    // Keeps the title clear of corners and icons: a frame 80 wide leaves 70 columns, or 64 when
    // the window can be closed or zoomed. A narrow frame would go negative, hence the max below.
    int room = size.x - 10;
    if (w->flags & (wfClose | wfZoom)) room -= 6;
    std::string title = w->getTitle(std::max(room, 0));
    if (!title.empty()) {
        int l = static_cast<int>(title.size());
        // An 11-character title in 80 columns starts at 34 and ends at 44, with blanks at 33 and
        // 45 to part it from the line.
        int x = (size.x - l) / 2;
        uint8_t titleAttr = static_cast<uint8_t>(titleColor);
        b.moveChar(x - 1, ' ', titleAttr, 1);
        b.moveStr(x, title, titleAttr);
        b.moveChar(x + l, ' ', titleAttr, 1);
    }
    if (active) {
        if (w->flags & wfClose) closeIcon.moveTo(b, closeX, frameColor);
        if (w->flags & wfZoom) {
            TPoint min, max;
            // A window already at its largest size shows the icon for shrinking back.
            w->sizeLimits(min, max);
            (w->size == max ? unZoomIcon : zoomIcon).moveTo(b, size.x - 5, frameColor);
        }
    }
    writeLine(0, 0, size.x, 1, b);
}

void TFrame::drawBottomLine(uint16_t frameColor, bool active) {
    const FrameChars& c = active ? activeChars : passiveChars;
    uint8_t attr = static_cast<uint8_t>(frameColor);
    TDrawBuffer b;
    b.moveChar(0, static_cast<char>(c.bottomLeft), attr, 1);
    b.moveChar(1, static_cast<char>(c.top), attr, size.x - 2);
    b.moveChar(size.x - 1, static_cast<char>(c.bottomRight), attr, 1);
    // Two columns wide, so it replaces the corner just written; it must come after it.
    if (active && (window()->flags & wfGrow)) growIcon.moveTo(b, size.x - 2, frameColor);
    writeLine(0, size.y - 1, size.x, 1, b);
}

// Follows a press on the icon at column x until the release; true when released on it.
bool TFrame::trackIcon(TEvent& event, int x) {
    // The body is empty because mouseEvent itself puts the next event into event; afterwards event
    // holds the one that ended the loop.
    while (mouseEvent(event, evMouseMove)) {
    }
    // The release position decides, so sliding off the icon before letting go cancels the action.
    TPoint mouse = makeLocal(event.mouse.where);
    return mouse.y == 0 && mouse.x >= x && mouse.x < x + iconWidth;
}

void TFrame::postToWindow(uint16_t command) {
    // The window travels as infoPtr, so that a receiver can tell which window is meant.
    TEvent e = messageEvent(evCommand, command, owner);
    putEvent(e);
}

void TFrame::dragWindow(TEvent& event, uint8_t mode) {
    TWindow* w = window();
    TPoint min, max;
    w->sizeLimits(min, max);
    // The window's own drag limits are combined with the move or grow mode, and the owner's extent
    // bounds the drag. The window needs an owner here.
    w->dragView(event, w->dragMode | mode, w->owner->getExtent(), min, max);
    clearEvent(event);
}

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what != evMouseDown) return;
    TWindow* w = window();
    TPoint mouse = makeLocal(event.mouse.where);
    bool active = w->getState(sfActive);
    if (mouse.y == 0) {
        // Must match the column where drawTopLine puts the zoom icon; at width 80 it covers
        // columns 75 to 77.
        int zoomX = size.x - 5;
        // Tested before zoom, so a double click on the close icon closes the window instead of
        // zooming it.
        if (active && (w->flags & wfClose) && mouse.x >= closeX && mouse.x < closeX + iconWidth) {
            if (trackIcon(event, closeX)) postToWindow(cmClose);
            clearEvent(event);
        } else if (active && (w->flags & wfZoom) &&
                   (event.mouse.doubleClick || (mouse.x >= zoomX && mouse.x < zoomX + iconWidth))) {
            // A double click elsewhere on the top line zooms at once, with no icon to track.
            if (event.mouse.doubleClick || trackIcon(event, zoomX)) postToWindow(cmZoom);
            clearEvent(event);
        } else if (w->flags & wfMove) {
            // No check for active: an inactive window can be moved by its top line too.
            dragWindow(event, dmDragMove);
        }
    } else if (active && (w->flags & wfGrow) && mouse.x >= size.x - 2 && mouse.y >= size.y - 1) {
        dragWindow(event, dmDragGrow);
    }
}

/*
 * Draws a scrollable list of text items in one or more columns and moves a focused item through
 * it. Keys, mouse, wheel and the vertical scroll bar each yield an item number, which focusItemNum
 * clamps to the range before focusItem adjusts topItem, updates the bar and repaints. Items run
 * down one column and then the next, and draw and itemAt must agree on that arithmetic. The items
 * themselves live elsewhere: a derived class supplies their text through getText and their count
 * through setRange.
 */
#include "tui/list_viewer.h"

#include <algorithm>
#include <cstdlib>

#include "tui/commands.h"
#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/palette.h"
#include "tui/program.h"
#include "tui/scroll_bar.h"

namespace {

// While the pointer is dragged outside a one-column list, the focus moves one item on every
// this many auto-repeats (about five items a second).
constexpr int autoScrollDelay = 4;
// Items moved by one notch of the mouse wheel.
constexpr int wheelStep = 3;

// Marker pairs (first column, second-to-last column) for monochrome screens.
constexpr uint8_t focusedMarkers[] = {0xAF, 0xAE};   // » «
constexpr uint8_t selectedMarkers[] = {0x1A, 0x1B};  // → ←
constexpr uint8_t dividerChar = 0xB3;                // │

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds),
      hScrollBar(aHScrollBar),
      vScrollBar(aVScrollBar),
      numCols(std::max(aNumCols, 1)) {
    options |= ofFirstClick | ofSelectable;
    // Without these bits in the mask, the scroll bar and wheel cases of handleEvent would have
    // nothing to act on.
    eventMask |= evBroadcast | evMouseWheel;
    setScrollBarSteps();
}

const TPalette& TListViewer::getPalette() const {
    // Into a dialog's palette: its list viewer entries (normal twice, focused, selected, divider).
    static const TPalette palette({26, 26, 27, 28, 29});
    return palette;
}

void TListViewer::setScrollBarSteps() {
    if (vScrollBar) {
        // One column pages by a row less than the height, so 10 rows page by 9 and one item stays
        // in sight. With several columns an arrow step is a whole column. The lower bound of 1
        // keeps a tiny view scrollable.
        if (numCols == 1)
            vScrollBar->setStep(std::max(size.y - 1, 1), 1);
        else
            vScrollBar->setStep(std::max(visibleItems(), 1), std::max(size.y, 1));
    }
    if (hScrollBar) hScrollBar->setStep(std::max(size.x / numCols, 1), 1);
}

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    setScrollBarSteps();
    // The new size may leave the focused item outside the view; focusing it again recomputes
    // topItem.
    if (range > 0) focusItem(focused);
}

void TListViewer::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // These states decide what showsFocus returns, and with it the colours of the cells.
    if (aState & (sfSelected | sfActive | sfFocused)) drawView();
}

void TListViewer::shutDown() {
    // Both pointers are dropped before the base class shuts down, so the null checks elsewhere
    // keep later calls away from the bars.
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

std::string TListViewer::getText(int, int) {
    return {};
}

bool TListViewer::isSelected(int) {
    return false;
}

// Reports the choice to the owner with this list as the sender; the item number is not sent, so a
// receiver reads it from focused.
void TListViewer::selectItem(int) {
    message(owner, evBroadcast, cmListItemSelected, this);
}

// Expects an item already within the range; focusItemNum is the clamping entry.
void TListViewer::focusItem(int item) {
    const int oldFocused = focused, oldTop = topItem;
    focused = item;
    if (item < topItem) {
        topItem = numCols == 1 ? item : item - item % std::max(size.y, 1);
    } else if (item >= topItem + visibleItems()) {
        // Scrolls just far enough to show the item in the last row or column. With 10 rows, item
        // 12 in one column gives topItem 3; item 25 in two columns gives 25 - 5 - 10 = 10, so the
        // columns start at 10 and 20.
        topItem = numCols == 1 ? item - size.y + 1
                               : item - item % std::max(size.y, 1) - size.y * (numCols - 1);
    }
    topItem = std::max(topItem, 0);
    if (vScrollBar) vScrollBar->setValue(item);
    drawFocusMove(oldFocused, oldTop);
}

// A one-column list draws only the rows the focus left and reached, and those a scroll brought
// in (the rows between moved with it); other lists draw again whole.
void TListViewer::drawFocusMove(int oldFocused, int oldTop) {
    const int dy = oldTop - topItem;
    TPoint org;
    TRect clip;
    // markMoved is reached only for a scroll shorter than the view whose screen area is known;
    // otherwise the whole list is redrawn.
    const bool moved =
        numCols == 1 && (dy == 0 || (std::abs(dy) < size.y && screenArea(org, clip) &&
                                     TProgram::markMoved(this, clip, dy)));
    if (!moved) {
        drawView();
        return;
    }
    // Rows are counted from the new topItem. In a 10-row list, moving from item 9 to 10 scrolls by
    // one and repaints row 8, where the old highlight has moved, and row 9.
    for (int row : {oldFocused - topItem, focused - topItem})
        drawPart(TRect(0, row, size.x, row + 1));
}

void TListViewer::focusItemNum(int item) {
    // An empty list would give clamp an upper bound below its lower one, which is undefined.
    if (range <= 0) return;
    focusItem(std::clamp(item, 0, range - 1));
}

void TListViewer::setRange(int aRange) {
    range = std::max(aRange, 0);
    // A shrinking list pulls the focus back to its last item, or to 0 when empty, before the bar
    // receives the value.
    focused = std::clamp(focused, 0, std::max(range - 1, 0));
    if (topItem > focused) topItem = focused;
    if (vScrollBar)
        vScrollBar->setParams(focused, 0, std::max(range - 1, 0), vScrollBar->pgStep,
                              vScrollBar->arStep);
    drawView();
}

// Inverse of the item formula in draw: with 10 rows, columns 20 wide and topItem 10, the point x
// 25, y 3 gives 3 + 10 + 10 = 23. The result may lie past the last item, so callers clamp it.
int TListViewer::itemAt(TPoint local) const {
    return local.y + size.y * (local.x / colWidth()) + topItem;
}

bool TListViewer::showsFocus() const {
    return (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
}

uint8_t TListViewer::cellColor(CellKind kind) {
    switch (kind) {
        case CellKind::focused:
            return getColor(3);
        case CellKind::selected:
            return getColor(4);
        case CellKind::normal:
            break;
    }
    return getColor(showsFocus() ? 1 : 2);
}

void TListViewer::drawCell(TDrawBuffer& b, int col, int row, int item, CellKind kind) {
    const int width = colWidth();
    const int x = col * width;
    const uint8_t color = cellColor(kind);
    b.moveChar(x, ' ', color, width);
    if (item < range) {
        const int indent = hScrollBar ? hScrollBar->value : 0;
        // Asks for the scrolled-off characters too, so that enough remain after the indent is cut.
        // The size check below also keeps substr from throwing on a shorter text.
        const std::string text = getText(item, width + indent);
        if (static_cast<int>(text.size()) > indent)
            b.moveStr(x + 1, std::string_view(text).substr(indent, width), color);
        if (TProgram::showMarkers && kind != CellKind::normal) {
            const uint8_t* markers = kind == CellKind::focused ? focusedMarkers : selectedMarkers;
            b.putChar(x, markers[0]);
            b.putChar(x + width - 2, markers[1]);
        }
    }
    // Drawn after the text, which can run over this column and one cell beyond; the next column's
    // blank fill clears that cell, so columns must be drawn left to right.
    b.moveChar(x + width - 1, dividerChar, getColor(5), 1);
    if (kind == CellKind::focused) setCursor(x + 1, row);
}

void TListViewer::drawEmptyText(TDrawBuffer& b) {
    b.moveStr(1, emptyText, getColor(1));
}

void TListViewer::draw() {
    const bool focusShown = showsFocus() && range > 0;
    const auto [first, end] = paintedRows();
    for (int row = first; row < end; ++row) {
        TDrawBuffer b;
        for (int col = 0; col < numCols; ++col) {
            const int item = col * size.y + row + topItem;
            CellKind kind = CellKind::normal;
            // Focus takes precedence over selection when an item has both.
            if (focusShown && item == focused)
                kind = CellKind::focused;
            else if (item < range && isSelected(item))
                kind = CellKind::selected;
            drawCell(b, col, row, item, kind);
        }
        if (row == 0 && range == 0) drawEmptyText(b);
        writeLine(0, row, size.x, 1, b);
    }
}

// Targets may fall outside the range, since the caller clamps them. No value means the key is not
// a list movement, as with Left and Right in a single column.
std::optional<int> TListViewer::keyTarget(uint16_t keyCode) const {
    switch (keyCode) {
        case kbUp:
            return focused - 1;
        case kbDown:
            return focused + 1;
        case kbRight:
            if (numCols == 1) return std::nullopt;
            return focused + size.y;
        case kbLeft:
            if (numCols == 1) return std::nullopt;
            return focused - size.y;
        case kbPgDn:
            return focused + visibleItems();
        case kbPgUp:
            return focused - visibleItems();
        case kbHome:
            return topItem;
        case kbEnd:
            return topItem + visibleItems() - 1;
        case kbCtrlPgDn:
            return range - 1;
        case kbCtrlPgUp:
            return 0;
        default:
            return std::nullopt;
    }
}

int TListViewer::trackMouse(TEvent& event) {
    int newItem = mouseInView(event.mouse.where) ? itemAt(makeLocal(event.mouse.where)) : focused;
    int oldItem = focused;
    int count = 0;
    do {
        // newItem stays unclamped, so holding the pointer past either end does not focus the same
        // item again on each pass.
        if (newItem != oldItem) focusItemNum(newItem);
        oldItem = newItem;
        const TPoint mouse = makeLocal(event.mouse.where);
        if (mouseInView(event.mouse.where)) {
            newItem = itemAt(mouse);
            continue;
        }
        // Only auto-repeats count, so shaking the mouse outside the view does not speed up
        // scrolling.
        if (event.what == evMouseAuto) ++count;
        if (count < autoScrollDelay) continue;
        count = 0;
        if (numCols == 1) {
            if (mouse.y < 0)
                newItem = focused - 1;
            else if (mouse.y >= size.y)
                newItem = focused + 1;
        } else {
            // Beyond the sides the focus moves one column; above or below it goes to the column's
            // first or last item. With 10 rows, item 23 leads to 20 or 29.
            if (mouse.x < 0)
                newItem = focused - size.y;
            else if (mouse.x >= size.x)
                newItem = focused + size.y;
            else if (mouse.y < 0)
                newItem = focused - focused % size.y;
            else if (mouse.y >= size.y)
                newItem = focused - focused % size.y + size.y - 1;
        }
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
    // The last target may not be focused yet, so the caller must still pass it to focusItemNum.
    return newItem;
}

bool TListViewer::handleScrollBarBroadcast(TEvent& event) {
    if (event.what != evBroadcast || !(options & ofSelectable)) return false;
    const auto* source = static_cast<TScrollBar*>(event.message.infoPtr);
    // Bars belonging to other views broadcast as well; only the address is compared, so the cast
    // pointer is not dereferenced.
    if (source == nullptr || (source != vScrollBar && source != hScrollBar)) return false;
    if (event.message.command == cmScrollBarClicked) {
        select();
        return true;
    }
    if (event.message.command == cmScrollBarChanged) {
        if (source == vScrollBar)
            focusItemNum(vScrollBar->value);  // draws what the focus changed
        else
            drawView();
        return true;
    }
    return false;
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            // Read before trackMouse, which reuses event for the mouse events that follow.
            const bool doubleClick = event.mouse.doubleClick;
            focusItemNum(trackMouse(event));
            if (doubleClick && focused < range) selectItem(focused);
            clearEvent(event);
            break;
        }
        case evMouseWheel: {
            // With several columns a notch moves one whole column.
            const int step = numCols == 1 ? wheelStep : size.y;
            focusItemNum(focused + (event.mouse.buttons & mbWheelUp ? -step : step));
            clearEvent(event);
            break;
        }
        case evKeyDown: {
            // Space must be tested before isTypedChar, which would otherwise swallow it without
            // choosing the item.
            if (event.keyDown.charCode == ' ' && focused < range) {
                selectItem(focused);
                clearEvent(event);
                break;
            }
            const auto target = keyTarget(ctrlToArrow(event.keyDown.keyCode));
            if (target) {
                focusItemNum(*target);
                clearEvent(event);
            } else if (isTypedChar(event)) {
                clearEvent(event);  // typed into the list, never a button's letter
            }
            break;
        }
        case evBroadcast:
            handleScrollBarBroadcast(event);
            break;
        default:
            break;
    }
}

/*
 * Keeps a mark for each item by its index, apart from the strings shown, and changes the marks
 * from keys and mouse. Events pass through handleEvent, which leaves the wheel to TListBox but
 * handles keys and clicks here. The owner reads the result with getSelData once the dialog has
 * closed, before destroying the list.
 */
#include "entry/sel_list_box.h"

#include <algorithm>

SelListBox::SelListBox(const TRect& bounds, uint16_t numCols, TScrollBar* vScrollBar,
                       uint16_t itemCount)
    : TListBox(bounds, numCols, vScrollBar), itemCount_(std::min(itemCount, maxItems)) {}

bool SelListBox::isSelected(int item) {
    return item >= 0 && item < maxItems && marks_[item] == 1;
}

void SelListBox::toggleSelected(uint16_t item) {
    if (item < maxItems) marks_[item] = marks_[item] == 1 ? 0 : 1;
}

void SelListBox::clearSelected(uint16_t item) {
    if (item < maxItems) marks_[item] = 0;
}

// The constructor caps itemCount_ at maxItems, which keeps this range inside the array: a count of
// 60 yields 50 words.
std::vector<uint16_t> SelListBox::getSelData() const {
    return {marks_.begin(), marks_.begin() + itemCount_};
}

void SelListBox::handleEvent(TEvent& event) {
    if (event.what == evMouseWheel) {  // the wheel scrolls as in any list
        TListBox::handleEvent(event);
        return;
    }
    // The plain view's handling comes first: a click selects the list box.
    TView::handleEvent(event);
    switch (event.what) {
        case evKeyDown:
            handleKey(event);
            break;
        case evMouseDown:
            handleMouse(event);
            break;
        case evBroadcast:
            if (options & ofSelectable) handleScrollBarBroadcast(event);
            break;
        default:
            break;
    }
}

void SelListBox::handleKey(TEvent& event) {
    const uint16_t key = ctrlToArrow(event.keyDown.keyCode);
    if (auto target = keyTarget(key)) {
        focusItemNum(*target);
    } else if (key == kbIns) {
        toggleSelected(static_cast<uint16_t>(focused));
        drawView();
    } else if (key == kbDel) {
        clearSelected(static_cast<uint16_t>(focused));
        drawView();
    } else if (event.keyDown.charCode == ' ' && key == kbSpace) {
        // Space leaves the marks alone; the test keeps an empty list from reporting a choice.
        if (focused < range) selectItem(focused);
    } else if (!isTypedChar(event)) {
        // Left uncleared, so the key can still be handled elsewhere.
        return;  // typed letters stay in the list, never pressing a button
    }
    clearEvent(event);
}

void SelListBox::handleMouse(TEvent& event) {
    const bool doubleClick = event.mouse.doubleClick;
    const int position = trackMouse(event);
    focusItemNum(position);
    // A release outside the items toggles nothing.
    if (position >= 0 && position < range) toggleSelected(static_cast<uint16_t>(position));
    if (doubleClick && range > 0) selectItem(focused);
    drawView();
    clearEvent(event);
}

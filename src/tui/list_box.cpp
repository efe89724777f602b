/*
 * Feeds a list viewer from a borrowed vector of strings; newList resets position and range
 * together, and setData builds on it to restore a saved position.
 */
#include "tui/list_box.h"

#include <cstring>

TListBox::TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aVScrollBar) {
    setRange(0);
}

void TListBox::newList(const std::vector<std::string>* aList) {
    items_ = aList;
    // Zeroed before setRange, which clamps focused and passes it to the scroll bar.
    focused = 0;
    topItem = 0;
    setRange(items_ ? static_cast<int>(items_->size()) : 0);
    if (range > 0) focusItem(0);
    drawView();
}

std::string TListBox::getText(int item, int maxLen) {
    if (!items_ || item < 0 || item >= static_cast<int>(items_->size()) || maxLen <= 0) return {};
    return (*items_)[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(maxLen));
}

std::size_t TListBox::dataSize() {
    return sizeof(TListBoxRec);
}

void TListBox::getData(void* rec) {
    const TListBoxRec data{items_, focused};
    std::memcpy(rec, &data, sizeof data);
}

void TListBox::setData(const void* rec) {
    TListBoxRec data;
    std::memcpy(&data, rec, sizeof data);
    newList(data.items);
    // Must follow newList, which puts the focus on item 0; a selection of 9 in a list of 5 ends at
    // 4.
    focusItemNum(data.selection);
    drawView();
}

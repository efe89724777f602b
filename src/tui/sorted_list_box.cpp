/*
 * Adds search by typing to a list box: typed characters collect in search_, and the focus goes to
 * the first item that begins with them. handleSearchKey() sees keys first, and those it refuses go
 * on to TListBox. A new list, the loss of focus or a focus change made by the base handler empties
 * search_.
 */
#include "tui/sorted_list_box.h"

#include <cctype>

#include "tui/event.h"

namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // std::tolower() needs a non-negative value, which a plain char above 127 may not be.
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

}  // namespace

TSortedListBox::TSortedListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListBox(bounds, aNumCols, aVScrollBar) {
    showCursor();
    setCursor(1, 0);
}

void TSortedListBox::newList(const std::vector<std::string>* aList) {
    search_.clear();
    TListBox::newList(aList);
}

int TSortedListBox::findPrefix(const std::string& prefix) {
    for (int item = 0; item < range; ++item)
        if (startsWithIgnoringCase(getText(item, static_cast<int>(prefix.size())), prefix))
            return item;
    return -1;
}

bool TSortedListBox::handleSearchKey(const TEvent& event) {
    if (event.keyDown.keyCode == kbBack) {
        if (search_.empty()) return false;
        // The focus stays where it is; only the cursor moves back.
        search_.pop_back();
        drawView();
        return true;
    }
    if (!isTypedChar(event)) return false;
    const std::string wanted = search_ + static_cast<char>(event.keyDown.charCode);
    const int item = findPrefix(wanted);
    // A letter without a match is swallowed and search_ stays as it was; other characters go on to
    // the list box. With "Bea" and "Bert", typing b, e, r ends on "Bert", and a following x
    // changes nothing.
    if (item < 0) return std::isalpha(event.keyDown.charCode) != 0;
    search_ = wanted;
    if (item != focused) focusItem(item);
    drawView();
    return true;
}

// The search sees typed keys first: the list viewer swallows the characters it does not use.
void TSortedListBox::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && handleSearchKey(event)) {
        clearEvent(event);
        return;
    }
    const int oldFocused = focused;
    TListBox::handleEvent(event);
    // Focus moves made by the search itself returned above, so they keep their prefix.
    if (focused != oldFocused) search_.clear();
}

void TSortedListBox::setState(uint16_t aState, bool enable) {
    TListBox::setState(aState, enable);
    if ((aState & sfFocused) && !enable) search_.clear();
}

void TSortedListBox::draw() {
    TListBox::draw();
    // With 10 rows, topItem 0 and item 12 focused, the cursor lies in the second column on row 2,
    // after the matched characters. The max() avoids dividing by zero in a view without rows.
    const int x = (focused - topItem) / std::max(size.y, 1) * colWidth();
    const int y = (focused - topItem) % std::max(size.y, 1);
    setCursor(x + 1 + static_cast<int>(search_.size()), y);
}

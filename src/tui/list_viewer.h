// TListViewer: a scrollable list of items in one or more columns, focused by keys and mouse.
#pragma once

#include <optional>
#include <string>

#include "tui/view.h"

class TScrollBar;
class TDrawBuffer;

// The list shows `range` items column by column: column j, row i holds item
// topItem + j * rows + i. Each cell is width / numCols + 1 characters wide: one blank (or a
// marker), the item text, and the divider character in its last column. Derived classes give
// the items through getText and their own "selected" mark through isSelected.
//
// Palette (5 entries into the owner's): 1 active normal, 2 inactive normal, 3 focused,
// 4 selected, 5 divider.
class TListViewer : public TView {
  public:
    // The scroll bars are siblings in the same owner (not owned by the list); either may be null.
    TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar,
                TScrollBar* aVScrollBar);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    void setState(uint16_t aState, bool enable) override;
    void shutDown() override;
    const TPalette& getPalette() const override;

    // Text of an item, at most maxLen characters.
    virtual std::string getText(int item, int maxLen);
    // Whether the item carries the "selected" mark (drawn in palette entry 4); none by default.
    virtual bool isSelected(int item);
    // Tells the owner that the user chose an item (broadcast cmListItemSelected, infoPtr this).
    virtual void selectItem(int item);
    // Makes item the focused one: scrolls it into view, moves the scroll bar, redraws.
    virtual void focusItem(int item);
    // As focusItem, after bringing item into 0..range-1; does nothing on an empty list.
    void focusItemNum(int item);
    // Sets the number of items; the focus stays within the new range.
    void setRange(int aRange);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    int numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;

    static constexpr const char* emptyText = "<empty>";

  protected:
    enum class CellKind { normal, selected, focused };

    // The pieces of draw and handleEvent, for derived classes that draw or track their own way.

    // Width of one cell, its divider included.
    int colWidth() const { return size.x / numCols + 1; }
    // Item position shown at a local point (may lie outside 0..range-1).
    int itemAt(TPoint local) const;
    // Whether the list is the selected view of the active window, so that it shows its focus.
    bool showsFocus() const;
    // Draws one cell into b at column col * colWidth(): background, text from the cell's second
    // column, markers on monochrome, and the divider. Places the cursor on a focused cell.
    void drawCell(TDrawBuffer& b, int col, int row, int item, CellKind kind);
    // Writes "<empty>" into the first cell of b (palette entry 1).
    void drawEmptyText(TDrawBuffer& b);
    // Asks for the repaint of what a focus move from oldFocused, with oldTop the first item
    // shown, changed.
    void drawFocusMove(int oldFocused, int oldTop);
    // Attribute of a cell kind under the current state.
    uint8_t cellColor(CellKind kind);
    // The item a navigation key (WordStar keys already turned into arrows) moves the focus to,
    // before it is brought into the list; nothing when the key is not a navigation key.
    std::optional<int> keyTarget(uint16_t keyCode) const;
    // Runs the press-and-drag loop of a mouse-down event: the focus follows the pointer; outside
    // a one-column list every fourth auto-repeat moves one item. Returns the last tracked
    // position (not brought into the list); event is left holding the button release, so take
    // event.mouse.doubleClick before the call.
    int trackMouse(TEvent& event);
    // Handles the scroll bar broadcasts; true when the event was one of them.
    bool handleScrollBarBroadcast(TEvent& event);

  private:
    void setScrollBarSteps();
    int visibleItems() const { return size.y * numCols; }
};

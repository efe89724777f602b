// TSortedListBox: a list box of sorted names in which typing finds the first matching name.
#pragma once

#include <string>

#include "tui/list_box.h"

// Typed characters build a search text; the focus goes to the first item that begins with it
// (case-insensitive). A character that matches no item is refused and the search stays as it
// was. Backspace shortens the search; any other focus move starts a new one. The cursor stands
// after the matched prefix. Every other key behaves as in TListBox.
class TSortedListBox : public TListBox {
  public:
    TSortedListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar);

    void handleEvent(TEvent& event) override;
    void newList(const std::vector<std::string>* aList) override;
    void draw() override;
    void setState(uint16_t aState, bool enable) override;

    // The typed search text.
    const std::string& searchText() const { return search_; }

  private:
    // The first item that begins with prefix (ignoring case), or -1.
    int findPrefix(const std::string& prefix);
    bool handleSearchKey(const TEvent& event);

    std::string search_;
};

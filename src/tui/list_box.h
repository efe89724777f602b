// TListBox: a list viewer over a list of strings that its caller keeps.
#pragma once

#include <string>
#include <vector>

#include "tui/list_viewer.h"

// Transfer record of a list box (dataSize() bytes in a dialog's record): the list shown and
// the focused position. setData shows `items` (may be null: an empty list) and focuses
// `selection`; getData hands back the list and the focused position.
struct TListBoxRec {
    const std::vector<std::string>* items;
    int selection;
};

class TListBox : public TListViewer {
  public:
    // One vertical scroll bar (may be null); no horizontal one.
    TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar);

    // Shows aList (code page 437 strings, not copied: it must outlive the list box or be
    // replaced first; after changing it, call newList again). Null shows an empty list.
    // The focus goes to the first item.
    virtual void newList(const std::vector<std::string>* aList);
    const std::vector<std::string>* list() const { return items_; }

    std::string getText(int item, int maxLen) override;
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;

  private:
    const std::vector<std::string>* items_ = nullptr;
};

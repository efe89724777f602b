// SelListBox: a list box in which the user marks any number of items (games or players).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tui/list_box.h"

class SelListBox : public TListBox {
  public:
    static constexpr uint16_t maxItems = 50;

    // itemCount: the number of strings the caller will show (at most maxItems); their marks
    // start cleared.
    SelListBox(const TRect& bounds, uint16_t numCols, TScrollBar* vScrollBar, uint16_t itemCount);

    // Marked items are drawn in the list's "selected" colour.
    bool isSelected(int item) override;
    void toggleSelected(uint16_t item);
    void clearSelected(uint16_t item);
    // One word per item, 1 = marked, for the first itemCount items.
    std::vector<uint16_t> getSelData() const;

    // Keys move the focus; Ins toggles and Del clears the focused item's mark; Space tells the
    // owner the item was chosen. A click (or a drag, released on an item) toggles that item.
    void handleEvent(TEvent& event) override;

  private:
    void handleKey(TEvent& event);
    void handleMouse(TEvent& event);

    uint16_t itemCount_;
    std::array<uint16_t, maxItems> marks_{};
};

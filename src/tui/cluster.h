// TCluster and its kinds TCheckBoxes and TRadioButtons: a column of ~hot~ items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tui/hot_key_text.h"
#include "tui/view.h"

class TCluster : public TView {
  public:
    // One item per row, top down; at most 16 items.
    TCluster(const TRect& bounds, const std::vector<std::string>& items);

    // 1 normal text, 2 focused item, 3 normal shortcut, 4 focused shortcut, 5 disabled.
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // value as one 16-bit word.
    size_t dataSize() override { return sizeof(uint16_t); }
    void getData(void* rec) override;
    void setData(const void* rec) override;

    // Whether item is checked / chosen.
    virtual bool mark(int item) const = 0;
    // The user toggles or chooses item.
    virtual void press(int item) = 0;
    // The focus moved to item by an arrow key.
    virtual void movedTo(int item);

    int count() const { return static_cast<int>(strings.size()); }

    uint16_t value = 0;
    int sel = 0;  // the item with the cursor
    std::vector<THotKeyText> strings;

  protected:
    // Draws every item as icon (e.g. " [ ] ") with marker at its third column, then the text.
    void drawBox(std::string_view icon, char marker);

  private:
    int itemAt(TPoint local) const;
    void moveSel(int delta);
    bool pressHotKey(const TEvent& event);
    void trackClick(TEvent& event);
};

// Value: bit k set while item k is checked.
class TCheckBoxes : public TCluster {
  public:
    using TCluster::TCluster;
    void draw() override;  // " [X] text"
    bool mark(int item) const override;
    void press(int item) override;
};

// Value: the index of the chosen item.
class TRadioButtons : public TCluster {
  public:
    using TCluster::TCluster;
    void draw() override;  // " (•) text"
    bool mark(int item) const override;
    void press(int item) override;
    void movedTo(int item) override;  // arrows choose as they move
    void setData(const void* rec) override;
};

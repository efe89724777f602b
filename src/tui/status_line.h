// TStatusLine: the bottom line of key hints whose keys and clicks give commands everywhere.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tui/hot_key_text.h"
#include "tui/view.h"

// One hint: its "~key~ text" (empty: not drawn, the key still works), key and command.
struct TStatusItem {
    TStatusItem(std::string_view text, uint16_t keyCode, uint16_t command);

    THotKeyText text;
    uint16_t keyCode;
    uint16_t command;
};

// The items shown while the current help context lies in [min, max].
struct TStatusDef {
    TStatusDef(uint16_t min, uint16_t max);

    uint16_t min;
    uint16_t max;
    std::vector<TStatusItem> items;
};

// TStatusDef(0, 0xFFFF) + TStatusItem(...) + ...: appends an item.
TStatusDef operator+(TStatusDef def, TStatusItem item);

class TStatusLine : public TView {
  public:
    // The first definition whose range holds the help context is the one shown.
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs);
    TStatusLine(const TRect& bounds, TStatusDef def);

    void draw() override;
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Picks the definition for the help context of the view in focus.
    void update();

    const std::vector<TStatusItem>& items() const;

  private:
    void findItems();
    // Picks the definition for the current help context; true when it changed.
    bool followContext();
    const TStatusItem* itemAt(TPoint global) const;
    void trackMouse(TEvent& event);

    std::vector<TStatusDef> defs_;
    const TStatusDef* current_ = nullptr;
    const TStatusItem* selected_ = nullptr;  // pressed with the mouse
};

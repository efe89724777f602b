// TLabel: the caption of a control; its hot key or a click focuses the control.
#pragma once

#include <string_view>

#include "tui/hot_key_text.h"
#include "tui/static_text.h"

class TLabel : public TStaticText {
  public:
    // link: the control the label names (a sibling in the same dialog), or null.
    TLabel(const TRect& bounds, std::string_view aText, TView* aLink);

    void draw() override;
    // 1 normal text, 2 highlighted text, 3 normal shortcut, 4 highlighted shortcut.
    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // Highlighted while the linked control has the focus.
    bool light() const;

    TView* link;

  private:
    void focusLink(TEvent& event);

    THotKeyText hotKey_;
};

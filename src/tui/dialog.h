// TDialog: a modal window of controls that ends with the command of the button pressed.
#pragma once

#include <string_view>

#include "tui/window.h"

class TDialog : public TWindow {
  public:
    TDialog(const TRect& bounds, std::string_view aTitle);

    // 32 entries mapping to the dialog block 32..63 of the application palette.
    const TPalette& getPalette() const override;
    // Esc ends with cmCancel; Enter presses the default button (or the focused one). In a
    // dialog without a default button, Enter in a field moves on to the next field in Tab
    // order, and from the last field to the OK button. cmOK, cmCancel, cmYes and cmNo end a
    // modal dialog.
    void handleEvent(TEvent& event) override;
    // cmCancel always passes. Otherwise each control in insertion order is asked; the first
    // that refuses gets the focus and the dialog stays open. Passing with cmOK lets history
    // lists record their lines.
    bool valid(uint16_t command) override;

  private:
    void moveOnFromField();
};

// TDateInputLine: an input field for a game date (MM/DD/YY), checked when its dialog closes.
#pragma once

#include "tui/input_line.h"

class TDateInputLine : public TInputLine {
  public:
    TDateInputLine(const TRect& bounds, int length) : TInputLine(bounds, length) {}

    // Refuses a text that is not a valid date unless the dialog is cancelled or only being
    // asked whether it may run.
    bool valid(uint16_t command) override;
};

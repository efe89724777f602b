// TDateInputLine: a game date field (MM/DD/YY or MM/DD/YYYY), checked when its dialog closes.
#pragma once

#include "tui/input_line.h"

class TDateInputLine : public TInputLine {
  public:
    TDateInputLine(const TRect& bounds, int length) : TInputLine(bounds, length) {}

    // Notes a character typed into the full line: the date it holds is not the one typed.
    void handleEvent(TEvent& event) override;
    void setData(const void* rec) override;
    // Refuses a text that is not a valid date, or one cut short by the line's length, unless
    // the dialog is cancelled or only being asked whether it may run.
    bool valid(uint16_t command) override;

  private:
    bool cut_ = false;  // a typed character did not fit; cleared once the line is not full
};

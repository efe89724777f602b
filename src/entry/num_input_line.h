// TNumInputLine: an input field for a whole number within a range, checked when its dialog closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tui/input_line.h"

// True for the characters a number field accepts: the digits and the minus sign.
bool isnum(char c);

// The standard decimal conversion: leading white space, an optional sign, then digits up to the
// first non-digit; no digits give 0. The result keeps its low 16 bits.
int16_t textToNumber(std::string_view text);

class TNumInputLine : public TInputLine {
  public:
    TNumInputLine(const TRect& bounds, int length, int min, int max);

    // The transfer data is one 16-bit word, not the text.
    size_t dataSize() override { return sizeof(uint16_t); }
    void getData(void* rec) override;
    // Shows the word as a signed number with the whole text selected, so typing replaces it.
    void setData(const void* rec) override;
    // Checks the text unless the dialog is cancelled or only being asked whether it may run:
    // an empty text counts as 0, then the characters, then the range.
    bool valid(uint16_t command) override;

    // A limit of the record below the field's range (4 quarters in a one-digit field), told
    // as `message` when the field is left as well as when its dialog closes, so that it is
    // corrected where it was typed.
    void setRecordLimit(int16_t limit, std::string message);

    int16_t minimum() const { return min_; }
    int16_t maximum() const { return max_; }

  private:
    int16_t min_;
    int16_t max_;
    std::optional<int16_t> recordLimit_;
    std::string limitMessage_;
};

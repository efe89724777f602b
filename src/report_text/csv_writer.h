// CSV output (RFC 4180): fields separated by commas, quoted where needed, rows ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "report_text/report_format.h"

// Appends rows to a text, field by field, through a textAppender: the text is whole once the
// writer has ended.
class csvWriter {
  public:
    explicit csvWriter(std::string& out) : out_(out) {}

    // Appends a text field, guarded against spreadsheet formulas (see guardedText), and quoted
    // (inner quotes doubled) when it holds a comma, a quotation mark, a carriage return or a
    // line feed.
    void field(std::string_view text);
    // Appends a number field as it stands: digits, a sign, a decimal point, or empty.
    void number(std::string_view text);
    void field(unsigned value);
    // Starts a field that needs no quotes, such as a number, for the caller to write.
    textAppender& plainField();
    // Ends the row with CR LF.
    void endRow();

  private:
    textAppender out_;
    bool rowStarted_ = false;
};

// A text cell as a spreadsheet must take it: a text that begins with "=", "+", "-", "@", a tab
// or a carriage return (which a spreadsheet reads as a formula), or that is all digits (which
// it reads as a number, "0012" as 12), gets a leading "'", the usual guard; others stay.
std::string guardedText(std::string_view text);

// `text` without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

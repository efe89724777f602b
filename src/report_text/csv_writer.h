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

    // Appends a field; quoted (inner quotes doubled) when it holds a comma, a quotation mark,
    // a carriage return or a line feed.
    void field(std::string_view text);
    void field(unsigned value);
    // Starts a field that needs no quotes, such as a number, for the caller to write.
    textAppender& plainField();
    // Ends the row with CR LF.
    void endRow();

  private:
    textAppender out_;
    bool rowStarted_ = false;
};

// `text` without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

// CSV output (RFC 4180): fields separated by commas, quoted where needed, rows ended by CR LF.
#pragma once

#include <string>
#include <string_view>

// Appends rows to a text, field by field.
class csvWriter {
  public:
    explicit csvWriter(std::string& out) : out_(out) {}

    // Appends a field; quoted (inner quotes doubled) when it holds a comma, a quotation mark,
    // a carriage return or a line feed.
    void field(std::string_view text);
    void field(unsigned value);
    // Ends the row with CR LF.
    void endRow();

  private:
    std::string& out_;
    bool rowStarted_ = false;
};

// `text` without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

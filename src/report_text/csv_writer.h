// CSV output (RFC 4180): fields separated by commas, quoted where needed, rows ended by CR LF.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Writes one row at a time: fields are collected and the row goes out whole when it ends.
class csvWriter {
  public:
    explicit csvWriter(std::ostream& out) : out_(out) {}

    // Appends a field; quoted (inner quotes doubled) when it holds a comma, a quotation mark,
    // a carriage return or a line feed.
    void field(std::string_view text);
    void field(unsigned value);
    // Writes the row's fields and CR LF.
    void endRow();

  private:
    std::ostream& out_;
    std::string row_;
    bool empty_ = true;
};

// `text` without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

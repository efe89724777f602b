// Text primitives of the report writers: line ends, padding, rules and table cell values.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// Report text goes to a stream in memory, and every line ends with carriage return and line
// feed written here: the line end of the program's text files, so the report window, the
// printer copy and a named report file get the same bytes on every system. A reader takes CR LF as
// the line end and accepts a last line without one.
inline constexpr std::string_view reportLineEnd = "\r\n";

// The form a report is written in: the text report, or its tables as CSV (a header row of the
// selected columns, then one row per table line, without the heading, rules and key).
enum class reportForm : std::uint8_t { text, csv };

// The form a report file of this name gets: CSV when the name ends in ".csv" (in any case).
reportForm reportFormOf(std::string_view fileName);

// The width of the page that headings are centred on and column groups are cut to.
inline constexpr int reportPageWidth = 80;

// The whole text that `write` writes into the stream it is given.
template <class Write>
std::string reportText(const Write& write) {
    std::ostringstream out;
    write(out);
    return std::move(out).str();
}

// Writes `c` exactly `count` times (nothing for 0).
void writeChar(std::ostream& out, std::uint16_t count, char c);

void endLine(std::ostream& out);

// Writes `text` and ends the line.
void writeLine(std::ostream& out, std::string_view text);

// Writes `count` blanks (none when it is not positive), then `text`, and ends the line.
void writeIndented(std::ostream& out, int count, std::string_view text);

// Writes `text` after (80 - its length) / 2 blanks and ends the line.
void writeCentred(std::ostream& out, std::string_view text);

// The first `width` characters of `text`.
std::string_view cutText(std::string_view text, std::size_t width);

// Writes `text` right-aligned in `width`; a longer text is written whole.
void writeRight(std::ostream& out, std::string_view text, std::size_t width);

// Writes an unsigned or signed integer right-aligned in `width`.
void writeNumber(std::ostream& out, std::uint16_t value, std::size_t width);
void writeNumber(std::ostream& out, std::int16_t value, std::size_t width);

// A table cell: blank, a count (unsigned), a rating (signed) or a figure with one decimal.
using cellValue = std::variant<std::monostate, std::uint16_t, std::int16_t, float>;

// Appends the cell right-aligned in `width` to a line being built (blanks for an empty
// cell). Figures are printed in fixed notation with exactly one decimal; a value wider than
// its column is written whole and pushes the rest of the line to the right.
void appendCell(std::string& line, const cellValue& value, std::size_t width);

// Appends the first `width` characters of `text`, padded with blanks to `width`.
void appendLabel(std::string& line, std::string_view text, std::size_t width);

// made / attempted x 100, computed in extended precision and kept in single precision;
// 0 when nothing was attempted.
float percentage(std::uint16_t made, std::uint16_t attempted);

// numerator / divisor, computed in extended precision and kept in single precision; 0 for a
// zero divisor.
float quotient(long double numerator, long double divisor);

// Two line ends, "Abbreviation Key:", two line ends, then every line of the key.
void writeAbbreviationKey(std::ostream& out, std::span<const std::string_view> lines);

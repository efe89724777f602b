// Text primitives of the report writers: line ends, padding, rules and table cell values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Report text is built in one string in memory, and every line ends with carriage return and
// line feed written here: the line end of the program's text files, so the report window, the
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

// The whole text that `write` appends to the string it is given.
template <class Write>
std::string reportText(const Write& write) {
    std::string text;
    write(text);
    return text;
}

// The writers below append to the report text `out`.

// Writes `c` exactly `count` times (nothing for 0).
void writeChar(std::string& out, std::size_t count, char c);

void endLine(std::string& out);

// Writes `text` and ends the line.
void writeLine(std::string& out, std::string_view text);

// Writes `count` blanks (none when it is not positive), then `text`, and ends the line.
void writeIndented(std::string& out, int count, std::string_view text);

// Writes `text` after (80 - its length) / 2 blanks and ends the line.
void writeCentred(std::string& out, std::string_view text);

// The first `width` characters of `text`.
std::string_view cutText(std::string_view text, std::size_t width);

// Writes `text` right-aligned in `width`; a longer text is written whole.
void writeRight(std::string& out, std::string_view text, std::size_t width);

// Writes a table cell right-aligned in `width`: a count (unsigned), a rating (signed) or a
// figure in fixed notation with exactly one decimal. A value wider than its column is written
// whole and pushes the rest of the line to the right.
void writeNumber(std::string& out, std::uint16_t value, std::size_t width);
void writeNumber(std::string& out, std::int16_t value, std::size_t width);
void writeFigure(std::string& out, float value, std::size_t width);

// Writes the first `width` characters of `text`, padded with blanks to `width`.
void writeLabel(std::string& out, std::string_view text, std::size_t width);

// made / attempted x 100, computed in extended precision and kept in single precision;
// 0 when nothing was attempted.
float percentage(std::uint16_t made, std::uint16_t attempted);

// numerator / divisor, computed in extended precision and kept in single precision; 0 for a
// zero divisor.
float quotient(long double numerator, long double divisor);

// Two line ends, "Abbreviation Key:", two line ends, then every line of the key.
void writeAbbreviationKey(std::string& out, std::span<const std::string_view> lines);

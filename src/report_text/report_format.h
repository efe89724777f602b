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

// A full season's report is 8 to 11 KB. Room for it at once spares the copies from buffer to
// growing buffer, which in a command's heap also leave each outgrown buffer behind, unused.
inline constexpr std::size_t reportTextRoom = std::size_t{16} << 10;

// The whole text that `write` appends to the string it is given.
template <class Write>
std::string reportText(const Write& write) {
    std::string text;
    text.reserve(reportTextRoom);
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

// Appends the parts of a line to a report text in place: room is made at the end of the text
// now and then, the parts are written into it, and the room not used is given back when the
// appender ends. A table line of many cells thus costs a few string calls, not several a cell.
// Nothing else may change the text while an appender on it lives.
class textAppender {
  public:
    explicit textAppender(std::string& out) : out_(out), used_(out.size()) {}
    ~textAppender() { out_.resize(used_); }
    textAppender(const textAppender&) = delete;
    textAppender& operator=(const textAppender&) = delete;

    void text(std::string_view text);
    void blanks(std::size_t count);
    void endLine() { text(reportLineEnd); }
    // The first `width` characters of `text`, padded with blanks to `width`.
    void label(std::string_view text, std::size_t width);
    // `text` right-aligned in `width`; a longer text is written whole.
    void right(std::string_view text, std::size_t width);
    // A table cell right-aligned in `width`: a count (unsigned), a rating (signed) or a figure
    // in fixed notation with exactly one decimal. A value wider than its column is written
    // whole and pushes the rest of the line to the right.
    void number(std::uint16_t value, std::size_t width);
    void number(std::int16_t value, std::size_t width);
    void figure(float value, std::size_t width);

  private:
    // Where the next `count` characters go; there is room for eight more after them.
    char* room(std::size_t count) {
        if (out_.size() - used_ < count + blankRun.size()) makeRoom(count);
        return out_.data() + used_;
    }
    void makeRoom(std::size_t count);
    // Writes `count` blanks from `first`, which has room for eight more.
    static void putBlanks(char* first, std::size_t count);
    static constexpr std::string_view blankRun = "        ";
    // The digits of `whole`, then a point and `tenths` when it is not negative, after a minus
    // sign when `negative`, right-aligned in `width`.
    void numberText(bool negative, std::uint64_t whole, int tenths, std::size_t width);

    std::string& out_;
    std::size_t used_;  // the characters of `out_` that are text; the rest is room
};

// made / attempted x 100 in single precision, as computed in extended precision and kept in
// single precision; 0 when nothing was attempted.
float percentage(std::uint16_t made, std::uint16_t attempted);

// numerator / divisor in single precision, as computed in extended precision and kept in
// single precision, for the numerators of the counters and ratings (16 bits) and divisors up to
// 300000 (four quarters a game of 65535 games); 0 for a zero divisor.
float quotient(std::int32_t numerator, std::uint32_t divisor);

// Two line ends, "Abbreviation Key:", two line ends, then every line of the key.
void writeAbbreviationKey(std::string& out, std::span<const std::string_view> lines);

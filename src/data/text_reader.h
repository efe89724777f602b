// Reads the data files' text forms: lines of fixed-width texts and blank-separated numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The UTF-8 byte-order mark, skipped at the start of a text.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// `text` without its NUL bytes: no data file holds them, so they are damage. Returns `text`
// itself when it has none, else `cleaned` filled with the rest; `nulLine` gets the line
// (counted from 1) of the first NUL byte, or 0.
std::string_view withoutNulBytes(std::string_view text, std::string& cleaned, std::size_t& nulLine);

// A cursor over a whole file's text. Once a read fails, every later read fails too and
// leaves its target unchanged, the way a stream in its failed state does. A line ends at
// CR LF, LF or a lone CR; a UTF-8 byte-order mark at the start is skipped.
class textReader {
  public:
    explicit textReader(std::string_view text);
    explicit textReader(const char* text) : textReader(std::string_view(text)) {}
    // The reader keeps a view: the text must outlive it.
    explicit textReader(std::string&&) = delete;

    // True when nothing is left to read or a read has failed.
    bool atEnd() const { return failed_ || pos_ >= text_.size(); }
    bool failed() const { return failed_; }
    // True when a read has failed or only white space (line ends included) is left.
    bool nothingMoreToRead() const;
    // True when the text was read to its end: no read failed and only white space is left.
    bool readWhole() const { return !failed_ && nothingMoreToRead(); }
    // The line (counted from 1) where reading stands: where it stopped once a read failed.
    std::size_t lineNumber() const;

    // Reads one line and keeps its first `width` characters; the rest of the line is
    // dropped. Fails at the end of the input.
    bool readLine(std::string& out, std::size_t width);
    // The same without a copy: `out` views the text read.
    bool readLine(std::string_view& out, std::size_t width);

    // Skips white space (line ends included) and reads one decimal number that fits.
    bool readNumber(std::uint16_t& out);
    bool readNumber(std::int16_t& out);
    // Reads numbers into each of `out` in turn, as readNumber does, in one pass; stops at the
    // first that fails, leaving it and the rest unchanged.
    bool readNumbers(std::span<std::uint16_t> out);
    // Reads a number that must be 0 or 1.
    bool readFlag(std::int16_t& out);

    // Reads and drops one number, signed or unsigned.
    bool skipNumber();

    // Drops the rest of the current line, its line end included.
    void skipLine();

  private:
    friend class lineScanner;
    // The bounds are constants so that each reader of numbers is compiled for its own range.
    template <bool allowMinus, long long low, long long high>
    bool readDigits(long long& value);
    // Where the current line ends, and where the next one starts.
    std::size_t lineEnd() const;
    std::size_t nextLineStart(std::size_t end) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Reads lines of the data files' usual form, as the program writes them, with few checks:
// each line's end is found first (eight bytes at a time), and nothing read inside the line
// needs a look at the text's end, as the line end stops every scan. A line in any other form
// gives false; the caller then reads the same text with the textReader, which knows every
// form. Where both read a line, they read the same.
class lineScanner {
  public:
    // Starts where `in` stands; when `in` has failed, every scan gives false.
    explicit lineScanner(const textReader& in);

    // The next line's first `width` characters; false when no line end follows it.
    bool line(std::string_view& out, std::size_t width);
    // A line of two flags, each 0 or 1, one blank between them and nothing else.
    bool flags(std::int16_t& first, std::int16_t& second);
    // A line that starts with out.size() counters of one to four digits, one blank between
    // them; the rest of the line is dropped, as readNumbers and skipLine drop it. `out` may
    // hold some of them when it fails.
    bool counters(std::span<std::uint16_t> out);

    // Moves `in` past the lines scanned.
    void moveOn(textReader& in) const;

  private:
    // The end (CR or LF) of the line at at_, or null when the text ends first.
    const char* lineEnd() const;
    void pastLine(const char* lineEnd);

    const char* begin_;
    const char* at_;
    const char* end_;
};

// Reads the data files' text forms: lines of fixed-width texts and blank-separated numbers.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    bool nothingMoreToRead() const {
        // Usually the next byte is already no white space.
        if (!failed_ && pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ')
            return false;
        return onlySpaceLeft();
    }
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
    // readNumbers, then skipLine: a line in the usual form is read in one pass.
    bool readNumbersLine(std::span<std::uint16_t> out);
    // Reads a number that must be 0 or 1.
    bool readFlag(std::int16_t& out);

    // Reads and drops one number, signed or unsigned.
    bool skipNumber();

    // Drops the rest of the current line, its line end included.
    void skipLine();

  private:
    friend class lineScanner;
    bool onlySpaceLeft() const;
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

namespace textScan {

// The digit's value, or more than 9 for anything else.
inline unsigned digitValue(char c) {
    return static_cast<unsigned char>(c - '0');
}

// The first line end (CR or LF) from `at`, or `end`. Eight bytes at a time where the text has
// them: a name or a line of counters is found in one or a few words, not byte by byte.
inline const char* lineEndFrom(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t highBits = 0x8080808080808080;
        constexpr std::uint64_t below = '\r' + 1;
        while (end - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            // The high bit of each byte below CR + 1; exact for the first such byte, which is
            // all that is looked at.
            const std::uint64_t low = (word - ones * below) & ~word & highBits;
            if (low == 0) {
                at += 8;
                continue;
            }
            at += std::countr_zero(low) / 8;
            if (*at == '\n' || *at == '\r') return at;
            ++at;  // a tab, form feed or other control byte inside the line
        }
    }
    while (at < end && *at != '\n' && *at != '\r')
        ++at;
    return at;
}

#if defined(__SSE2__)
// The CR and the LF bytes among the 48 at `p`, as bits (the first byte's the lowest).
inline void lineEndBits48(const char* p, std::uint64_t& crs, std::uint64_t& lfs) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    auto bits = [](__m128i chunk, __m128i wanted) {
        return static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted))));
    };
    crs = bits(a, cr) | bits(b, cr) << 16 | bits(c, cr) << 32;
    lfs = bits(a, lf) | bits(b, lf) << 16 | bits(c, lf) << 32;
}
#endif

// Four one-digit counters with a blank after each, "d d d d ", as the eight bytes at `p`
// stand: true, storing them, when the bytes are in that form.
inline bool fourDigits(const char* p, std::uint16_t* out) {
    if constexpr (std::endian::native != std::endian::little) return false;
    constexpr std::uint64_t blanks = 0x2000200020002000;
    constexpr std::uint64_t blankBytes = 0xFF00FF00FF00FF00;
    constexpr std::uint64_t lowNibbles = 0x000F000F000F000F;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if ((word & blankBytes) != blanks) return false;
    // Each digit byte is 0x30 to 0x39: its high nibble 3 and its low one at most 9.
    const std::uint64_t digits = word & ~blankBytes;
    if ((digits & ~lowNibbles) != 0x0030003000300030 ||
        (((digits & lowNibbles) + 0x0006000600060006) & 0x0010001000100010) != 0)
        return false;
    // Each digit now stands alone in a 16-bit lane, as the counters are stored.
    const std::uint64_t values = digits & lowNibbles;
    std::memcpy(out, &values, sizeof values);
    return true;
}

// The last four one-digit counters of a line, "d d d", "d" and a byte that is no digit, as the
// eight bytes at `p` stand: true, storing them, when the bytes are in that form.
inline bool lastFourDigits(const char* p, std::uint16_t* out) {
    if (digitValue(p[7]) <= 9) return false;
    char group[8];
    std::memcpy(group, p, 7);
    group[7] = ' ';
    return fourDigits(group, out);
}

// One counter of one to four digits at `p`, where a byte that is no digit follows within the
// text; null for five digits or more or no digit, else the counter's end.
inline const char* shortCounterAt(const char* p, unsigned& value) {
    unsigned number = digitValue(p[0]);
    if (number > 9) return nullptr;
    unsigned digit = digitValue(p[1]);
    if (digit > 9) {
        value = number;
        return p + 1;
    }
    for (int i = 2; i <= 4; ++i) {
        number = number * 10 + digit;
        if ((digit = digitValue(p[i])) > 9) {
            value = number;
            return p + i;
        }
    }
    return nullptr;  // five digits or more: the reader checks the range
}

// A line of `count` (at most 16) counters of one or two digits with blanks between and around
// them, read sixteen bytes at a time where the processor can: the
// line's end (CR or LF), storing the counters, or null for any other line, when the line is
// longer than 47 bytes or where the processor cannot. 64 bytes from `p` must be readable.
const char* shortCountersLine(const char* p, std::uint16_t* out, std::size_t count);
// The bytes shortCountersLine needs readable.
inline constexpr std::ptrdiff_t shortCountersRoom = 64;

// A player's game record as its four lines stand: the names uncut, the flags and the
// counters (eight more stored past the sixteen).
struct recordLines {
    std::string_view last;
    std::string_view first;
    std::int16_t active = 0;
    std::int16_t entered = 0;
    std::uint16_t counters[16 + 8];
};
// A player's game record as the program writes it, ending within 64 bytes: two name lines,
// the flags "d d" (each 0 or 1) and a line as shortCountersLine reads it, each line ending in
// CR LF, sixteen bytes at a time where the processor can. The byte after the record, or null for
// any other form or where the processor cannot. 80 bytes from `p` must be readable.
const char* playerRecordLines(const char* p, recordLines& out);
inline constexpr std::ptrdiff_t playerRecordRoom = 80;
// The fewest bytes such a record takes: two empty names, the flags and 16 one-digit counters.
inline constexpr std::ptrdiff_t playerRecordLeast = 2 + 2 + 5 + 16 * 2 + 1;

}  // namespace textScan

// Reads lines of the data files' usual form, as the program writes them, with few checks:
// each line's end is found first (eight bytes at a time), and nothing read inside the line
// needs a look at the text's end, as the line end stops every scan. A line in any other form
// gives false; the caller then reads the same text with the textReader, which knows every
// form. Where both read a line, they read the same. Inline, so that a record's reading is one
// function.
class lineScanner {
  public:
    // Starts where `in` stands; when `in` has failed, every scan gives false.
    explicit lineScanner(const textReader& in)
        : begin_(in.text_.data()),
          at_(begin_ + std::min(in.pos_, in.text_.size())),
          end_(in.failed_ ? at_ : begin_ + in.text_.size()) {}

    // The next line's first `width` characters; false when no line end follows it.
    bool line(std::string_view& out, std::size_t width) {
        const char* const end = lineEnd();
        if (end == nullptr) return false;
        out = std::string_view(at_, std::min(static_cast<std::size_t>(end - at_), width));
        pastLine(end);
        return true;
    }

    // A player's three name lines: his last name's first `lastWidth` characters, his first
    // name's first `firstWidth` and the line of his two flags, as flags() reads it.
    bool nameLines(std::string_view& last, std::size_t lastWidth, std::string_view& first,
                   std::size_t firstWidth, std::int16_t& active, std::int16_t& entered) {
#if defined(__SSE2__)
        // Where the text holds the window, the three lines' ends are found at once.
        constexpr std::ptrdiff_t window = 48;
        if (end_ - at_ >= window) {
            std::uint64_t crs = 0;
            std::uint64_t lfs = 0;
            textScan::lineEndBits48(at_, crs, lfs);
            const std::uint64_t ends = crs | (lfs & ~(crs << 1));  // an LF after a CR ends nothing
            const std::uint64_t pairs = crs & (lfs >> 1);          // a CR with its LF
            auto nextStart = [&](std::size_t end) { return end + 1 + ((pairs >> end) & 1); };
            const std::uint64_t second = ends & (ends - 1);
            const std::uint64_t third = second & (second - 1);
            if (third == 0) return false;
            const auto lastEnd = static_cast<std::size_t>(std::countr_zero(ends));
            const auto firstEnd = static_cast<std::size_t>(std::countr_zero(second));
            const auto flagsEnd = static_cast<std::size_t>(std::countr_zero(third));
            const std::size_t firstStart = nextStart(lastEnd);
            const std::size_t flagsStart = nextStart(firstEnd);
            // The last line end must not be a CR whose LF lies past the window.
            if (flagsEnd != flagsStart + 3 || flagsEnd + 1 >= window) return false;
            const char* const flagLine = at_ + flagsStart;
            const unsigned a = textScan::digitValue(flagLine[0]);
            const unsigned b = textScan::digitValue(flagLine[2]);
            if (a > 1 || b > 1 || flagLine[1] != ' ') return false;
            last = std::string_view(at_, std::min(lastEnd, lastWidth));
            first = std::string_view(at_ + firstStart, std::min(firstEnd - firstStart, firstWidth));
            active = static_cast<std::int16_t>(a);
            entered = static_cast<std::int16_t>(b);
            at_ += nextStart(flagsEnd);
            return true;
        }
#endif
        return line(last, lastWidth) && line(first, firstWidth) && flags(active, entered);
    }

    // A player's game record in its usual form, as textScan::playerRecordLines reads it.
    bool playerRecord(textScan::recordLines& out) {
        if (end_ - at_ < textScan::playerRecordRoom) return lastPlayerRecord(out);
        const char* const next = textScan::playerRecordLines(at_, out);
        if (next == nullptr) return false;
        at_ = next;
        return true;
    }

    // A line of two flags, each 0 or 1, one blank between them and nothing else.
    bool flags(std::int16_t& first, std::int16_t& second) {
        if (end_ - at_ < 4 || at_[1] != ' ' || (at_[3] != '\r' && at_[3] != '\n')) return false;
        const unsigned a = textScan::digitValue(at_[0]);
        const unsigned b = textScan::digitValue(at_[2]);
        if (a > 1 || b > 1) return false;
        first = static_cast<std::int16_t>(a);
        second = static_cast<std::int16_t>(b);
        pastLine(at_ + 3);
        return true;
    }

    // A line that starts with out.size() counters of one to four digits, one blank between
    // them; the rest of the line is dropped, as readNumbers and skipLine drop it. `out` may
    // hold some of them when it fails.
    bool counters(std::span<std::uint16_t> out) {
        // Where the text has room for every counter at its longest (a blank and four digits)
        // and the byte after, no scan can pass its end; else the line end found first stops
        // them, as it is neither a digit nor a blank.
        // A short line is read as fast one by one.
        if (out.size() > 4 && end_ - at_ >= textScan::shortCountersRoom) {
            if (const char* end = textScan::shortCountersLine(at_, out.data(), out.size())) {
                pastLine(end);
                return true;
            }
        }
        if (static_cast<std::size_t>(end_ - at_) <= out.size() * 5 + 1 && lineEnd() == nullptr)
            return false;
        const char* p = at_;
        const std::size_t count = out.size();
        std::size_t i = 0;
        // Groups of four counters, each with its blank, while another counter follows them:
        // four at once where the text has room for the look, else one by one.
        while (i + 4 < count) {
            if (end_ - p >= 8 && textScan::fourDigits(p, &out[i])) {
                i += 4;
                p += 8;
                continue;
            }
            for (const std::size_t groupEnd = i + 4; i < groupEnd; ++i) {
                if ((p = counterAt(p, out[i])) == nullptr || *p != ' ') return false;
                ++p;
            }
        }
        // The last ones, a blank between each two: the last four at once where they can be.
        if (i + 4 == count && end_ - p >= 8 && textScan::lastFourDigits(p, &out[i])) {
            i += 4;
            p += 7;
        }
        for (; i < count; ++i) {
            if ((p = counterAt(p, out[i])) == nullptr) return false;
            if (i + 1 < count) {
                if (*p != ' ') return false;
                ++p;
            }
        }
        const char* const end = textScan::lineEndFrom(p, end_);
        if (end == end_) return false;
        pastLine(end);
        return true;
    }

    // Where the text ends: a line's view may be read on up to here.
    const char* textEnd() const {
        return end_;
    }

    // Moves `in` past the lines scanned.
    void moveOn(textReader& in) const {
        in.pos_ = static_cast<std::size_t>(at_ - begin_);
    }

  private:
    // The same for a record too near the text's end for the look: read from a copy with zeros
    // after it (no line end, digit or blank), its names then viewed in the text.
    bool lastPlayerRecord(textScan::recordLines& out) {
        if (end_ - at_ < textScan::playerRecordLeast) return false;
        char copy[textScan::playerRecordRoom] = {};
        std::memcpy(copy, at_, static_cast<std::size_t>(end_ - at_));
        const char* const next = textScan::playerRecordLines(copy, out);
        if (next == nullptr) return false;
        out.last = std::string_view(at_ + (out.last.data() - copy), out.last.size());
        out.first = std::string_view(at_ + (out.first.data() - copy), out.first.size());
        at_ += next - copy;
        return true;
    }

    // Reads the counter at `p` into `out`: the counter's end, or null when none is there.
    static const char* counterAt(const char* p, std::uint16_t& out) {
        unsigned number = 0;
        p = textScan::shortCounterAt(p, number);
        out = static_cast<std::uint16_t>(number);
        return p;
    }

    // The end (CR or LF) of the line at at_, or null when the text ends first.
    const char* lineEnd() const {
        const char* const at = textScan::lineEndFrom(at_, end_);
        return at != end_ ? at : nullptr;
    }
    void pastLine(const char* lineEnd) {
        at_ = lineEnd + (*lineEnd == '\r' && lineEnd + 1 != end_ && lineEnd[1] == '\n' ? 2 : 1);
    }

    const char* begin_;
    const char* at_;
    const char* end_;
};

inline bool textReader::readNumbersLine(std::span<std::uint16_t> out) {
    if (lineScanner lines(*this); lines.counters(out)) {
        lines.moveOn(*this);
        return true;
    }
    const bool read = readNumbers(out);
    skipLine();
    return read;
}

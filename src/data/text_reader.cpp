#include "data/text_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace {

// Blank, tab, line feed, vertical tab, form feed or carriage return.
bool isSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// The digit's value, or more than 9 for anything else.
unsigned digitValue(char c) {
    return static_cast<unsigned char>(c - '0');
}

// The line (counted from 1) that `text[pos]` stands in.
std::size_t lineAt(std::string_view text, std::size_t pos) {
    std::size_t line = 1;
    const std::size_t end = std::min(pos, text.size());
    for (std::size_t at = 0; at < end; ++at) {
        if (text[at] == '\n' ||
            (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
            ++line;
    }
    return line;
}

}  // namespace

std::string_view withoutNulBytes(std::string_view text, std::string& cleaned,
                                 std::size_t& nulLine) {
    const std::size_t first = text.find('\0');
    if (first == std::string_view::npos) {
        nulLine = 0;
        return text;
    }
    nulLine = lineAt(text, first);
    cleaned.assign(text);
    std::erase(cleaned, '\0');
    return cleaned;
}

textReader::textReader(std::string_view text) : text_(text) {
    if (text_.substr(0, byteOrderMark.size()) == byteOrderMark) pos_ = byteOrderMark.size();
}

bool textReader::nothingMoreToRead() const {
    if (failed_) return true;
    for (std::size_t at = pos_; at < text_.size(); ++at) {
        if (!isSpace(text_[at])) return false;
    }
    return true;
}

std::size_t textReader::lineNumber() const {
    return lineAt(text_, pos_);
}

namespace {

// The first line end (CR or LF) from `at`, or `end`. Eight bytes at a time where the text has
// them: a name or a line of counters is found in one or a few words, not byte by byte.
const char* lineEndFrom(const char* at, const char* end) {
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

}  // namespace

std::size_t textReader::lineEnd() const {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    return static_cast<std::size_t>(lineEndFrom(begin + std::min(pos_, text_.size()), end) - begin);
}

std::size_t textReader::nextLineStart(std::size_t end) const {
    if (end >= text_.size()) return text_.size();
    if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') return end + 2;
    return end + 1;
}

bool textReader::readLine(std::string& out, std::size_t width) {
    std::string_view line;
    if (!readLine(line, width)) return false;
    out.assign(line);
    return true;
}

bool textReader::readLine(std::string_view& out, std::size_t width) {
    if (atEnd()) {
        failed_ = true;
        return false;
    }
    const std::size_t end = lineEnd();
    out = text_.substr(pos_, std::min(end - pos_, width));
    pos_ = nextLineStart(end);
    return true;
}

namespace {

// Skips white space from `at`, then reads one decimal number within [low, high]. On success
// `at` is just past the number; on failure it is where the number should have started.
// Inlined in each reader: a game file holds some 400 numbers, most of one or two digits, and
// a call per number would cost as much as the scan.
template <bool allowMinus, long long low, long long high>
[[gnu::always_inline]] inline bool scanNumber(const char*& at, const char* end, long long& value) {
    const char* p = at;
    while (p != end && isSpace(*p))
        ++p;
    at = p;
    const bool negative = allowMinus && p != end && *p == '-';
    if (p != end && (*p == '+' || negative)) ++p;
    unsigned digit = p != end ? digitValue(*p) : 10;
    if (digit > 9) return false;
    long long number = 0;
    do {
        number = number * 10 + digit;
        if (number > high - low) return false;
        ++p;
    } while (p != end && (digit = digitValue(*p)) <= 9);
    number = negative ? -number : number;
    if (number < low || number > high) return false;
    value = number;
    at = p;
    return true;
}

// The bytes the common counter may look at: a blank, four digits and the byte after them.
constexpr std::ptrdiff_t counterRoom = 6;
// The most bytes it takes: a blank and four digits.
constexpr std::size_t counterMostBytes = 5;

// The common counter: at most one blank, then one to four digits, the text known to hold
// counterRoom bytes from `p`. Null where the number needs scanNumber (other white space, a
// sign, five or more digits, no digit); else the number's end.
[[gnu::always_inline]] inline const char* shortCounterUnchecked(const char* p, unsigned& value) {
    p += *p == ' ' ? 1 : 0;
    unsigned number = digitValue(p[0]);
    if (number > 9) return nullptr;
    unsigned digit = digitValue(p[1]);
    if (digit > 9) {
        value = number;
        return p + 1;
    }
    number = number * 10 + digit;
    if ((digit = digitValue(p[2])) > 9) {
        value = number;
        return p + 2;
    }
    number = number * 10 + digit;
    if ((digit = digitValue(p[3])) > 9) {
        value = number;
        return p + 3;
    }
    number = number * 10 + digit;
    if ((digit = digitValue(p[4])) > 9) {
        value = number;
        return p + 4;
    }
    return nullptr;
}

// The same where the text may end sooner: null too when fewer than counterRoom bytes are left.
[[gnu::always_inline]] inline const char* shortCounter(const char* p, const char* end,
                                                       unsigned& value) {
    return end - p < counterRoom ? nullptr : shortCounterUnchecked(p, value);
}

}  // namespace

template <bool allowMinus, long long low, long long high>
[[gnu::always_inline]] inline bool textReader::readDigits(long long& value) {
    if (failed_) return false;
    const char* const begin = text_.data();
    const char* at = begin + pos_;
    failed_ = !scanNumber<allowMinus, low, high>(at, begin + text_.size(), value);
    pos_ = static_cast<std::size_t>(at - begin);
    return !failed_;
}

bool textReader::readNumbers(std::span<std::uint16_t> out) {
    if (failed_) return false;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* at = begin + pos_;
    std::uint16_t* number = out.data();
    std::uint16_t* const last = number + out.size();
    // Where the text holds room for every counter in its common form, none needs a look at
    // the end: a line of counters is read with one check.
    if (static_cast<std::size_t>(end - at) >= out.size() * counterMostBytes + 1) {
        for (; number != last; ++number) {
            unsigned counter = 0;
            const char* after = shortCounterUnchecked(at, counter);
            if (after == nullptr) break;
            *number = static_cast<std::uint16_t>(counter);
            at = after;
        }
    }
    for (; number != last; ++number) {
        unsigned counter = 0;
        if (const char* after = shortCounter(at, end, counter)) {
            *number = static_cast<std::uint16_t>(counter);
            at = after;
            continue;
        }
        long long value = 0;
        if (!scanNumber<false, 0, 65535>(at, end, value)) {
            failed_ = true;
            break;
        }
        *number = static_cast<std::uint16_t>(value);
    }
    pos_ = static_cast<std::size_t>(at - begin);
    return !failed_;
}

bool textReader::readNumber(std::uint16_t& out) {
    long long value = 0;
    if (!readDigits<false, 0, 65535>(value)) return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

bool textReader::readNumber(std::int16_t& out) {
    long long value = 0;
    if (!readDigits<true, -32768, 32767>(value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

bool textReader::skipNumber() {
    long long value = 0;
    return readDigits<true, -32768, 65535>(value);
}

bool textReader::readFlag(std::int16_t& out) {
    const char* const begin = text_.data();
    unsigned flag = 0;
    const char* after = failed_ ? nullptr : shortCounter(begin + pos_, begin + text_.size(), flag);
    if (after != nullptr && flag <= 1) {
        out = static_cast<std::int16_t>(flag);
        pos_ = static_cast<std::size_t>(after - begin);
        return true;
    }
    long long value = 0;
    if (!readDigits<false, 0, 1>(value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

void textReader::skipLine() {
    if (failed_) return;
    pos_ = nextLineStart(lineEnd());
}

// lineScanner

lineScanner::lineScanner(const textReader& in)
    : begin_(in.text_.data()),
      at_(begin_ + std::min(in.pos_, in.text_.size())),
      end_(in.failed_ ? at_ : begin_ + in.text_.size()) {}

const char* lineScanner::lineEnd() const {
    const char* const at = lineEndFrom(at_, end_);
    return at != end_ ? at : nullptr;
}

void lineScanner::pastLine(const char* lineEnd) {
    at_ = lineEnd + (*lineEnd == '\r' && lineEnd + 1 != end_ && lineEnd[1] == '\n' ? 2 : 1);
}

bool lineScanner::line(std::string_view& out, std::size_t width) {
    const char* const end = lineEnd();
    if (end == nullptr) return false;
    out = std::string_view(at_, std::min(static_cast<std::size_t>(end - at_), width));
    pastLine(end);
    return true;
}

bool lineScanner::flags(std::int16_t& first, std::int16_t& second) {
    const char* const end = lineEnd();
    if (end == nullptr || end - at_ != 3 || at_[1] != ' ') return false;
    const unsigned a = digitValue(at_[0]);
    const unsigned b = digitValue(at_[2]);
    if (a > 1 || b > 1) return false;
    first = static_cast<std::int16_t>(a);
    second = static_cast<std::int16_t>(b);
    pastLine(end);
    return true;
}

namespace {

// Four one-digit counters with a blank after each, "d d d d ", as the eight bytes at `p` stand
// (the bytes past the line are only looked at, never taken): true, storing them, when the
// bytes are in that form.
[[gnu::always_inline]] inline bool fourDigits(const char* p, std::uint16_t* out) {
    if constexpr (std::endian::native != std::endian::little) return false;
    constexpr std::uint64_t blanks = 0x2000200020002000;
    constexpr std::uint64_t blankBytes = 0xFF00FF00FF00FF00;
    constexpr std::uint64_t lowNibbles = 0x000F000F000F000F;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if ((word & blankBytes) != blanks) return false;
    // Each digit byte is 0x30 to 0x39: its high nibble 3 and its low one at most 9.
    const std::uint64_t digits = word & ~blankBytes;
    if (((digits & ~lowNibbles) != 0x0030003000300030) ||
        (((digits & lowNibbles) + 0x0006000600060006) & 0x0010001000100010) != 0)
        return false;
    // Each digit now stands alone in a 16-bit lane, as the counters are stored.
    const std::uint64_t values = digits & lowNibbles;
    std::memcpy(out, &values, sizeof values);
    return true;
}

}  // namespace

bool lineScanner::counters(std::span<std::uint16_t> out) {
    const char* const end = lineEnd();
    if (end == nullptr) return false;
    // The line end is neither a digit nor a blank: every scan below stops at it.
    const char* p = at_;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) {
            if (*p != ' ') return false;
            ++p;
        }
        // Four at once where the text has room for the look and the span for the four.
        while (i + 4 < out.size() && end_ - p >= 8 && fourDigits(p, out.data() + i)) {
            i += 4;
            p += 8;
        }
        unsigned number = digitValue(p[0]);
        if (number > 9) return false;
        unsigned digit = digitValue(p[1]);
        if (digit > 9) {
            p += 1;
        } else if (number = number * 10 + digit; (digit = digitValue(p[2])) > 9) {
            p += 2;
        } else if (number = number * 10 + digit; (digit = digitValue(p[3])) > 9) {
            p += 3;
        } else if (number = number * 10 + digit; digitValue(p[4]) > 9) {
            p += 4;
        } else {
            return false;  // five digits or more: the reader checks the range
        }
        out[i] = static_cast<std::uint16_t>(number);
    }
    pastLine(end);
    return true;
}

void lineScanner::moveOn(textReader& in) const {
    in.pos_ = static_cast<std::size_t>(at_ - begin_);
}

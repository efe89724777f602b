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

using textScan::digitValue;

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

std::size_t textReader::lineEnd() const {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    return static_cast<std::size_t>(
        textScan::lineEndFrom(begin + std::min(pos_, text_.size()), end) - begin);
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
    return textScan::shortCounterAt(p + (*p == ' ' ? 1 : 0), value);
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

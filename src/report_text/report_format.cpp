#include "report_text/report_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The room made at a time: more than a table line of a page's width, so that most lines make
// room once.
constexpr std::size_t roomStep = 2 * reportPageWidth;

int digitCount(std::uint64_t value) {
    int count = 1;
    for (; value >= 100; value /= 100)
        count += 2;
    return value >= 10 ? count + 1 : count;
}

// "00" to "99": numbers are written two digits a step.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the digits of `value` so that the last is just before `end`; returns the first.
char* putDigitsBefore(char* end, std::uint64_t value) {
    for (; value >= 100; value /= 100) {
        end -= 2;
        std::memcpy(end, &digitPairs[2 * (value % 100)], 2);
    }
    if (value < 10) {
        *--end = static_cast<char>('0' + value);
    } else {
        end -= 2;
        std::memcpy(end, &digitPairs[2 * value], 2);
    }
    return end;
}

}  // namespace

void writeChar(std::string& out, std::size_t count, char c) {
    out.append(count, c);
}

void endLine(std::string& out) {
    out += reportLineEnd;
}

void writeLine(std::string& out, std::string_view text) {
    out += text;
    endLine(out);
}

void writeIndented(std::string& out, int count, std::string_view text) {
    writeChar(out, static_cast<std::size_t>(std::max(count, 0)), ' ');
    writeLine(out, text);
}

void writeCentred(std::string& out, std::string_view text) {
    writeIndented(out, (reportPageWidth - static_cast<int>(text.size())) / 2, text);
}

std::string_view cutText(std::string_view text, std::size_t width) {
    return text.substr(0, std::min(width, text.size()));
}

void textAppender::makeRoom(std::size_t count) {
    out_.resize(used_ + std::max(count + blankRun.size(), roomStep));
}

// The blanks of a cell are nearly always fewer than eight, and eight are copied at once; what
// is written past them is room that the next part overwrites.
void textAppender::putBlanks(char* first, std::size_t count) {
    std::memcpy(first, blankRun.data(), blankRun.size());
    if (count > blankRun.size()) std::fill(first + blankRun.size(), first + count, ' ');
}

void textAppender::text(std::string_view text) {
    std::copy(text.begin(), text.end(), room(text.size()));  // nothing for an empty view
    used_ += text.size();
}

void textAppender::blanks(std::size_t count) {
    putBlanks(room(count), count);
    used_ += count;
}

void textAppender::label(std::string_view text, std::size_t width) {
    const std::string_view label = cutText(text, width);
    this->text(label);
    blanks(width - label.size());
}

void textAppender::right(std::string_view text, std::size_t width) {
    if (text.size() < width) blanks(width - text.size());
    this->text(text);
}

// Inline: each kind of number gets its own copy, without the branches it does not need.
inline void textAppender::numberText(bool negative, std::uint64_t whole, int tenths,
                                     std::size_t width) {
    const auto length =
        static_cast<std::size_t>(negative + digitCount(whole) + (tenths >= 0 ? 2 : 0));
    const std::size_t size = std::max(length, width);
    char* const first = room(size);
    putBlanks(first, size - length);
    char* at = first + size;  // the number is written from its last character back
    if (tenths >= 0) {
        *--at = static_cast<char>('0' + tenths);
        *--at = '.';
    }
    at = putDigitsBefore(at, whole);
    if (negative) *--at = '-';
    used_ += size;
}

void textAppender::number(std::uint16_t value, std::size_t width) {
    numberText(false, value, -1, width);
}

void textAppender::number(std::int16_t value, std::size_t width) {
    numberText(value < 0, static_cast<std::uint64_t>(std::abs(static_cast<int>(value))), -1, width);
}

// Ten times a float is exact in a double, so rounding that to a whole number (ties to even,
// the default mode) is the correctly rounded tenths that std::to_chars would print; to_chars
// itself spends a microsecond per figure.
void textAppender::figure(float value, std::size_t width) {
    const double tenths = std::nearbyint(static_cast<double>(value) * 10);
    if (std::fabs(tenths) < 1e15) {
        const auto digits = static_cast<std::uint64_t>(std::fabs(tenths));
        // "-0.0" too, as to_chars writes it
        numberText(std::signbit(value), digits / 10, static_cast<int>(digits % 10), width);
        return;
    }
    // Not finite, or too long for the fast form.
    std::array<char, 64> buffer;  // any single-precision value in fixed notation
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    right({buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())}, width);
}

// Both are one division in double precision, rounded to single precision: for operands below
// 2^24 that is the correctly rounded quotient. The extended-precision form gives the same for
// every pair of the ranges the header names (all were compared), and the slow x87 division is
// spared.
float percentage(std::uint16_t made, std::uint16_t attempted) {
    if (attempted == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(made) * 100 / attempted);
}

float quotient(std::int32_t numerator, std::uint32_t divisor) {
    if (divisor == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(numerator) / divisor);
}

void writeAbbreviationKey(std::string& out, std::span<const std::string_view> lines) {
    endLine(out);
    endLine(out);
    writeLine(out, "Abbreviation Key:");
    endLine(out);
    for (const std::string_view line : lines)
        writeLine(out, line);
}

reportForm reportFormOf(std::string_view fileName) {
    constexpr std::string_view csvEnding = ".csv";
    if (fileName.size() < csvEnding.size()) return reportForm::text;
    const std::string_view ending = fileName.substr(fileName.size() - csvEnding.size());
    for (std::size_t i = 0; i < csvEnding.size(); ++i) {
        const char c = ending[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != csvEnding[i]) return reportForm::text;
    }
    return reportForm::csv;
}

#include "report_text/report_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A number's text built from its last character backwards, so that the blanks that align it
// to the right of its column go in front of it in the same buffer and the cell is appended at
// once.
class rightAligned {
  public:
    void put(char c) { *--first_ = c; }
    void putDigits(std::uint64_t value) {
        do {
            put(static_cast<char>('0' + value % 10));
            value /= 10;
        } while (value != 0);
    }
    // Appends the text to `out` after the blanks that align it to the right of `width`.
    void appendTo(std::string& out, std::size_t width) {
        while (size() < width && first_ != chars_.data())
            put(' ');
        if (size() < width) out.append(width - size(), ' ');  // wider than the buffer
        out.append(first_, size());
    }

  private:
    std::size_t size() const {
        return static_cast<std::size_t>(chars_.data() + chars_.size() - first_);
    }

    // The 20 digits of the largest 64-bit value, a sign, a point and a column's blanks.
    std::array<char, 32> chars_;
    char* first_ = chars_.data() + chars_.size();
};

// A figure whose tenths do not fit the fast form, as std::to_chars writes it.
void writeFigureInFull(std::string& out, float value, std::size_t width) {
    std::array<char, 64> buffer;  // any single-precision value in fixed notation
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    writeRight(out, {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())}, width);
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

void writeRight(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() < width) writeChar(out, width - text.size(), ' ');
    out += text;
}

void writeNumber(std::string& out, std::uint16_t value, std::size_t width) {
    rightAligned text;
    text.putDigits(value);
    text.appendTo(out, width);
}

void writeNumber(std::string& out, std::int16_t value, std::size_t width) {
    rightAligned text;
    text.putDigits(static_cast<std::uint64_t>(std::abs(static_cast<int>(value))));
    if (value < 0) text.put('-');
    text.appendTo(out, width);
}

// Ten times a float is exact in a double, so rounding that to a whole number (ties to even,
// the default mode) is the correctly rounded tenths that std::to_chars would print; to_chars
// itself spends a microsecond per figure.
void writeFigure(std::string& out, float value, std::size_t width) {
    const double tenths = std::nearbyint(static_cast<double>(value) * 10);
    if (!(std::fabs(tenths) < 1e15)) {  // not finite, or too long for the fast form
        writeFigureInFull(out, value, width);
        return;
    }
    const auto digits = static_cast<std::uint64_t>(std::fabs(tenths));
    rightAligned text;
    text.putDigits(digits % 10);
    text.put('.');
    text.putDigits(digits / 10);
    if (std::signbit(value)) text.put('-');  // "-0.0" too, as to_chars writes it
    text.appendTo(out, width);
}

void writeLabel(std::string& out, std::string_view text, std::size_t width) {
    const std::string_view label = cutText(text, width);
    out += label;
    writeChar(out, width - label.size(), ' ');
}

float percentage(std::uint16_t made, std::uint16_t attempted) {
    if (attempted == 0) return 0.0f;
    return static_cast<float>(static_cast<long double>(made) / attempted * 100);
}

float quotient(long double numerator, long double divisor) {
    if (divisor == 0) return 0.0f;
    return static_cast<float>(numerator / divisor);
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

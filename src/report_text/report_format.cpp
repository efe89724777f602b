#include "report_text/report_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Writes `count` copies of `c` in chunks, not one character at a time.
void writeRun(std::ostream& out, std::size_t count, char c) {
    std::array<char, reportPageWidth> run;
    run.fill(c);
    while (count > 0) {
        const std::size_t chunk = std::min(count, run.size());
        out.write(run.data(), static_cast<std::streamsize>(chunk));
        count -= chunk;
    }
}

// Large enough for any single-precision value in fixed notation with one decimal.
using numberBuffer = std::array<char, 64>;

template <typename Number>
std::string_view formatNumber(numberBuffer& buffer, Number value) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

// The value in fixed notation with one decimal, as std::to_chars writes it. Ten times a float
// is exact in a double, so rounding that to a whole number (ties to even, the default mode)
// is the correctly rounded tenths; to_chars itself spends a microsecond per figure.
std::string_view formatFigure(numberBuffer& buffer, float value) {
    const double tenths = std::nearbyint(static_cast<double>(value) * 10);
    if (!(std::fabs(tenths) < 1e15)) {  // not finite, or too long for the fast form
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 1);
        return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
    }
    char* const end = buffer.data() + buffer.size();
    char* at = end;
    auto digits = static_cast<unsigned long long>(std::fabs(tenths));
    *--at = static_cast<char>('0' + digits % 10);
    *--at = '.';
    digits /= 10;
    do {
        *--at = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (std::signbit(value)) *--at = '-';  // "-0.0" too, as to_chars writes it
    return {at, static_cast<std::size_t>(end - at)};
}

void appendRight(std::string& line, std::string_view text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

}  // namespace

void writeChar(std::ostream& out, std::uint16_t count, char c) {
    writeRun(out, count, c);
}

void endLine(std::ostream& out) {
    out << reportLineEnd;
}

void writeLine(std::ostream& out, std::string_view text) {
    out << text;
    endLine(out);
}

void writeIndented(std::ostream& out, int count, std::string_view text) {
    writeRun(out, static_cast<std::size_t>(std::max(count, 0)), ' ');
    writeLine(out, text);
}

void writeCentred(std::ostream& out, std::string_view text) {
    writeIndented(out, (reportPageWidth - static_cast<int>(text.size())) / 2, text);
}

std::string_view cutText(std::string_view text, std::size_t width) {
    return text.substr(0, std::min(width, text.size()));
}

void writeRight(std::ostream& out, std::string_view text, std::size_t width) {
    if (text.size() < width) writeRun(out, width - text.size(), ' ');
    out << text;
}

void writeNumber(std::ostream& out, std::uint16_t value, std::size_t width) {
    numberBuffer buffer;
    writeRight(out, formatNumber(buffer, value), width);
}

void writeNumber(std::ostream& out, std::int16_t value, std::size_t width) {
    numberBuffer buffer;
    writeRight(out, formatNumber(buffer, value), width);
}

void appendCell(std::string& line, const cellValue& value, std::size_t width) {
    numberBuffer buffer;
    if (const auto* count = std::get_if<std::uint16_t>(&value)) {
        appendRight(line, formatNumber(buffer, *count), width);
    } else if (const auto* rating = std::get_if<std::int16_t>(&value)) {
        appendRight(line, formatNumber(buffer, *rating), width);
    } else if (const auto* figure = std::get_if<float>(&value)) {
        appendRight(line, formatFigure(buffer, *figure), width);
    } else {
        line.append(width, ' ');
    }
}

void appendLabel(std::string& line, std::string_view text, std::size_t width) {
    const std::string_view label = cutText(text, width);
    line += label;
    line.append(width - label.size(), ' ');
}

float percentage(std::uint16_t made, std::uint16_t attempted) {
    if (attempted == 0) return 0.0f;
    return static_cast<float>(static_cast<long double>(made) / attempted * 100);
}

float quotient(long double numerator, long double divisor) {
    if (divisor == 0) return 0.0f;
    return static_cast<float>(numerator / divisor);
}

void writeAbbreviationKey(std::ostream& out, std::span<const std::string_view> lines) {
    out << reportLineEnd << reportLineEnd << "Abbreviation Key:" << reportLineEnd << reportLineEnd;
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

/*
 * Writes CSV rows field by field. Text goes through the guard and then the quoting, while numbers
 * go out as given. plainField places the commas for both, and endRow resets it for the next row.
 */
#include "report_text/csv_writer.h"

#include <algorithm>

namespace {

bool needsQuotes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

bool startsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string guardedText(std::string_view text) {
    // A negative number is caught by this test too, which is why numbers take the number() path.
    if (startsFormula(text) || allDigits(text)) return "'" + std::string(text);
    return std::string(text);
}

void csvWriter::number(std::string_view text) {
    plainField().text(text);
}

void csvWriter::field(std::string_view original) {
    plainField();
    // This string must outlive `text`, which is a view into it.
    const std::string guarded = guardedText(original);
    std::string_view text = guarded;
    if (!needsQuotes(text)) {
        out_.text(text);
        return;
    }
    out_.text("\"");
    // Each pass writes up to and including a quotation mark, then one more, so a"b comes out as
    // "a""b".
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        out_.text(text.substr(0, quote + 1));
        out_.text("\"");  // doubled
        text.remove_prefix(quote + 1);
    }
    out_.text(text);
    out_.text("\"");
}

void csvWriter::field(unsigned value) {
    number(std::to_string(value));
}

textAppender& csvWriter::plainField() {
    // The flag, not the text written so far, decides on the comma, so an empty first field is
    // still followed by one.
    if (rowStarted_) out_.text(",");
    rowStarted_ = true;
    return out_;
}

void csvWriter::endRow() {
    out_.endLine();
    rowStarted_ = false;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone ends here, before the length is worked out from positions that do not
    // exist.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

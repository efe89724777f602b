#include "report_text/csv_writer.h"

#include <algorithm>

namespace {

bool needsQuotes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

}  // namespace

void csvWriter::field(std::string_view text) {
    if (rowStarted_) out_ += ',';
    rowStarted_ = true;
    if (!needsQuotes(text)) {
        out_ += text;
        return;
    }
    out_ += '"';
    for (const char c : text) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void csvWriter::field(unsigned value) {
    field(std::to_string(value));
}

void csvWriter::endRow() {
    out_ += "\r\n";
    rowStarted_ = false;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

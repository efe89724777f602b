#include "report_text/csv_writer.h"

namespace {

bool needsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

void csvWriter::field(std::string_view text) {
    if (!empty_) row_ += ',';
    empty_ = false;
    if (!needsQuotes(text)) {
        row_ += text;
        return;
    }
    row_ += '"';
    for (const char c : text) {
        if (c == '"') row_ += '"';
        row_ += c;
    }
    row_ += '"';
}

void csvWriter::field(unsigned value) {
    field(std::to_string(value));
}

void csvWriter::endRow() {
    row_ += "\r\n";
    out_ << row_;
    row_.clear();
    empty_ = true;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

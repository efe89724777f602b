#include "data/text_reader.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool textReader::readLine(std::string& out, std::size_t width) {
    if (atEnd()) {
        failed_ = true;
        return false;
    }
    std::size_t end = text_.find('\n', pos_);
    std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.assign(line.substr(0, width));
    pos_ = next;
    return true;
}

bool textReader::readDigits(bool allowMinus, long long low, long long high, long long& value) {
    if (failed_) return false;
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
    std::size_t at = pos_;
    bool negative = false;
    if (at < text_.size() && (text_[at] == '+' || (allowMinus && text_[at] == '-'))) {
        negative = text_[at] == '-';
        ++at;
    }
    if (at >= text_.size() || !isDigit(text_[at])) {
        failed_ = true;
        return false;
    }
    long long number = 0;
    for (; at < text_.size() && isDigit(text_[at]); ++at) {
        number = number * 10 + (text_[at] - '0');
        if (number > high - low) {
            failed_ = true;
            return false;
        }
    }
    value = negative ? -number : number;
    if (value < low || value > high) {
        failed_ = true;
        return false;
    }
    pos_ = at;
    return true;
}

bool textReader::readNumber(std::uint16_t& out) {
    long long value = 0;
    if (!readDigits(false, 0, 65535, value)) return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

bool textReader::readNumber(std::int16_t& out) {
    long long value = 0;
    if (!readDigits(true, -32768, 32767, value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

bool textReader::skipNumber() {
    long long value = 0;
    return readDigits(true, -32768, 65535, value);
}

void textReader::skipLine() {
    if (failed_) return;
    std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
}

/*
 * Converts between a number field's text and the signed 16-bit word its dialog transfers, and
 * refuses text that is not an acceptable number. setData fills the field from a word and getData
 * parses it back without checking, so valid has to accept the text before the word is used. Both
 * valid and getData go through textToNumber, so the value checked is the value stored.
 */
#include "entry/num_input_line.h"

#include <cstring>
#include <string>
#include <utility>

bool isnum(char c) {
    return (c >= '0' && c <= '9') || c == '-';
}

int16_t textToNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    uint32_t value = 0;  // unsigned, so that a long run of digits wraps instead of overflowing
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    // Unsigned negation wraps, so 5 becomes 4294967291, whose low 16 bits read back as -5.
    if (negative) value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

TNumInputLine::TNumInputLine(const TRect& bounds, int length, int min, int max)
    : TInputLine(bounds, length),
      min_(static_cast<int16_t>(min)),
      max_(static_cast<int16_t>(max)) {}

void TNumInputLine::getData(void* rec) {
    const uint16_t word = static_cast<uint16_t>(textToNumber(data));
    // Copied bytewise because rec is an untyped pointer into a larger record and need not be
    // aligned.
    std::memcpy(rec, &word, sizeof word);
}

void TNumInputLine::setData(const void* rec) {
    uint16_t word;
    std::memcpy(&word, rec, sizeof word);
    data = std::to_string(static_cast<int16_t>(word));
    if (static_cast<int>(data.size()) > maxLen) data.resize(maxLen);
    selectAll(true);
}

bool TNumInputLine::valid(uint16_t command) {
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    const std::string typed = data;
    // An empty field becomes a visible 0, which must still pass the range and the record limit
    // below.
    if (data.empty()) {
        data = "0";
        drawView();
    }
    for (char c : typed)
        if (!isnum(c)) return refuse("Number must contain numeric characters only.");
    const int16_t value = textToNumber(data);
    if (value < min_ || value > max_)
        return refuse("Number must be from " + std::to_string(min_) + " to " +
                      std::to_string(max_) + ".");
    if (recordLimit_ && value > *recordLimit_) return refuse(limitMessage_);
    return TInputLine::valid(command);
}

void TNumInputLine::setRecordLimit(int16_t limit, std::string message) {
    recordLimit_ = limit;
    limitMessage_ = std::move(message);
    options |= ofValidate;  // asked when the focus leaves it
}

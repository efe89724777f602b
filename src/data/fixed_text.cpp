/*
 * Cuts text by bytes; only spaces count as blank, not tabs.
 */
#include "data/fixed_text.h"

std::string fixedText(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

bool blankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

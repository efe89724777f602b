#include "site/html_text.h"

std::string escapeHtml(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

htmlText& htmlText::text(std::string_view cp437) {
    out_ += escapeHtml(toUtf8_(cp437));
    return *this;
}

htmlText& htmlText::plain(std::string_view utf8) {
    out_ += escapeHtml(utf8);
    return *this;
}

htmlText& htmlText::number(long long value) {
    out_ += std::to_string(value);
    return *this;
}

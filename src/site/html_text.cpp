#include "site/html_text.h"

#include "text/cp437.h"

namespace {

// Appends `utf8` with & < > " ' as character references, the runs between them whole.
void appendEscaped(std::string& out, std::string_view utf8) {
    while (!utf8.empty()) {
        const std::size_t special = utf8.find_first_of("&<>\"'");
        out.append(utf8.substr(0, special));
        if (special == std::string_view::npos) return;
        switch (utf8[special]) {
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
            default:
                out += "&#39;";
        }
        utf8.remove_prefix(special + 1);
    }
}

// True when every byte is a printable ASCII character, the same in code page 437 and UTF-8
// (a control byte is a symbol in code page 437: 0x01 is a smiling face).
bool isPrintableAscii(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

}  // namespace

std::string escapeHtml(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendEscaped(out, utf8);
    return out;
}

std::string siteText(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (const char c : cp437) {
        if (c >= 0x20 && c <= 0x7E) {
            out += c;
        } else {
            out += cp437ToUtf8(static_cast<std::uint8_t>(c));
        }
    }
    return out;
}

htmlText& htmlText::text(std::string_view cp437) {
    // Printable ASCII is its own UTF-8 form: most texts, and every number, need no conversion.
    if (isPrintableAscii(cp437)) {
        appendEscaped(out_, cp437);
    } else {
        appendEscaped(out_, siteText(cp437));
    }
    return *this;
}

htmlText& htmlText::plain(std::string_view utf8) {
    appendEscaped(out_, utf8);
    return *this;
}

htmlText& htmlText::number(long long value) {
    out_ += std::to_string(value);
    return *this;
}

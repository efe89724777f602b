#include "site/html_text.h"

#include "text/cp437.h"

namespace {

// The character reference of a character that markup gives a meaning to; empty for others.
std::string_view referenceOf(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return {};
    }
}

// Appends `utf8` with & < > " ' as character references, the runs between them whole.
void appendEscaped(std::string& out, std::string_view utf8) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view reference = referenceOf(utf8[i]);
        if (reference.empty()) continue;
        out.append(utf8.substr(run, i - run));
        out.append(reference);
        run = i + 1;
    }
    out.append(utf8.substr(run));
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

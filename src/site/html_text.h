// The web site's markup: every text from the data is converted and escaped here, and only here.
#pragma once

#include <string>
#include <string_view>

// Markup built piece by piece: tags and attributes are the page writers' own, written as they
// stand; a text from the data goes in through text() or attribute(), never as markup.
class htmlText {
  public:
    // Room for a typical page at once, so that it is not copied as it grows.
    htmlText() { out_.reserve(1 << 15); }

    // Markup of the page writers' own: tags, entity-free constant texts.
    htmlText& raw(std::string_view markup) {
        out_ += markup;
        return *this;
    }
    // A text from the data (code page 437), as UTF-8 with & < > " ' escaped: shown as typed,
    // each byte as the screen shows it (a control byte as its symbol).
    htmlText& text(std::string_view cp437);
    // A text of the program's own that may hold & < > (an axis label, a title).
    htmlText& plain(std::string_view utf8);
    // A number.
    htmlText& number(long long value);

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// The data's code page 437 text as UTF-8, every byte as the screen shows it: printable ASCII as
// itself, a control byte as its symbol (0x01 a smiling face), the others as their letters.
std::string siteText(std::string_view cp437);

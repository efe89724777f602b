// The web site's markup: every text from the data is converted and escaped here, and only here.
#pragma once

#include <string>
#include <string_view>

// How the data's code page 437 text becomes UTF-8 (the application hands in its converter).
using utf8Converter = std::string (*)(std::string_view cp437);

// Markup built piece by piece: tags and attributes are the page writers' own, written as they
// stand; a text from the data goes in through text() or attribute(), never as markup.
class htmlText {
  public:
    explicit htmlText(utf8Converter toUtf8) : toUtf8_(toUtf8) {}

    // Markup of the page writers' own: tags, entity-free constant texts.
    htmlText& raw(std::string_view markup) {
        out_ += markup;
        return *this;
    }
    // A text from the data (code page 437), as UTF-8 with & < > " ' escaped: shown as typed.
    htmlText& text(std::string_view cp437);
    // A text of the program's own that may hold & < > (an axis label, a title).
    htmlText& plain(std::string_view utf8);
    // A number.
    htmlText& number(long long value);

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }
    utf8Converter converter() const { return toUtf8_; }

  private:
    utf8Converter toUtf8_;
    std::string out_;
};

// `utf8` with & < > " ' as character references, safe in element content and quoted attributes.
std::string escapeHtml(std::string_view utf8);

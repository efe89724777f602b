// Fixed-width text fields: the one place where a stored text is cut to its field's width.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t lastNameWidth = 20;
constexpr std::size_t firstNameWidth = 10;
constexpr std::size_t fullNameWidth = 32;
constexpr std::size_t teamNameWidth = 30;
constexpr std::size_t opponentWidth = 30;
constexpr std::size_t gameLabelWidth = 31;  // the opponent label of a playerGameStats row
constexpr std::size_t displayStringWidth = 45;

// The first `width` characters of `text` (all of it when shorter).
std::string fixedText(std::string_view text, std::size_t width);

// True when `text` is empty or holds blanks only: such a name counts as no name.
bool blankText(std::string_view text);

// A text of at most N bytes kept in place, with no heap: a longer text is cut to N.
template <std::size_t N>
class fixedField {
    static_assert(N <= UINT8_MAX, "the length is kept in one byte");

  public:
    void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.data(), length_, chars_.data());
    }
    std::string_view view() const { return {chars_.data(), length_}; }

  private:
    std::array<char, N> chars_{};
    std::uint8_t length_ = 0;
};

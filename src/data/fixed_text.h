// Fixed-width text fields: the one place where a stored text is cut to its field's width.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A text of at most N bytes kept in place, with no heap: a longer text is cut to N. The bytes
// after the text are zero, so that two fields compare a word at a time.
template <std::size_t N>
class fixedField {
    static_assert(N <= UINT8_MAX, "the length is kept in one byte");
    static_assert(N >= 8, "compared in words of eight bytes");

  public:
    void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        chars_.fill(0);
        std::copy_n(text.data(), length_, chars_.data());
    }
    // The same for a text that may be read on up to `readableEnd` (a line within a whole
    // file's text): where that leaves room, whole words are copied and the bytes past the text
    // masked off, with no call.
    [[gnu::always_inline]] void assignWithin(std::string_view text, const char* readableEnd) {
#if defined(__SSE2__)
        // Sixteen bytes at a time, those past the text masked off.
        if (readableEnd - text.data() >= static_cast<std::ptrdiff_t>(chunkBytes)) {
            length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
            const __m128i index =
                _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
            char kept[chunkBytes];
            for (std::size_t k = 0; k < chunkBytes; k += 16) {
                const __m128i chunk =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + k));
                const __m128i inText =
                    _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(length_ - k)), index);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(kept + k),
                                 _mm_and_si128(chunk, inText));
            }
            std::memcpy(chars_.data(), kept, N);
            return;
        }
#endif
        if (std::endian::native != std::endian::little ||
            readableEnd - text.data() < static_cast<std::ptrdiff_t>(wordBytes)) {
            assign(text);
            return;
        }
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::uint64_t words[wordBytes / 8];
        std::memcpy(words, text.data(), sizeof words);
        for (std::size_t k = 0; k < wordBytes / 8; ++k) {
            const std::size_t kept =
                std::min<std::size_t>(8, length_ - std::min<std::size_t>(length_, 8 * k));
            words[k] =
                kept == 8 ? words[k] : (kept == 0 ? 0 : words[k] & (~0ULL >> (64 - 8 * kept)));
        }
        std::memcpy(chars_.data(), words, N);
    }
    std::string_view view() const {
        return {chars_.data(), length_};
    }

    // Compares the texts byte by byte as unsigned bytes, as std::string_view does: negative
    // when this one sorts first. Eight bytes at a time, the last word overlapping the one
    // before it; equal words up to the end leave the lengths to decide (a text ending in zero
    // bytes sorts after the same text without them).
    int compare(const fixedField& other) const {
        for (std::size_t at = 0;; at = std::min(at + 8, N - 8)) {
            const std::uint64_t mine = orderedWord(chars_.data() + at);
            const std::uint64_t theirs = orderedWord(other.chars_.data() + at);
            if (mine != theirs) return mine < theirs ? -1 : 1;
            if (at == N - 8) break;
        }
        return length_ == other.length_ ? 0 : (length_ < other.length_ ? -1 : 1);
    }

  private:
    // The field's bytes rounded up to whole words, and to whole 16-byte chunks.
    static constexpr std::size_t wordBytes = (N + 7) / 8 * 8;
    static constexpr std::size_t chunkBytes = (N + 15) / 16 * 16;

    // Eight bytes as a number that orders as the bytes do, the first the most significant.
    static std::uint64_t orderedWord(const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        return word;
    }

    std::array<char, N> chars_{};
    std::uint8_t length_ = 0;
};

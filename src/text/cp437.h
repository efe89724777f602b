// Code page 437 <-> Unicode: the conversions of the screen, typed text and report files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode character of a cp437 byte (box drawing, shades, arrows, accented letters).
char32_t cp437ToUnicode(uint8_t ch);
// The UTF-8 form of a cp437 byte.
std::string_view cp437ToUtf8(uint8_t ch);
// A plain ASCII stand-in for a cp437 byte (box lines become + - |, shades #, others ?).
char cp437ToAscii(uint8_t ch);
// The cp437 byte of a Unicode character, or -1 when code page 437 has none.
int unicodeToCp437(char32_t u);
// The cp437 byte a typed character is stored as: its own, else its plain letter (ã a, ø o,
// ł l), a straight quote for a curly one or "-" for a dash; -1 when there is none of these.
int typedToCp437(char32_t u);
// The value decodeUtf8 gives for a malformed sequence.
inline constexpr char32_t badUtf8 = 0xFFFD;
// Decodes one UTF-8 sequence at text[pos] and advances pos; badUtf8 for a malformed sequence
// (one byte consumed).
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
// UTF-8 text (a command line's argument) in code page 437, each character as typedToCp437
// stores a typed one and those without a form left out; text that is not UTF-8 is taken as
// code page 437 bytes already.
std::string utf8ToCp437(std::string_view text);
// Code page 437 text with its capitals (A-Z, Ä, É, Ñ, ...) made small letters.
std::string lowerCase(std::string_view text);
// Code page 437 text with each accented letter its plain one, in small letters (Núñez nunez):
// how a name typed without its accents is matched.
std::string plainLowerCase(std::string_view text);
// Code page 437 text in the file system's encoding: the multibyte form of the current
// locale's character type (UTF-8 under a UTF-8 locale), or UTF-8 where the locale cannot
// encode a character of it.
std::string cp437ToNative(std::string_view text);
// True when every byte of `text` is ASCII: the cp437 text is its own UTF-8 form.
bool isAscii(std::string_view text);
// A whole cp437 text as UTF-8.
std::string cp437ToUtf8String(std::string_view text);
// Appends the UTF-8 form of u.
void appendUtf8(std::string& out, char32_t u);

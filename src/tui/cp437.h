// Code page 437 <-> Unicode: the screen and report text conversions at the program's edge.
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
// A whole cp437 text as UTF-8.
std::string cp437ToUtf8String(std::string_view text);
// Appends the UTF-8 form of u.
void appendUtf8(std::string& out, char32_t u);

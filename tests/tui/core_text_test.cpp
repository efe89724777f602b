// Code page 437 conversions, draw buffers and key helpers.
#include <gtest/gtest.h>

#include "text/cp437.h"
#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/hot_key_text.h"

namespace {

// Checks three low-level pieces without a running program: conversion between code page 437,
// Unicode, UTF-8 and ASCII, writing text and attributes into a draw buffer, and key code
// translation. The conversion tests go from single characters to typed input, file names and whole
// texts. No state is shared between the tests, so their order does not matter.
TEST(Cp437, CharactersMapToUnicodeAndBack) {
    struct Case {
        uint8_t ch;
        const char* utf8;
        char ascii;
    } cases[] = {
        {'A', "A", 'A'},  {0xB0, "░", ':'}, {0xC4, "─", '-'}, {0xB3, "│", '|'},
        {0xDA, "┌", '+'}, {0xCD, "═", '-'}, {0xBA, "║", '|'}, {0x82, "é", 'e'},
        {0x1A, "→", '>'}, {0xFE, "■", '#'}, {0xE1, "ß", 'B'}, {0x00, " ", ' '},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437ToUtf8(c.ch), c.utf8) << int(c.ch);
        EXPECT_EQ(cp437ToAscii(c.ch), c.ascii) << int(c.ch);
    }
    // Starts at 0x20 because 0x00 reads as a blank, which converts back to 0x20, so the round trip
    // cannot hold for it.
    for (int ch = 0x20; ch < 0x100; ++ch) {
        if (ch == 0x7F) continue;
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(uint8_t(ch))), ch) << ch;
    }
    EXPECT_EQ(unicodeToCp437(U'€'), -1);
}

// An exact code page 437 form wins over the plain letter: é is stored as 0x82, while ã has no such
// form and becomes 'a'. A result of -1 means there is nothing to store.
TEST(Cp437, TypedCharactersWithoutACp437FormBecomeTheirPlainLetters) {
    const struct {
        char32_t typed;
        int stored;
    } cases[] = {
        {U'a', 'a'},
        {U'é', 0x82},
        {U'ñ', 0xA4},
        {U'Ä', 0x8E},
        {U'ß', 0xE1},
        {U'ã', 'a'},
        {U'Ã', 'A'},
        {U'ø', 'o'},
        {U'Ø', 'O'},
        {U'ł', 'l'},
        {U'Ł', 'L'},
        {U'š', 's'},
        {U'Ž', 'Z'},
        {U'ő', 'o'},
        {U'ğ', 'g'},
        {U'ı', 'i'},
        {U'ț', 't'},
        {U'Ș', 'S'},
        {U'ð', 'd'},
        {U'ý', 'y'},
        {U'\u2018', '\''},
        {U'\u2019', '\''},
        {U'\u201C', '"'},
        {U'\u201D', '"'},
        {U'\u2013', '-'},
        {U'\u2014', '-'},
        {U'\u2212', '-'},
        // Nothing plain to stand for these: still ignored.
        {U'€', -1},
        {U'Þ', -1},
        {U'×', -1},
        {U'\u4E2D', -1},
        {U'\u2026', -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedToCp437(c.typed), c.stored) << std::hex << uint32_t(c.typed);
}

TEST(Cp437, NamesForTheFileSystemLeaveCodePage437) {
    // The tests run in the "C" locale, which encodes only ASCII: the name falls back to UTF-8.
    EXPECT_EQ(cp437ToNative("report.txt"), "report.txt");
    EXPECT_EQ(cp437ToNative("r\x82sum\x82.txt"), "r\xc3\xa9sum\xc3\xa9.txt");
    EXPECT_EQ(cp437ToNative("\x90quipe/\x9b"), "\xc3\x89quipe/\xc2\xa2");
    EXPECT_EQ(cp437ToNative(""), "");
}

TEST(Cp437, TextKeepsLineEndsAndConvertsTheRest) {
    EXPECT_EQ(cp437ToUtf8String("Caf\x82\r\n\x0c\xc4\xc4"), "Café\r\n\x0c──");
    // A converted byte anywhere in or after a block of plain ones.
    const std::string plain = "Eagles 1994-95 Team Season Report\r\n";
    // The extra byte visits all 36 positions of the 35-byte line, the last one being after the
    // line end.
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        std::string text = plain;
        text.insert(at, "\xc4");
        std::string expected = plain;
        // The same offset fits both strings because the bytes before it are plain ASCII, but the
        // line character takes three bytes here against one in the input.
        expected.insert(at, "─");
        EXPECT_EQ(cp437ToUtf8String(text), expected) << "at " << at;
        EXPECT_FALSE(isAscii(text)) << "at " << at;
    }
    EXPECT_TRUE(isAscii(plain));
    EXPECT_EQ(cp437ToUtf8String(plain), plain);
    EXPECT_EQ(cp437ToUtf8String(""), "");
}

TEST(DrawBuffer, MovesCharactersAttributesAndHighlightedText) {
    TDrawBuffer b;
    b.moveChar(0, ' ', 0x70, 10);
    EXPECT_EQ(b.moveStr(1, "ab", 0), 2);  // attribute 0 keeps the attributes
    // The low byte 0x70 colours plain text and the high byte 0x74 the part between tildes. The
    // tildes take no cell, so the result is 2.
    EXPECT_EQ(THotKeyText("~O~K").moveTo(b, 4, 0x7470), 2);
    b.moveChar(7, 0, 0x1F, 2);  // character 0 keeps the characters
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += char(b[i].ch);
    EXPECT_EQ(text, " ab OK    ");
    EXPECT_EQ(b[1].attr, 0x70);
    EXPECT_EQ(b[4].attr, 0x74);
    EXPECT_EQ(b[5].attr, 0x70);
    EXPECT_EQ(b[7].attr, 0x1F);
    // Only one cell is left at this position, so the count returned is what was written, not the
    // length of the string.
    EXPECT_EQ(b.moveStr(TDrawBuffer::maxViewWidth - 1, "xyz", 0x07), 1);  // cut at the end
}

TEST(Keys, AltCodesAndWordStarKeys) {
    EXPECT_EQ(getAltChar(kbAltX), 'X');
    EXPECT_EQ(getAltChar(kbAlt0 + 7), '7');
    EXPECT_EQ(getAltChar(kbF1), 0);
    // Lower case is accepted here, while getAltChar answers in upper case. Both return 0 when
    // there is no match.
    EXPECT_EQ(getAltCode('s'), kbAltS);
    EXPECT_EQ(getAltCode('!'), 0);
    EXPECT_EQ(ctrlToArrow(kbCtrlS), kbLeft);
    EXPECT_EQ(ctrlToArrow(kbCtrlC), kbPgDn);
    // A key without a WordStar meaning comes back unchanged, so callers can pass any key through.
    EXPECT_EQ(ctrlToArrow('a'), 'a');
}

}  // namespace

#include "text/cp437.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstring>
#include <cwchar>
#include <utility>

namespace {

// Unicode forms of the 256 cp437 bytes; 0 shows as a blank.
constexpr std::array<char16_t, 256> unicodeOf{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  //
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// ASCII stand-ins for the bytes outside 0x20..0x7E, 0x00..0x1F and 0x7F first, then 0x80..0xFF.
// The upper and lower half blocks (button shadows) become blanks: no ASCII shape resembles them.
constexpr std::string_view asciiLow = " @@*****o0o0??**><|!PS_|^v><L-^v";
constexpr std::string_view asciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--24!<>"
    ":%#|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++# || "
    "aBGpSsutFTOd8fen"
    "=+><||/~o..vn2# ";

// Plain letters of the Latin-1 letters U+00C0 to U+00FF and of Latin Extended-A, U+0100 to
// U+017F ('?' where there is none; a ligature gives its first letter). Only consulted for the
// characters code page 437 lacks.
constexpr std::string_view plainLatin1 =
    "AAAAAAACEEEEIIII"
    "DNOOOOO?OUUUUY?s"
    "aaaaaaaceeeeiiii"
    "dnooooo?ouuuuy?y";
constexpr std::string_view plainLatinA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// Other typed characters with a plain stand-in: Romanian letters, curly quotes, primes,
// hyphens and dashes, the minus sign.
constexpr std::pair<char32_t, char> plainOthers[] = {
    {0x0218, 'S'},  {0x0219, 's'},  {0x021A, 'T'},  {0x021B, 't'}, {0x2018, '\''}, {0x2019, '\''},
    {0x201A, '\''}, {0x201B, '\''}, {0x2032, '\''}, {0x201C, '"'}, {0x201D, '"'},  {0x201E, '"'},
    {0x201F, '"'},  {0x2033, '"'},  {0x2010, '-'},  {0x2011, '-'}, {0x2012, '-'},  {0x2013, '-'},
    {0x2014, '-'},  {0x2015, '-'},  {0x2212, '-'},
};

// The ASCII stand-in of a typed character code page 437 lacks, or 0.
char plainForm(char32_t u) {
    // The string's length sets the upper bound, here 64 letters, so U+00C0 to U+00FF. U+00D8 (Ø)
    // gives index 0x18, the ninth letter of the second row, 'O'. Removing or adding a character
    // would shift the answer for those after it.
    if (u >= 0xC0 && u < 0xC0 + plainLatin1.size()) return plainLatin1[u - 0xC0];
    if (u >= 0x100 && u < 0x100 + plainLatinA.size()) return plainLatinA[u - 0x100];
    for (const auto& [code, plain] : plainOthers)
        if (code == u) return plain;
    // 0 means the character is in no table, while '?' means it is in a table but has no plain
    // letter; typedToCp437 rejects both.
    return 0;
}

// Each row has room for four bytes, but the table's characters are all below U+10000 and need at
// most three; length tells how many count.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<uint8_t, 256> length{};
    Utf8Table() {
        for (int c = 0; c < 256; ++c) {
            std::string s;
            appendUtf8(s, unicodeOf[c]);
            length[c] = static_cast<uint8_t>(s.size());
            for (size_t i = 0; i < s.size(); ++i)
                bytes[c][i] = s[i];
        }
    }
};

// Built on the first call and kept until the program ends, so views into it stay valid and other
// static initialisers may already use it.
const Utf8Table& utf8Table() {
    static const Utf8Table table;
    return table;
}

// The index of the first byte from `from` on that is not ASCII, or the text's size. Report
// texts are long and nearly always plain ASCII: 32 bytes are tested at once, 8 to a word.
std::size_t firstHighByte(std::string_view text, std::size_t from) {
    // The top bit of each byte in a word. As the words are only tested for any such bit, the
    // machine's byte order doesn't matter.
    constexpr std::uint64_t highBits = 0x8080808080808080;
    constexpr std::size_t block = 4 * sizeof(std::uint64_t);
    std::size_t i = from;
    // A block is read only when all 32 bytes lie inside the text. With 40 bytes and the first high
    // byte at 35, the block at 0 passes, the one at 32 would overrun, and the byte loop below
    // stops at 35.
    for (; i + block <= text.size(); i += block) {
        std::array<std::uint64_t, 4> words;
        // Copied rather than read through a cast pointer, since i may start at any offset and the
        // text need not be aligned for a word.
        std::memcpy(words.data(), text.data() + i, block);
        if (((words[0] | words[1] | words[2] | words[3]) & highBits) != 0) break;
    }
    // Finds the exact byte in the block that stopped the loop above, and also covers a tail
    // shorter than 32 bytes.
    while (i < text.size() && static_cast<uint8_t>(text[i]) < 0x80)
        ++i;
    return i;
}

}  // namespace

// The ranges are tested from the smallest up, so each character takes its shortest form. The lead
// byte holds the top bits and each later byte six more: é, U+00E9, becomes C3 A9 (0xE9 >> 6 is 3,
// and the low six bits are 0x29).
void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

char32_t cp437ToUnicode(uint8_t ch) {
    return unicodeOf[ch];
}

std::string_view cp437ToUtf8(uint8_t ch) {
    const Utf8Table& t = utf8Table();
    return {t.bytes[ch].data(), t.length[ch]};
}

// The printable ASCII test comes first, leaving the two strings to be indexed from 0: 0xC4, a
// horizontal line, is asciiHigh[0x44], a '-'.
char cp437ToAscii(uint8_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
    if (ch < 0x20) return asciiLow[ch];
    if (ch == 0x7F) return '^';
    return asciiHigh[ch - 0x80];
}

// pos must be below text.size() on entry, as the lead byte is read without a check.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    // The lead is consumed before anything can fail, so a caller looping until the end of the text
    // makes progress even on bad input.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) in lead position, or a lead from 0xF8 up.
        return badUtf8;
    }
    if (pos + extra > text.size()) return badUtf8;
    for (int i = 0; i < extra; ++i) {
        // A wrong continuation byte returns before pos moves past it, so the next call can read
        // that byte as a new lead.
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return badUtf8;
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra;
    // Indexed by the number of extra bytes: the smallest character that needs that length. It
    // rejects overlong forms such as C0 80, which decodes to 0 although two bytes start at 0x80.
    // Surrogates and values above U+10FFFF fail in the same test.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return badUtf8;
    return code;
}

std::string utf8ToCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t u = decodeUtf8(text, pos);
        // One bad sequence discards what was converted so far and returns the input whole, so the
        // result never mixes the two readings.
        if (u == badUtf8) return std::string(text);  // not UTF-8: taken as code page bytes
        if (const int c = typedToCp437(u); c >= 0) out += static_cast<char>(c);
    }
    return out;
}

// The length never changes, since one byte replaces one byte. Ä is 0x8E, U+00C4; adding 0x20 gives
// U+00E4, which is byte 0x84. U+00D7 is left out because it is the multiplication sign; Greek
// letters are outside both ranges and keep their case.
std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const char32_t u = cp437ToUnicode(static_cast<uint8_t>(c));
        // A-Z and the Latin-1 capitals lie 0x20 below their small letters.
        const bool capital = (u >= U'A' && u <= U'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
        if (!capital) continue;
        if (const int small = unicodeToCp437(u + 0x20); small >= 0) c = static_cast<char>(small);
    }
    return out;
}

std::string plainLowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<uint8_t>(c);
        const char plain = cp437ToAscii(byte);
        if (byte >= 0x80 && std::isalpha(static_cast<unsigned char>(plain))) c = plain;
        // The cast to unsigned char is required: std::tolower has undefined behaviour for negative
        // values other than EOF, which a signed char from 0x80 up would give.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Searches only the upper half of the table. Characters shown by bytes 0x00 to 0x1F and 0x7F, such
// as U+2665, therefore give -1, and so do control characters.
int unicodeToCp437(char32_t u) {
    if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
    for (int c = 0x80; c < 0x100; ++c)
        if (unicodeOf[c] == u) return c;
    return -1;
}

// The code page is asked first, so é keeps its accent as 0x82, while ã, which it lacks, falls back
// to 'a'. U+00D7 has '?' in the plain table and gives -1.
int typedToCp437(char32_t u) {
    const int c = unicodeToCp437(u);
    if (c >= 0) return c;
    const char plain = plainForm(u);
    return plain != 0 && plain != '?' ? plain : -1;
}

std::string cp437ToNative(std::string_view text) {
    std::string out;
    // Zeroed, which is the initial conversion state, and kept across the loop for encodings that
    // carry state from one character to the next.
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (char c : text) {
        const auto u = static_cast<wchar_t>(cp437ToUnicode(static_cast<uint8_t>(c)));
        const std::size_t n = std::wcrtomb(bytes, u, &state);
        // Starts again from the whole text, dropping the part already encoded, so the result is in
        // one encoding throughout.
        if (n == std::size_t(-1)) return cp437ToUtf8String(text);
        out.append(bytes, n);
    }
    return out;
}

// Empty text counts as ASCII, as index 0 is then also its size.
bool isAscii(std::string_view text) {
    return firstHighByte(text, 0) == text.size();
}

std::string cp437ToUtf8String(std::string_view text) {
    std::size_t high = firstHighByte(text, 0);
    if (high == text.size()) return std::string(text);  // the common case: all ASCII
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    // ASCII and control characters (line ends, form feeds) stay themselves, a run at a time.
    std::size_t plainFrom = 0;
    // Here high is the next byte to translate and plainFrom the start of the run not yet copied.
    // Two high bytes in a row give an empty run between them.
    while (high < text.size()) {
        out.append(text.substr(plainFrom, high - plainFrom));
        out.append(cp437ToUtf8(static_cast<uint8_t>(text[high])));
        plainFrom = high + 1;
        high = firstHighByte(text, plainFrom);
    }
    // The rest after the last high byte; when that byte ended the text, plainFrom equals the size
    // and substr gives an empty view.
    out.append(text.substr(plainFrom));
    return out;
}

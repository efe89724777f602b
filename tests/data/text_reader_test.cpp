// Reading a line of counters at once must read exactly what reading them one by one reads.
#include "data/text_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t counters = 5;
using counterLine = std::array<std::uint16_t, counters>;

// Compares the failure state and the line reached as well as the values, so a difference in where
// reading stopped shows up too.
struct readResult {
    counterLine values;
    bool failed;
    std::size_t line;
    bool operator==(const readResult&) const = default;
};

readResult oneByOne(const std::string& text) {
    textReader in(text);
    counterLine values;
    // Prefilled so that a counter never reached keeps its 7 and both ways of reading can be
    // compared in all five places.
    values.fill(7);
    for (std::uint16_t& value : values) {
        if (!in.readNumber(value)) break;
    }
    return {values, in.failed(), in.lineNumber()};
}

readResult atOnce(const std::string& text) {
    textReader in(text);
    counterLine values;
    values.fill(7);
    in.readNumbers(values);
    return {values, in.failed(), in.lineNumber()};
}

TEST(textReaderTest, ALineOfCountersReadsAsTheCountersOneByOne) {
    // 65535 is the largest value a counter can hold and 65536 the first beyond it. The others vary
    // leading zeros, signs, separators, line ends and the number of counters, both too few and too
    // many.
    const std::vector<std::string> texts = {
        "1 2 3 4 5",
        "1 2 3 4 5\r\n6",
        "15 9999 10000 65535 0 ",
        "65536 1 2 3 4 5",
        "1 2 65536 3 4 5 6 7",
        "00000000012 3 4 5 6 7 8",
        "12345 1 2 3 4 5 6",
        "1\r\n2\r\n3\n4\r5      ",
        "\t1  2\v3\f4 +5 6 7",
        "1 2 -3 4 5 6 7 8",
        "1 2 x 4 5 6 7 8",
        "1 2 3+ 4 5 6 7",
        "7",
        "1 2",
        "",
        "   ",
        "1 2 3 4",
        "9 8 7 6 5 4 3 2 1 0",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(atOnce(text), oneByOne(text));
    }
}

// A refused flag must leave the variable alone, so those cases expect the 7 it was given before.
struct flagCase {
    std::string text;
    bool read;
    std::int16_t value;
};

TEST(textReaderTest, AFlagIsZeroOrOneAndNothingElse) {
    const std::vector<flagCase> cases = {
        {"1 0\r\n", true, 1},     {"0 1\r\n", true, 0},  {" 1\r\nmore", true, 1},
        {"\r\n1 1\r\n", true, 1}, {"2 1\r\n", false, 7}, {"10 1\r\n", false, 7},
        {"01 1\r\n", true, 1},    {"+1 1\r\n", true, 1}, {"-1 1\r\n", false, 7},
        {"1", true, 1},           {"x 1\r\n", false, 7}, {"", false, 7},
    };
    // Each as it stands, and with the rest of a file after it.
    for (const flagCase& c : cases) {
        // The appended text also joins onto the last character: "1" becomes "1Adams", which still
        // reads as 1, while "10" is refused and not taken as a 1.
        for (const std::string& text : {c.text, c.text + "Adams\r\nBob\r\n"}) {
            SCOPED_TRACE(text);
            textReader in(text);
            std::int16_t value = 7;
            EXPECT_EQ(in.readFlag(value), c.read);
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace

// Reading a line of counters at once must read exactly what reading them one by one reads.
#include "data/text_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"

namespace {

constexpr std::size_t counters = 5;
using counterLine = std::array<std::uint16_t, counters>;

struct readResult {
    counterLine values;
    bool failed;
    std::size_t line;
    bool operator==(const readResult&) const = default;
};

readResult oneByOne(const std::string& text) {
    textReader in(text);
    counterLine values;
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
        for (const std::string& text : {c.text, c.text + "Adams\r\nBob\r\n"}) {
            SCOPED_TRACE(text);
            textReader in(text);
            std::int16_t value = 7;
            EXPECT_EQ(in.readFlag(value), c.read);
            EXPECT_EQ(value, c.value);
        }
    }
}

// A player's game record read the general way, call by call, as the records read before the
// usual form had a scan of its own.
struct generalRecord {
    std::string_view last;
    std::string_view first;
    std::int16_t active = 1;
    std::int16_t entered = 0;
    playerStats stats{};
};

generalRecord readGenerally(textReader& in) {
    generalRecord r;
    in.readLine(r.last, lastNameWidth);
    in.readLine(r.first, firstNameWidth);
    if (in.readFlag(r.active)) in.readFlag(r.entered);
    in.skipLine();
    in.readNumbers(r.stats);
    in.skipLine();
    return r;
}

// The scan of the usual form and the general reading give the same record and leave the
// reader in the same place, in the usual form and in every form near it; the next record
// after it reads the same too.
TEST(textReaderTest, AGameRecordReadsTheSameScannedOrReadGenerally) {
    const std::string counters = "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2";
    const std::string mixed = "4 12 5 10 6 4 3 2 5 3 4 1 2 1 0 9999";
    const std::string next = "Baker\r\nAl\r\n1 0\r\n" + counters + "\r\n";
    const std::vector<std::string> records = {
        "Adams\r\nBob\r\n1 1\r\n" + counters + "\r\n",
        "Adams\r\nBob\r\n1 1\r\n" + mixed + "\r\n",
        "Adams\nBob\n0 1\n" + mixed + "\n",
        "Adams\rBob\r1 1\r" + counters + "\r",
        "A name longer than its field\r\nFirstnamelong\r\n1 1\r\n" + counters + "\r\n",
        "\r\n\r\n1 1\r\n" + counters + "\r\n",                            // empty names
        "Adams\r\nBob\r\n1 1 junk\r\n" + counters + "\r\n",               // the rest dropped
        "Adams\r\nBob\r\n 1 1\r\n" + counters + "\r\n",                   // a blank before
        "Adams\r\nBob\r\n1\t1\r\n" + counters + "\r\n",                   // a tab between
        "Adams\r\nBob\r\n1 2\r\n" + counters + "\r\n",                    // not a flag
        "Adams\r\nBob\r\n1 10\r\n" + counters + "\r\n",                   // not a flag
        "Adams\r\nBob\r\n1 1\r\n" + counters + " 7 8\r\n",                // more counters
        "Adams\r\nBob\r\n1 1\r\n1 2 3\r\n4 5 6 7 8 9 1 2 3 4 5 6 7\r\n",  // two lines
        "Adams\r\nBob\r\n1 1\r\n1  3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\r\n",    // two blanks
        "Adams\r\nBob\r\n1 1\r\n1 3 2 +5 3 3 2 2 2 2 2 2 2 2 2 2\r\n",    // a sign
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 65535\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 65536\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 00007\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2\r\n",  // one short
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2",    // no line end
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 x\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 :\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 /\r\n",
        "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2 \r\n",  // a blank after
        "Adams\r\nBob\r\n1 1\r\n9 3 2 5 \x80 3 2 2 2 2 2 2 2 2 2 2\r\n",
        "Adams\r\nBob",
    };
    for (const std::string& record : records) {
        for (const std::string& text : {record, record + next}) {
            textReader scanned(text);
            textReader general(text);
            playerRecord read;
            read.read(scanned);
            const generalRecord expected = readGenerally(general);
            SCOPED_TRACE(text);
            EXPECT_EQ(read.name().lastName(), expected.last);
            EXPECT_EQ(read.name().firstName(), expected.first);
            EXPECT_EQ(read.name().active(), expected.active);
            EXPECT_EQ(read.name().dataEntered(), expected.entered);
            EXPECT_EQ(read.getStatRecord(), expected.stats);
            EXPECT_EQ(scanned.failed(), general.failed());
            EXPECT_EQ(scanned.lineNumber(), general.lineNumber());
            EXPECT_EQ(scanned.nothingMoreToRead(), general.nothingMoreToRead());
            playerRecord after;
            after.read(scanned);
            const generalRecord expectedAfter = readGenerally(general);
            EXPECT_EQ(after.name().lastName(), expectedAfter.last);
            EXPECT_EQ(after.getStatRecord(), expectedAfter.stats);
            EXPECT_EQ(scanned.failed(), general.failed());
        }
    }
}

}  // namespace

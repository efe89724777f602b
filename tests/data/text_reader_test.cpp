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

// readNumbersLine against readNumbers and skipLine, for a line of `N` counters: the same
// counters, the same failure and the same place after, the line alone and with more lines after
// it (where the line is read sixteen bytes at a time).
template <std::size_t N>
void expectLineReadsAsOneByOne(const std::string& line) {
    const std::string after = "Adams\r\nBob\r\n1 1\r\n1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\r\n";
    for (const std::string& text : {line, line + after, line + after + after}) {
        SCOPED_TRACE(text);
        textReader scanned(text);
        textReader general(text);
        std::array<std::uint16_t, N> fast;
        std::array<std::uint16_t, N> slow;
        fast.fill(7);
        slow.fill(7);
        EXPECT_EQ(scanned.readNumbersLine(fast), general.readNumbers(slow));
        general.skipLine();
        EXPECT_EQ(fast, slow);
        EXPECT_EQ(scanned.failed(), general.failed());
        EXPECT_EQ(scanned.lineNumber(), general.lineNumber());
        std::string_view next;
        std::string_view expected;
        EXPECT_EQ(scanned.readLine(next, 40), general.readLine(expected, 40));
        EXPECT_EQ(next, expected);
    }
}

TEST(textReaderTest, ALineOfCountersReadsInOnePassAsOneByOne) {
    const std::vector<std::string> sixteen = {
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\r\n",
        "12 3 45 6 7 89 1 2 3 4 5 6 7 8 9 10\r\n",
        "99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99\r\n",
        "10 20 30 40 50 60 70 80 90 11 12 13 14 15 16 17 18\r\n",  // one more
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2\r\n",                       // one short
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 100\r\n",                   // three digits
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2 \r\n",                    // a blank after
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2  \r\n",                   // two after
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\n",
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\r",
        " 1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\r\n",  // a blank before
        "1 3 2 5 3 3  2 2 2 2 2 2 2 2 2 2\r\n",  // two between
        "1 3 2 5 3 3\t2 2 2 2 2 2 2 2 2 2\r\n",
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2x\r\n",
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2\x80\r\n",
        "01 3 2 5 3 3 2 2 2 2 2 2 2 2 2 02\r\n",
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2\r\n2\r\n",  // the last on the next line
        "1 3 2 5 3 3 2 2 2 2 2 2 2 2 2 2 99 99 99 99 99 99 99 99 99 99 99 99 99\r\n",
    };
    for (const std::string& line : sixteen)
        expectLineReadsAsOneByOne<16>(line);
    // A score line has a blank after each counter; an opponent line and a date have none.
    for (const char* line :
         {"15 14 16 12 13 15 14 16 4 5 62 62 \r\n", "15 14 16 12 13 15 14 16 4 5 62 162 \r\n"})
        expectLineReadsAsOneByOne<12>(line);
    for (const char* line : {"12 4 40 19 12 8 9 20 15 14 3 5 4\r\n", "12 4 40\r\n"})
        expectLineReadsAsOneByOne<13>(line);
    for (const char* line : {"12 1 94\r\n", "1 5 2027\r\n", "12 1\r\n94\r\n"})
        expectLineReadsAsOneByOne<3>(line);
}

// A schedule item read the general way, call by call.
TEST(textReaderTest, AScheduleItemReadsTheSameScannedOrReadGenerally) {
    const std::vector<std::string> items = {
        "12 1 94\r\nOpponent 0\r\n1 0\r\n",
        "1 5 27\r\nA very long opponent name beyond its field\r\n0 2\r\n",
        "1 5 27\nCentral\n0 1\n",
        "12 1\r\n94\r\nCentral\r\n1 0\r\n",
        "12 1 94 junk\r\nCentral\r\n1 0 junk\r\n",
        "12 1 94\r\nCentral\r\n2 0\r\n",
        "12 1 94\r\nCentral\r\n1 70000\r\n",
        "12 1 -94\r\nCentral\r\n1 0\r\n",
        "12 1 94\r\n\r\n1 0\r\n",
        "12 1 94\r\nCentral",
    };
    const std::string after = "15 14 16 12 13 15 14 16 4 5 62 62 \r\n";
    for (const std::string& item : items) {
        for (const std::string& text : {item, item + after, item + after + after}) {
            SCOPED_TRACE(text);
            textReader scanned(text);
            scheduleItem read;
            read.read(scanned);
            textReader general(text);
            std::int16_t month = 1, day = 1, year = 1, home = 1;
            std::uint16_t gameType = gtNonconference;
            std::string_view opponent;
            if (general.readNumber(month) && general.readNumber(day)) general.readNumber(year);
            general.skipLine();
            general.readLine(opponent, opponentWidth);
            if (general.readFlag(home)) general.readNumber(gameType);
            general.skipLine();
            EXPECT_EQ(read.month(), month);
            EXPECT_EQ(read.day(), day);
            EXPECT_EQ(read.year(), year);
            EXPECT_EQ(read.opponent(), opponent);
            EXPECT_EQ(read.home(), home == 1);
            EXPECT_EQ(read.gameType(), gameType);
            EXPECT_EQ(scanned.failed(), general.failed());
            EXPECT_EQ(scanned.lineNumber(), general.lineNumber());
        }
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
        "Adams\r\nBob\r\n1 1\r\n12 3 45 6 7 89 1 2 3 4 5 6 7 8 9 10\r\n",
        "Adams\r\nBob\r\n1 1\r\n12 3 45 6 7 89 1 2 3 4 5 6 7 8 9 100\r\n",
        "Adams\r\nBob\r\n1 1\r\n" + counters + "\n",
        "Adams\r\nBob\r\n1 1\n" + counters + "\r\n",
        "Adams\r\nBob\r1 1\r\n" + counters + "\r\n",
        "Adams\r\nBob \nX\r\n1 1\r\n" + counters + "\r\n",
        "Adams\nBob\r\n1 1\r\n" + counters + "\r\n1 1\r\n",
        "Adams\r\nBob\r\n1 1\r\n" + counters + "\r\r\n",
        "Adams\r\nBob\r\n1 1\r\n" + counters + "\r",
        "Adams\r\nBob\r\n0 0\r\n" + counters + "\r\n",
        "Adams\r\nBob\r\n1 \x31\r\n" + counters + "\r\n",
        "Adams\r\nBob\r\n1\r\n" + counters + "\r\n",
        "Adams\r\nBob\r\n1 1 \r\n" + counters + "\r\n",
        "A\tname\r\nBob\r\n1 1\r\n" + counters + "\r\n",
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
    // Alone, and with one or two records after it (where it is read sixteen bytes at a time).
    for (const std::string& record : records) {
        for (const std::string& text : {record, record + next, record + next + next}) {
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

/*
 * Pins down the text form and the in-memory rules of the records that team and game files are made
 * of: names, schedule items, counters and the sorted lists that hold them. Records write
 * themselves to a string with CR LF line ends and are read back through a textReader, so most
 * tests compare exact bytes first and then the fields that return. The rest fix the order of
 * names, the dates accepted, the display texts and the fixed-width fields that the names rest on.
 * No test here touches the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records.h"
#include "data/text_reader.h"
#include "data_test_support.h"

namespace {

// Record needs a default constructor and a read(textReader&). The reader's failure state is not
// looked at, so damaged text comes back as a partly filled record; a test about damage has to keep
// its own reader and ask failed().
template <typename Record>
Record readBack(const std::string& text) {
    textReader in(text);
    Record record;
    record.read(in);
    return record;
}

TEST(playerNameTest, JonesMikeWithStatisticsIsThreeLines) {
    playerName jones("Jones", "Mike");
    jones.setDataEntered(1);
    std::string out;
    jones.write(out);
    // The third line holds the active flag, which starts as 1, and then the data-entered flag.
    EXPECT_EQ(out, "Jones\r\nMike\r\n1 1\r\n");

    playerName back = readBack<playerName>(out);
    EXPECT_EQ(back.lastName(), "Jones");
    EXPECT_EQ(back.firstName(), "Mike");
    EXPECT_EQ(back.fullName(), "Jones, Mike");
    EXPECT_EQ(back.active(), 1);
    EXPECT_EQ(back.dataEntered(), 1);
}

TEST(playerNameTest, EmptyFirstNameWritesAnEmptyLineAndKeepsTheComma) {
    playerName jones("Jones", "");
    EXPECT_EQ(jones.fullName(), "Jones, ");
    std::string out;
    jones.write(out);
    // An empty first name still takes its line. Without it the reader would take the flags "1 0"
    // for the first name and every later line would be off by one.
    EXPECT_EQ(out, "Jones\r\n\r\n1 0\r\n");
    EXPECT_EQ(readBack<playerName>(out).fullName(), "Jones, ");
}

TEST(playerNameTest, LongestNamesMakeA32CharacterDisplayNameThatSplitsBack) {
    const std::string last(20, 'L');
    const std::string first(10, 'F');
    // Both parts are given two characters too many and are cut on construction, to 20 and 10. With
    // the ", " between them the display name has 32.
    playerName name(last + "xx", first + "yy");
    EXPECT_EQ(name.lastName(), last);
    EXPECT_EQ(name.firstName(), first);
    EXPECT_EQ(name.fullName().size(), 32u);
    EXPECT_EQ(seasonRecord(name).name(), name.fullName());
    std::string splitLast, splitFirst;
    stringToName(name.fullName(), splitLast, splitFirst);
    EXPECT_EQ(splitLast, last);
    EXPECT_EQ(splitFirst, first);
}

TEST(playerNameTest, ReaderTakesLineFeedsAndCutsOverlongLinesAtTheirField) {
    // The characters cut from a long line are skipped up to its line end. Otherwise the last five
    // A would be read as the first name.
    playerName name =
        readBack<playerName>(std::string(25, 'A') + "\n" + std::string(14, 'B') + "\n0 1\n");
    EXPECT_EQ(name.lastName(), std::string(20, 'A'));
    EXPECT_EQ(name.firstName(), std::string(10, 'B'));
    EXPECT_EQ(name.active(), 0);
    EXPECT_EQ(name.dataEntered(), 1);
}

// The sign tells where the argument stands relative to the object, the reverse of
// std::string::compare: Adams sorts before Jones, so jones.compare(Adams) is negative. Case
// counts, as 'J' is 0x4A and 'j' is 0x6A, so "jones" comes after "Jones".
TEST(playerNameTest, CompareOrdersByLastThenFirstNameByteByByte) {
    playerName jones("Jones", "Mike");
    EXPECT_EQ(jones.compare(playerName("Jones", "Mike")), 0);
    EXPECT_LT(jones.compare(playerName("Adams", "Zed")), 0);
    EXPECT_GT(jones.compare(playerName("jones", "Mike")), 0);
    EXPECT_LT(jones.compare(playerName("Jones", "Al")), 0);
    EXPECT_EQ(jones.compareS("Jones, Mike"), 0);
    EXPECT_NE(jones.compareS("jones, mike"), 0);
}

// compareS takes a whole display name, and its sign is that of the text against the name, as in
// compare. The first two names differ in their parts but share the display name "Smith, Jr, Bob",
// and the texts end or differ before, in and after the ", " that joins the parts.
TEST(playerNameTest, CompareSOrdersTextsAsTheBuiltDisplayNameDoes) {
    const playerName names[] = {
        {"Smith, Jr", "Bob"}, {"Smith", "Jr, Bob"}, {"Lead", " Space"},
        {"Jones", ""},        {"Zo\xC3\xAB", "Al"}, {std::string(20, 'L'), std::string(10, 'F')},
    };
    const std::string texts[] = {
        "Smith, Jr, Bob",
        "Smith, Jr, Bo",
        "Smith, Jr, Bobby",
        "Smith, Jr",
        "Smith,",
        "Lead,  Space",
        "Lead, Space",
        "Lead, ",
        "Lead",
        "",
        "Jones, ",
        "Jones,",
        "Jones, A",
        "Zo\xC3\xAB, Al",
        "Zoe, Al",
        "Zo\xC3",
        std::string(20, 'L') + ", " + std::string(10, 'F'),
        std::string(20, 'L') + ", " + std::string(11, 'F'),
    };
    // Only the sign of a comparison has a meaning, so the two results are reduced to -1, 0 or 1
    // before they are compared.
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const playerName& name : names) {
        for (const std::string& text : texts) {
            EXPECT_EQ(sign(name.compareS(text)), sign(text.compare(name.fullName())))
                << '"' << text << "\" against \"" << name.fullName() << '"';
        }
    }
}

TEST(playerNameTest, NamesOfTheFullWidthsAndBlanksGoThroughAFileByteForByte) {
    const std::string text = " Lead,  \r\n Space \r\n0 0\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n" +
                             std::string(20, 'L') + "\r\n" + std::string(10, 'F') +
                             "\r\n1 1\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\r\n";
    textReader in(text);
    playerRecordList list;
    list.read(in);
    ASSERT_EQ(list.size(), 2u);
    // Blanks and commas inside a part are kept: " Lead,  " and " Space " are joined by ", " with
    // nothing trimmed.
    EXPECT_EQ(list[0].name().fullName(), " Lead,  ,  Space ");
    EXPECT_EQ(list[1].name().fullName(), std::string(20, 'L') + ", " + std::string(10, 'F'));
    std::string out;
    list.write(out);
    EXPECT_EQ(out, text);
}

TEST(stringToNameTest, SplitsAtTheFirstComma) {
    struct splitCase {
        std::string fullName, last, first;
    };
    // The blanks and commas that follow the first comma are skipped, so "O'Neil,, ,Pat" gives Pat.
    // The last name takes at most 21 characters and the first name 11, one more than a playerName
    // stores. With no comma the surplus moves on: 25 x give 21 and then 4. A last name that itself
    // has a comma does not come back whole.
    const splitCase cases[] = {
        {"Jones, Mike", "Jones", "Mike"},
        {"Jones, ", "Jones", ""},
        {"Jones", "Jones", ""},
        {"Smith, Jr., Bob", "Smith", "Jr., Bob"},
        {"O'Neil,, ,Pat", "O'Neil", "Pat"},
        {std::string(25, 'x'), std::string(21, 'x'), "xxxx"},
        {"Lee, " + std::string(15, 'f'), "Lee", std::string(11, 'f')},
    };
    for (const auto& c : cases) {
        std::string last, first;
        stringToName(c.fullName, last, first);
        EXPECT_EQ(last, c.last) << c.fullName;
        EXPECT_EQ(first, c.first) << c.fullName;
    }
}

TEST(validDateTest, AcceptsTheDatesOfTheCalendarAndTheLeapDays) {
    struct dateCase {
        const char* text;
        bool valid;
        int month, day, year;
    };
    // A run of slashes counts as one separator, and what follows a slash after the year is
    // ignored, so "1/5/95/77" passes while "1/5/95xyz" does not. At most 11 characters are read:
    // "01/018/2005" just fits, but "0001/001/2005" would be cut to the year 20 and is refused. The
    // year handed back is its last two digits, so 2026 gives 26. Leap days follow the full year:
    // 00 means 2000, which has one, and 69 means 1969, which has none.
    const dateCase cases[] = {
        {"2/29/96", true, 2, 29, 96},
        {"2/29/00", true, 2, 29, 0},
        {"2/29/95", false, 0, 0, 0},
        {"12/31/99", true, 12, 31, 99},
        {"13/1/95", false, 0, 0, 0},
        {"1/32/95", false, 0, 0, 0},
        {"1/5/100", false, 0, 0, 0},
        {"1/5", false, 0, 0, 0},
        {"01/05/95", true, 1, 5, 95},
        {"1/5/5", true, 1, 5, 5},
        {" 1/5/95", false, 0, 0, 0},
        {"1/-5/95", false, 0, 0, 0},
        {"0/5/95", false, 0, 0, 0},
        {"1/0/95", false, 0, 0, 0},
        {"4/31/95", false, 0, 0, 0},
        {"2/28/95", true, 2, 28, 95},
        {"//1//5//95", true, 1, 5, 95},
        {"1/5/95/77", true, 1, 5, 95},
        {"1/5/", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"1a/5/95", false, 0, 0, 0},
        {"99999999999", false, 0, 0, 0},
        {"1/5/95xyz", false, 0, 0, 0},
        {"1/5/9512345678", false, 0, 0, 0},
        {"1/5/95/////x", true, 1, 5, 95},
        // The POSIX window: two digits 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to 2068.
        {"12/31/68", true, 12, 31, 68},
        {"1/1/69", true, 1, 1, 69},
        {"1/1/00", true, 1, 1, 0},
        {"12/31/99", true, 12, 31, 99},
        {"2/29/68", true, 2, 29, 68},
        {"2/29/72", true, 2, 29, 72},
        {"2/29/69", false, 0, 0, 0},
        {"2/29/01", false, 0, 0, 0},
        // Four-digit years inside the window keep their last two digits.
        {"11/18/2026", true, 11, 18, 26},
        {"1/1/1969", true, 1, 1, 69},
        {"12/31/2068", true, 12, 31, 68},
        {"12/31/1999", true, 12, 31, 99},
        {"1/1/2000", true, 1, 1, 0},
        {"2/29/2000", true, 2, 29, 0},
        {"2/29/2068", true, 2, 29, 68},
        {"2/29/1996", true, 2, 29, 96},
        {"2/29/2001", false, 0, 0, 0},
        {"01/05/1995", true, 1, 5, 95},
        // Years outside the window are refused rather than stored as another year.
        {"12/31/1968", false, 0, 0, 0},
        {"1/1/2069", false, 0, 0, 0},
        {"11/18/1926", false, 0, 0, 0},
        {"2/29/1900", false, 0, 0, 0},
        {"1/1/9999", false, 0, 0, 0},
        {"1/1/200", false, 0, 0, 0},
        // A year that runs past the 11 characters read would come out cut.
        {"0001/001/2005", false, 0, 0, 0},
        {"000001/1/2026", false, 0, 0, 0},
        {"011/018/2005", false, 0, 0, 0},
        {"01/018/2005", true, 1, 18, 5},
    };
    for (const auto& c : cases) {
        // No valid date holds -1, so an output that was left alone can be told from one that was
        // set.
        int month = -1, day = -1, year = -1;
        bool valid = validDate(c.text, month, day, year);
        EXPECT_EQ(valid, c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(month, c.month) << c.text;
            EXPECT_EQ(day, c.day) << c.text;
            EXPECT_EQ(year, c.year) << c.text;
        } else {
            // A refused date does not write to month, so a caller's earlier value stays in it.
            EXPECT_EQ(month, -1) << c.text;
        }
    }
}

TEST(scheduleItemTest, AwayTournamentGameOnFebruary14IsThreeLines) {
    scheduleItem game(2, 14, 95, "Central", false, gtTournament);
    std::string out;
    game.write(out);
    EXPECT_EQ(out, "2 14 95\r\nCentral\r\n0 2\r\n");

    scheduleItem back = readBack<scheduleItem>(out);
    EXPECT_EQ(back.month(), 2);
    EXPECT_EQ(back.day(), 14);
    EXPECT_EQ(back.year(), 95);
    EXPECT_EQ(back.opponent(), "Central");
    EXPECT_FALSE(back.home());
    EXPECT_EQ(back.gameType(), gtTournament);
}

TEST(scheduleItemTest, DefaultsAndParsedDates) {
    scheduleItem item;
    EXPECT_EQ(item.getDateStr(), "1/1/1");
    EXPECT_EQ(item.opponent(), "");
    EXPECT_TRUE(item.home());
    EXPECT_EQ(item.gameType(), gtNonconference);
    // February 30 is refused, so the item keeps its default date instead of a date near it.
    EXPECT_EQ(scheduleItem("2/30/95", "X", true, gtConference).getDateStr(), "1/1/1");
    EXPECT_EQ(scheduleItem("12/25/3", "X", true, gtConference).getDateStr(), "12/25/3");
    EXPECT_EQ(scheduleItem(1, 5, 95, std::string(40, 'o'), true, 0).opponent().size(), 30u);
}

TEST(scheduleItemTest, LocationIsAFlag) {
    EXPECT_TRUE(readBack<scheduleItem>("1 5 95\nA\n1 0\n").home());
    EXPECT_FALSE(readBack<scheduleItem>("1 5 95\nA\n0 0\n").home());
    // Any other number is a damaged file: the reader stops there.
    const std::string damaged = "1 5 95\nA\n5 0\n";
    // The reader is kept here because the test asks it where it stopped. Lines count from 1 and
    // the count stays on the line with the bad number, the third.
    textReader in(damaged);
    scheduleItem item;
    item.read(in);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.lineNumber(), 3u);
}

TEST(scheduleItemTest, DisplayStrings) {
    struct displayCase {
        scheduleItem item;
        std::string text;
    };
    const displayCase cases[] = {
        {{1, 5, 95, "Central", true, 0}, "Jan  5  Central" + std::string(25, ' ') + " HOME"},
        {{2, 14, 95, "Central", false, 2}, "Feb 14  Central" + std::string(25, ' ') + " AWAY"},
        {{12, 31, 99, "C", true, 0}, "Dec 31  C" + std::string(30, ' ') + " HOME"},
        {{3, 1, 0, "", false, 0}, "Mar  1  " + std::string(30, ' ') + " AWAY"},
        {{6, 9, 4, std::string(30, 'W'), true, 1}, "Jun  9  " + std::string(30, 'W') + "   HOME"},
        {{13, 1, 95, "Bad", true, 1}, "???  1  Bad" + std::string(29, ' ') + " HOME"},
        {{1, -12345, 95, std::string(30, 'W'), true, 0},
         "Jan-12345  " + std::string(30, 'W') + " HOM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item.getDateOpntStr(), c.text);
    // The limit of 30 blanks shows with very short opponents: "C" ends at column 9, gets 30 blanks
    // instead of 31, and the text has 44 characters. "Ab" needs exactly 30 and reaches 45.
    EXPECT_EQ(scheduleItem(12, 31, 99, "C", true, 0).getDateOpntStr().size(), 44u);
    EXPECT_EQ(scheduleItem(5, 5, 5, "Ab", true, 0).getDateOpntStr().size(), 45u);
}

TEST(scheduleItemTest, LongDates) {
    struct longDateCase {
        int month, day, year;
        std::string text;
    };
    // Years 69 to 99 are shown as 19xx and 0 to 68 as 20xx, the same window that validDate uses. A
    // year above 99 is shown as it is, so 150 stays 150.
    const longDateCase cases[] = {
        {1, 5, 95, "January 5, 1995"},     {3, 12, 4, "March 12, 2004"},
        {7, 4, 0, "July 4, 2000"},         {9, 30, 19, "September 30, 2019"},
        {12, 25, 20, "December 25, 2020"}, {2, 1, 10, "February 1, 2010"},
        {11, 18, 26, "November 18, 2026"}, {12, 31, 68, "December 31, 2068"},
        {1, 1, 69, "January 1, 1969"},     {12, 31, 99, "December 31, 1999"},
        {2, 29, 0, "February 29, 2000"},   {2, 29, 68, "February 29, 2068"},
        {1, 1, 1, "January 1, 2001"},      {1, 1, 150, "January 1, 150"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scheduleItem(c.month, c.day, c.year, "X", true, 0).getLDateStr(), c.text);
    }
}

TEST(playerRecordTest, SetStatRecordMarksDataEnteredOnlyForNonzeroCounters) {
    // The flags are set to the opposite of what a new game record has, which shows that the record
    // takes the name but starts its flags afresh: active, with no data entered.
    playerName carrying("Adams", "Bob");
    carrying.setActive(0);
    carrying.setDataEntered(1);
    playerRecord record(carrying);
    EXPECT_EQ(record.name().active(), 1);
    EXPECT_EQ(record.name().dataEntered(), 0);
    EXPECT_FALSE(record.played());

    record.setStatRecord(playerStats{});
    EXPECT_EQ(record.name().dataEntered(), 0);
    playerStats stats{};
    stats[playerStat::steals] = 2;
    record.setStatRecord(stats);
    EXPECT_EQ(record.name().dataEntered(), 1);
    EXPECT_TRUE(record.played());
    // The mark only goes one way. Setting all counters back to zero leaves data entered at 1, so a
    // player with entered zeros differs from one never entered.
    record.setStatRecord(playerStats{});
    EXPECT_EQ(record.name().dataEntered(), 1);
}

TEST(playerRecordTest, FourLinesRoundTrip) {
    playerRecord record(playerName("Adams", "Bob"));
    playerStats stats{};
    // Each counter gets a different value, so two that changed places in the file would show. The
    // last, pointsAgainst, then gets 65535, the largest value its 16 bits hold.
    for (std::size_t i = 0; i < stats.size(); ++i)
        stats[i] = static_cast<std::uint16_t>(i * 3);
    stats[playerStat::pointsAgainst] = 65535;
    record.setStatRecord(stats);
    std::string out;
    record.write(out);
    EXPECT_EQ(out, "Adams\r\nBob\r\n1 1\r\n0 3 6 9 12 15 18 21 24 27 30 33 36 39 42 65535\r\n");
    EXPECT_EQ(readBack<playerRecord>(out).getStatRecord(), stats);
}

TEST(opntRecordTest, TotalPointsAndDataEntered) {
    opntRecord rec;
    EXPECT_FALSE(rec.dataEntered());
    opntStats stats{};
    stats[opntStat::threePtMade] = 3;
    stats[opntStat::twoPtMade] = 10;
    stats[opntStat::freeThrowMade] = 5;
    rec.setOpntRecord(stats);
    // 3 three-pointers, 10 two-pointers and 5 free throws make 9 + 20 + 5 = 34.
    EXPECT_EQ(rec.getTotalPts(), 34);
    EXPECT_TRUE(rec.dataEntered());
    std::string out;
    rec.write(out);
    EXPECT_EQ(out, "0 3 0 10 0 5 0 0 0 0 0 0 0\r\n");
}

TEST(seasonRecordTest, IncStatRecCountsGamesAndWraps) {
    seasonRecord season(playerName("Jones", "Mike"));
    playerStats game{};
    game[playerStat::quartersPlayed] = 4;
    // Two games of 40000 fouls pass the 16-bit range. The sum wraps around; it is neither held at
    // the maximum nor refused.
    game[playerStat::fouls] = 40000;
    season.incStatRec(game);
    season.incStatRec(game);
    EXPECT_EQ(season.games(), 2);
    EXPECT_EQ(season.getStatRec()[playerStat::quartersPlayed], 8);
    EXPECT_EQ(season.getStatRec()[playerStat::fouls], 14464);  // 80000 - 65536
}

TEST(playerListTest, SortedByteWiseWithoutDuplicates) {
    playerList list;
    EXPECT_TRUE(list.insert(playerName("Jones", "Mike")));
    EXPECT_TRUE(list.insert(playerName("jones", "Al")));
    EXPECT_TRUE(list.insert(playerName("Jones", "")));
    EXPECT_TRUE(list.insert(playerName("Jone", "Zed")));
    EXPECT_TRUE(list.insert(playerName("Adams", "Bob")));
    // A name already in the list is turned down with false, and the list stays as it was.
    EXPECT_FALSE(list.insert(playerName("Jones", "Mike")));
    std::vector<std::string> order;
    for (const auto& name : list)
        order.push_back(name.fullName());
    // The last name decides first, and a shorter name goes before a longer one that begins with
    // it: "Jone" before "Jones", and the empty first name before "Mike". Lower case sorts after
    // upper case, so "jones" is last.
    EXPECT_EQ(order, (std::vector<std::string>{"Adams, Bob", "Jone, Zed", "Jones, ", "Jones, Mike",
                                               "jones, Al"}));
}

TEST(playerListTest, ReadsToTheEndWithoutACount) {
    textReader in("Adams\r\nBob\r\n1 1\r\nBaker\r\n\r\n1 0\r\n");
    playerList list;
    // This entry must be gone after the read: reading replaces the list and does not add to it.
    list.insert(playerName("Old", "Entry"));
    list.read(in);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].fullName(), "Adams, Bob");
    EXPECT_EQ(list[1].fullName(), "Baker, ");
    EXPECT_EQ(list[1].dataEntered(), 0);
}

TEST(playerRecordListTest, FindPlayerRecComparesTheDisplayNameExactly) {
    playerRecordList list;
    list.insert(playerRecord(playerName("Jones", "Mike")));
    EXPECT_NE(list.findPlayerRec("Jones, Mike"), nullptr);
    EXPECT_EQ(list.findPlayerRec("jones, mike"), nullptr);
    // A single blank at the end is enough for no match, so callers must pass the display name
    // exactly as fullName() builds it.
    EXPECT_EQ(list.findPlayerRec("Jones, Mike "), nullptr);
}

TEST(playerListTest, FindByFullNameTakesTheFirstEntryWhoseDisplayNameMatches) {
    playerList list;
    // Both Smith entries have the display name "Smith, Jr, Bob". The list is sorted by last name
    // and "Smith" goes before "Smith, Jr", so the entry inserted second is the one found. A caller
    // cannot reach the other one by its display name.
    list.insert(playerName("Smith, Jr", "Bob"));
    list.insert(playerName("Smith", "Jr, Bob"));
    list.insert(playerName("Lead", " Space"));
    const playerName* smith = list.findByFullName("Smith, Jr, Bob");
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->lastName(), "Smith");
    ASSERT_NE(list.findByFullName("Lead,  Space"), nullptr);
    EXPECT_EQ(list.findByFullName("Lead, Space"), nullptr);
    EXPECT_EQ(list.findByFullName("Smith, Jr"), nullptr);
}

TEST(playerRecordListTest, ReadDropsRecordsWithoutALastNameAndDuplicates) {
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    // The second record has an empty last name, with "Ghost" as its first name. It is dropped, yet
    // its four lines are used up, so the record after it is still read from its first line.
    const std::string text = "Adams\r\nBob\r\n1 0\r\n" + zeros + "\r\nGhost\r\n1 0\r\n" + zeros +
                             "Adams\r\nBob\r\n1 1\r\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
    textReader in(text);
    playerRecordList list;
    list.read(in);
    ASSERT_EQ(list.size(), 1u);
    // Of two records with the same name the first one in the file stays. The second Adams has
    // counters of 1 and would have counted as played.
    EXPECT_FALSE(list[0].played());
}

// A game's records read as the program writes them (CR LF, read in one run) make the same
// list as the same records with LF line ends (read one by one): in order, out of order, with
// names twice, without a last name, with a damaged record among them and blank lines after.
TEST(playerRecordListTest, RecordsInTheUsualFormMakeTheListTheyMakeOneByOne) {
    auto record = [](std::string_view last, std::string_view flags, std::string_view counters) {
        return std::string(last) + "\r\nPat\r\n" + std::string(flags) + "\r\n" +
               std::string(counters) + "\r\n";
    };
    const std::string ones = "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const std::string mixed = "2 5 2 12 7 4 3 3 4 1 3 1 3 1 1 2";
    const std::vector<std::string> texts = {
        record("Adams", "1 1", ones) + record("Baker", "1 0", mixed) + record("Cole", "0 1", ones),
        record("Cole", "1 1", ones) + record("Adams", "1 0", mixed) + record("Baker", "1 1", ones),
        record("Adams", "1 1", ones) + record("Adams", "1 0", mixed) + record("Baker", "1 1", ones),
        record("Adams", "1 1", ones) + record("", "1 0", mixed) + record("Baker", "1 1", ones),
        record("Adams", "1 1", ones) + record("Baker", "2 0", mixed) + record("Cole", "1 1", ones),
        record("Adams", "1 1", ones) + record("Baker", "1 0", "1 2 3") +
            record("Cole", "1 1", ones),
        record("Adams", "1 1", ones) + record("Baker", "1 0", mixed) + "\r\n\r\n  \r\n",
        record("Adams", "1 1", ones) + "Baker\r\nPat\r\n",
    };
    for (const std::string& text : texts) {
        std::string lineFeeds = text;
        // Taking out the CR changes only the line ends, so both readers see the same records and
        // the difference lies in the way they are read.
        std::erase(lineFeeds, '\r');
        SCOPED_TRACE(text);
        textReader usual(text);
        textReader oneByOne(lineFeeds);
        playerRecordList read;
        playerRecordList expected;
        read.read(usual);
        expected.read(oneByOne);
        // This has to stop the test on a difference, because the loop below uses the size of one
        // list to index both.
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].name().lastName(), expected[i].name().lastName());
            EXPECT_EQ(read[i].name().active(), expected[i].name().active());
            EXPECT_EQ(read[i].name().dataEntered(), expected[i].name().dataEntered());
            EXPECT_EQ(read[i].getStatRecord(), expected[i].getStatRecord());
        }
        // The readers must also end in the same state, failure and line number included, so that
        // damage is placed at the same line whichever way the records were read.
        EXPECT_EQ(usual.failed(), oneByOne.failed());
        EXPECT_EQ(usual.readWhole(), oneByOne.readWhole());
        EXPECT_EQ(usual.lineNumber(), oneByOne.lineNumber());
    }
}

// A fixed field orders as its text does, byte by byte as unsigned bytes, at every length
// around its words' edges, with bytes above 0x7F and zero bytes inside; a field filled from a
// line with room after it holds the same as one assigned.
TEST(fixedFieldTest, ComparesAsItsTextAndFillsTheSameEitherWay) {
    const std::vector<std::string> texts = {
        "",
        "A",
        "Adams",
        "Adamson",
        "Adams\xE9",
        "Adams\x7F",
        "Adams\x80",
        "Jones",
        "Jones2",
        "Jonesy",
        "Smithson",
        "Smithsonian",
        "12345678",
        "123456789",
        "1234567890123456",
        "12345678901234567",
        "The longest name of all",
        std::string("Ab\0", 3),
        std::string("Ab\0\0", 4),
        "Ab",
    };
    // The second argument of assignWithin is the end of the whole text, beyond the line itself.
    // The x after the line are there to be noticed: one that got into the field would make it
    // differ from the assigned one.
    const std::string after(32, 'x');  // the rest of the file's text after the line
    for (const std::string& a : texts) {
        fixedField<lastNameWidth> fa;
        fa.assign(a);
        const std::string line = a + after;
        fixedField<lastNameWidth> within;
        within.assignWithin(std::string_view(line).substr(0, a.size()), line.data() + line.size());
        EXPECT_EQ(within.view(), fa.view()) << a;
        // The views alone do not settle it, since compare works on the field's words and could
        // still see bytes left behind the text.
        EXPECT_EQ(within.compare(fa), 0) << a;
        for (const std::string& b : texts) {
            fixedField<lastNameWidth> fb;
            fb.assign(b);
            // The expected order comes from the stored texts and not from a and b, because a text
            // longer than the field, such as "The longest name of all" with 23 characters, has
            // been cut. Zero bytes count as part of the text, so "Ab" goes before "Ab" with one
            // zero byte, and that before the one with two.
            const int expected = fa.view().compare(fb.view());
            const int got = fa.compare(fb);
            EXPECT_EQ(got < 0, expected < 0) << a << " / " << b;
            EXPECT_EQ(got == 0, expected == 0) << a << " / " << b;
        }
    }
}

}  // namespace

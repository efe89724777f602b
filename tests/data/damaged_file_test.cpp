// A file that cannot be read to its end is told once, and its original bytes are kept beside
// it before it is rewritten; byte-order marks and CR-only line ends read whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/damaged_files.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

using namespace std::string_literals;

// The data layer remembers which files it has already reported, beyond the life of a single test.
// That memory is cleared first, so that each test sees the first report of its files.
class damagedFileTest : public dataTest {
  protected:
    void SetUp() override {
        dataTest::SetUp();
        forgetDamagedFiles();
    }
};

const std::string adams = "Wildcats\r\nAdams\r\nBob\r\n1 1\r\n";

struct teamCase {
    const char* kind;
    // A std::string and not a char pointer, because some cases hold NUL bytes that would end a C
    // string.
    std::string bytes;
    std::string told;                 // what is wrong with it; empty: the file reads whole
    std::vector<std::string> roster;  // the entries read whole: where reading stopped is none
};

// The line given is the one where reading stopped, counted from 1, and not the last good one.
std::string stoppedAt(int line) {
    return "it could be read only up to line " + std::to_string(line) + ".";
}

const teamCase teamCases[] = {
    {"bad number",
     adams + "Baker\r\nAl\r\nx 0\r\nClark\r\nCy\r\n1 0\r\n",
     stoppedAt(7),
     {"Adams, Bob"}},
    {"number out of range", adams + "Baker\r\nAl\r\n1 70000\r\n", stoppedAt(7), {"Adams, Bob"}},
    {"bad flag",
     adams + "Baker\r\nAl\r\n2 0\r\nClark\r\nCy\r\n1 0\r\n",
     stoppedAt(7),
     {"Adams, Bob"}},
    {"junk", adams + "\x01\x02junk", stoppedAt(5), {"Adams, Bob"}},
    {"a half-read record", adams + "@@junk@@\r\nAnderson\r\n", stoppedAt(7), {"Adams, Bob"}},
    {"half line", "Wildcats\r\nAdams\r\nBob\r\n1", stoppedAt(4), {}},
    {"NUL bytes in a name",
     adams + "Br\0\0\0ooks\r\nAl\r\n1 0\r\n"s,
     "line 5 holds NUL bytes, which were left out.",
     {"Adams, Bob", "Brooks, Al"}},
    {"NUL bytes in the team name",
     "Wild\0cats\r\n"s + "Adams\r\nBob\r\n1 1\r\n",
     "line 1 holds NUL bytes, which were left out.",
     {"Adams, Bob"}},
    {"byte-order mark", "\xEF\xBB\xBF" + adams, "", {"Adams, Bob"}},
    {"CR-only line ends",
     "Wildcats\rAdams\rBob\r1 1\rBaker\rAl\r1 0\r",
     "",
     {"Adams, Bob", "Baker, Al"}},
    {"LF line ends and a blank line at the end",
     "Wildcats\nAdams\nBob\n1 1\n\n",
     "",
     {"Adams, Bob"}},
};

std::vector<std::string> rosterOf(const teamFile& team) {
    std::vector<std::string> names;
    for (const auto& entry : team.roster())
        names.push_back(entry.fullName());
    return names;
}

TEST_F(damagedFileTest, EachKindIsReadToldKeptAndNeverCutShortByTheNextRewrite) {
    for (const auto& c : teamCases) {
        SCOPED_TRACE(c.kind);
        // All rounds use the same file name, so the memory of reported files, the messages and the
        // kept copy of the round before must go. Otherwise a damaged file would go unreported, or
        // its copy would get another name.
        forgetDamagedFiles();
        messages.clear();
        std::filesystem::remove("TEAM001.CBT.damaged");
        writeBytes("TEAM001.CBT", c.bytes);

        teamFile team;
        // A damaged file still opens; the damage is told through a message and not through the
        // result.
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(team.teamName(), "Wildcats");
        EXPECT_EQ(rosterOf(team), c.roster);
        const bool damaged = !c.told.empty();
        if (!damaged) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].first, notifyKind::warning);
            EXPECT_NE(messages[0].second.find("TEAM001.CBT is damaged: " + c.told),
                      std::string::npos)
                << messages[0].second;
            EXPECT_NE(messages[0].second.find("kept as TEAM001.CBT.damaged"), std::string::npos);
        }
        // Opened again: told once only.
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(messages.size(), damaged ? 1u : 0u);

        // Adding a player rewrites the file, and only now must the kept copy appear.
        ASSERT_EQ(team.addPlayer(playerName("Zed", "Zack")), writeResult::written);
        EXPECT_EQ(fileBytes("TEAM001.CBT.damaged"), damaged ? c.bytes : "");
        // The comparison of bytes expects an empty string when there is no copy, which an empty
        // copy would also give; this line tells the two apart.
        EXPECT_EQ(std::filesystem::exists("TEAM001.CBT.damaged"), damaged);

        // The rewritten file is whole: it holds all that was read, and reads without a word.
        std::vector<std::string> expected = c.roster;
        // Zed comes after the other names both by alphabet and by time of adding, so the end is
        // his place in either order.
        expected.push_back("Zed, Zack");
        teamFile again;
        ASSERT_TRUE(again.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(rosterOf(again), expected);
        EXPECT_EQ(messages.size(), damaged ? 1u : 0u);
        EXPECT_EQ(again.teamName(), "Wildcats");
        // After the rewrite the file must no longer count as damaged, or a later rewrite could
        // keep a copy of good contents.
        EXPECT_FALSE(isDamaged(dir / "TEAM001.CBT"));
    }
}

TEST_F(damagedFileTest, AnEmptyTeamFileIsListedByItsNameAndRefusedWithAReason) {
    writeBytes("TEAM001.CBT", adams);
    writeBytes("TEAM002.CBT", "");
    teamFileMgr teams;
    // The file without a team name appears under its file name, and the list is in order:
    // "TEAM002.CBT" sorts before "Wildcats".
    EXPECT_EQ(teams.nameList(), (std::vector<std::string>{"TEAM002.CBT", "Wildcats"}));
    EXPECT_EQ(teams.fileNameOf("TEAM002.CBT"), "TEAM002.CBT");

    teamFile team;
    ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
    EXPECT_FALSE(team.openTeamFile("TEAM002.CBT"));
    EXPECT_EQ(team.fileName(), "TEAM001.CBT");  // what was open stays open
    // One message in all: listing the empty file tells nothing, only the attempt to open it does.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, notifyKind::error);
    EXPECT_NE(messages[0].second.find("TEAM002.CBT holds no team name"), std::string::npos);
}

TEST_F(damagedFileTest, AnEarlierKeptCopyIsNeverReplaced) {
    // Baker has a last name and nothing more, so the file ends inside his record and counts as
    // damaged.
    writeBytes("TEAM001.CBT", adams + "Baker\r\n");
    writeBytes("TEAM001.CBT.damaged", "an older copy");
    teamFile team;
    ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
    ASSERT_EQ(messages.size(), 1u);
    // The warning already names the free name, .damaged.1, before the copy is made, so the choice
    // of name must agree with the later rewrite.
    EXPECT_NE(messages[0].second.find("kept as TEAM001.CBT.damaged.1."), std::string::npos);
    ASSERT_EQ(team.addPlayer(playerName("Zed", "Zack")), writeResult::written);
    EXPECT_EQ(fileBytes("TEAM001.CBT.damaged"), "an older copy");
    EXPECT_EQ(fileBytes("TEAM001.CBT.damaged.1"), adams + "Baker\r\n");
    // The kept copies are no team files.
    teamFileMgr teams;
    // Three files now begin with TEAM001.CBT, and only the one without an added ending is listed.
    EXPECT_EQ(teams.nameFileList().size(), 1u);
}

TEST_F(damagedFileTest, AGameReadOnlyInPartIsKeptBeforeAPlayerIsAdded) {
    const std::string original =
        crlf({"1 5 95", "Central", "1 0", "60 50 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0",
              "Adams", "Bob", "1 1", "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "Baker", "Al", "1 1",
              "4 0 0 0 99999 0 0 0 0 0 0 0 0 0 0 0", "Clark", "Cy", "1 1",
              "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
    writeBytes("T001G001.CBG", original);
    gameFile game(dir / "T001G001.CBG");
    // Baker, where the fault is, and Clark after it are not read.
    EXPECT_EQ(game.getPlayerRecList().size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("T001G001.CBG is damaged: it could be read only up to "
                                      "line 13."),
              std::string::npos)
        << messages[0].second;
    ASSERT_EQ(game.addPlayer(playerName("Zed", "Zack")), writeResult::written);
    EXPECT_EQ(fileBytes("T001G001.CBG.damaged"), original);
    gameFileMgr games(dir, "TEAM001.CBT");
    // The kept copy beside the game must not be listed as a second game.
    EXPECT_EQ(games.getDFList().size(), 1u);
}

TEST_F(damagedFileTest, NulBytesInAGameAreLeftOutToldAndKept) {
    // The s suffix keeps the whole name: without it the string would end at the first NUL and the
    // case would test only "Br".
    const std::string original =
        crlf({"1 5 95", "Central", "1 0", "60 50 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0",
              "Br\0\0\0ooks"s, "Al", "1 1", "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
    writeBytes("T001G001.CBG", original);
    gameFile game(dir / "T001G001.CBG");
    ASSERT_EQ(game.getPlayerRecList().size(), 1u);
    EXPECT_EQ(game.getPlayerRecList()[0].name().fullName(), "Brooks, Al");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("T001G001.CBG is damaged: line 6 holds NUL bytes"),
              std::string::npos)
        << messages[0].second;
    ASSERT_EQ(game.addPlayer(playerName("Zed", "Zack")), writeResult::written);
    EXPECT_EQ(fileBytes("T001G001.CBG.damaged"), original);
    // The rewrite stores the name as it was read, so the NUL bytes survive only in the kept copy.
    EXPECT_EQ(fileBytes("T001G001.CBG").find('\0'), std::string::npos);
}

}  // namespace

namespace {

TEST_F(damagedFileTest, ATeamNameThatBeginsLikeAByteOrderMarkKeepsItsBytes) {
    teamFileMgr teams;
    teamFile team;
    ASSERT_EQ(teams.addTeam("\xEF\xBB\xBF Tigers", team), 0);
    // This rewrites the file, so the name has to survive both the first writing and a rewrite.
    ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
    teamFile again;
    ASSERT_TRUE(again.openTeamFile(team.fileName()));
    // A byte-order mark at the start of a file is dropped on reading, as the table above shows.
    // Here the same three bytes belong to the name, so they have to come back.
    EXPECT_EQ(again.teamName(), "\xEF\xBB\xBF Tigers");
    EXPECT_TRUE(messages.empty());
}

}  // namespace

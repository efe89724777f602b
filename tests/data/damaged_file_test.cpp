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

class damagedFileTest : public dataTest {
  protected:
    // The base set-up comes first because it makes the directory and empties the messages. What is
    // remembered about damaged files outlives one test, so it is dropped as well.
    void SetUp() override {
        dataTest::SetUp();
        forgetDamagedFiles();
    }
};

const std::string adams = "Wildcats\r\nAdams\r\nBob\r\n1 1\r\n";

struct teamCase {
    const char* kind;
    std::string bytes;
    std::size_t stopLine;             // 0: the file reads whole
    std::vector<std::string> roster;  // what was read, the entry where reading stopped included
};

const teamCase teamCases[] = {
    {"bad number",
     adams + "Baker\r\nAl\r\nx 0\r\nClark\r\nCy\r\n1 0\r\n",
     7,
     {"Adams, Bob", "Baker, Al"}},
    {"number out of range", adams + "Baker\r\nAl\r\n1 70000\r\n", 7, {"Adams, Bob", "Baker, Al"}},
    {"bad flag",
     adams + "Baker\r\nAl\r\n2 0\r\nClark\r\nCy\r\n1 0\r\n",
     7,
     {"Adams, Bob", "Baker, Al"}},
    {"junk", adams + "\x01\x02junk", 5, {"\x01\x02junk, ", "Adams, Bob"}},
    {"half line", "Wildcats\r\nAdams\r\nBob\r\n1", 4, {"Adams, Bob"}},
    {"byte-order mark", "\xEF\xBB\xBF" + adams, 0, {"Adams, Bob"}},
    {"CR-only line ends",
     "Wildcats\rAdams\rBob\r1 1\rBaker\rAl\r1 0\r",
     0,
     {"Adams, Bob", "Baker, Al"}},
    {"LF line ends and a blank line at the end",
     "Wildcats\nAdams\nBob\n1 1\n\n",
     0,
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
        // All cases share one file name in one directory. A kept copy left by the case before
        // would push the next copy to a numbered name, and an old message would upset the counts
        // below.
        forgetDamagedFiles();
        messages.clear();
        std::filesystem::remove("TEAM001.CBT.damaged");
        writeBytes("TEAM001.CBT", c.bytes);

        teamFile team;
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(team.teamName(), "Wildcats");
        EXPECT_EQ(rosterOf(team), c.roster);
        if (c.stopLine == 0) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].first, notifyKind::warning);
            EXPECT_NE(messages[0].second.find("TEAM001.CBT is damaged: it could be read only up "
                                              "to line " +
                                              std::to_string(c.stopLine) + "."),
                      std::string::npos)
                << messages[0].second;
            EXPECT_NE(messages[0].second.find("kept as TEAM001.CBT.damaged"), std::string::npos);
        }
        // Opened again: told once only.
        ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(messages.size(), c.stopLine == 0 ? 0u : 1u);

        // Adding a player is what causes the rewrite, so the original has to be copied aside
        // within this call.
        ASSERT_EQ(team.addPlayer(playerName("Zed", "Zack")), 1);
        // The copy must match the bytes from before the rewrite, including Clark where the case
        // has him, whom the roster has lost.
        EXPECT_EQ(fileBytes("TEAM001.CBT.damaged"), c.stopLine == 0 ? "" : c.bytes);
        EXPECT_EQ(std::filesystem::exists("TEAM001.CBT.damaged"), c.stopLine != 0);

        // The rewritten file is whole: it holds all that was read, and reads without a word.
        std::vector<std::string> expected = c.roster;
        // Appending keeps the expected list sorted, since Zed comes after all names in the table.
        expected.push_back("Zed, Zack");
        teamFile again;
        ASSERT_TRUE(again.openTeamFile("TEAM001.CBT"));
        EXPECT_EQ(rosterOf(again), expected);
        EXPECT_EQ(messages.size(), c.stopLine == 0 ? 0u : 1u);
        EXPECT_FALSE(isDamaged(dir / "TEAM001.CBT"));
    }
}

TEST_F(damagedFileTest, AnEmptyTeamFileIsListedByItsNameAndRefusedWithAReason) {
    writeBytes("TEAM001.CBT", adams);
    writeBytes("TEAM002.CBT", "");
    teamFileMgr teams;
    // With no team name to show, the file name stands in for it, and it sorts before Wildcats.
    // Looking that entry up must lead back to the same file.
    EXPECT_EQ(teams.nameList(), (std::vector<std::string>{"TEAM002.CBT", "Wildcats"}));
    EXPECT_EQ(teams.fileNameOf("TEAM002.CBT"), "TEAM002.CBT");

    teamFile team;
    ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
    EXPECT_FALSE(team.openTeamFile("TEAM002.CBT"));
    EXPECT_EQ(team.fileName(), "TEAM001.CBT");  // what was open stays open
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, notifyKind::error);
    EXPECT_NE(messages[0].second.find("TEAM002.CBT holds no team name"), std::string::npos);
}

TEST_F(damagedFileTest, AnEarlierKeptCopyIsNeverReplaced) {
    writeBytes("TEAM001.CBT", adams + "Baker\r\n");
    writeBytes("TEAM001.CBT.damaged", "an older copy");
    teamFile team;
    ASSERT_TRUE(team.openTeamFile("TEAM001.CBT"));
    ASSERT_EQ(messages.size(), 1u);
    // The copy's name is already settled when the damage is told, before any rewrite: .damaged is
    // taken, so .damaged.1 is announced and later filled.
    EXPECT_NE(messages[0].second.find("kept as TEAM001.CBT.damaged.1."), std::string::npos);
    ASSERT_EQ(team.addPlayer(playerName("Zed", "Zack")), 1);
    EXPECT_EQ(fileBytes("TEAM001.CBT.damaged"), "an older copy");
    EXPECT_EQ(fileBytes("TEAM001.CBT.damaged.1"), adams + "Baker\r\n");
    // The kept copies are no team files.
    teamFileMgr teams;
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
    EXPECT_EQ(game.getPlayerRecList().size(), 2u);  // Clark, after the fault, is not read
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("T001G001.CBG is damaged: it could be read only up to "
                                      "line 13."),
              std::string::npos)
        << messages[0].second;
    ASSERT_EQ(game.addPlayer(playerName("Zed", "Zack")), 0);
    EXPECT_EQ(fileBytes("T001G001.CBG.damaged"), original);
    gameFileMgr games(dir, "TEAM001.CBT");
    EXPECT_EQ(games.getDFList().size(), 1u);
}

}  // namespace

namespace {

TEST_F(damagedFileTest, ATeamNameThatBeginsLikeAByteOrderMarkKeepsItsBytes) {
    teamFileMgr teams;
    teamFile team;
    // The team name opens the file, so these three bytes, written as they are, would look like the
    // mark that is skipped in the table above. The name must come back from disk with them.
    ASSERT_EQ(teams.addTeam("\xEF\xBB\xBF Tigers", team), 0);
    ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), 1);
    teamFile again;
    ASSERT_TRUE(again.openTeamFile(team.fileName()));
    EXPECT_EQ(again.teamName(), "\xEF\xBB\xBF Tigers");
    EXPECT_TRUE(messages.empty());
}

}  // namespace

/*
 * Feeds cut, oversized and non-text bytes to the readers of team, game and settings files and
 * checks what is left in memory. Each test writes the bytes into the fixture's directory, opens
 * them through the file classes and inspects the result. Reading stops at the damage, keeps the
 * fields read before it and leaves the rest at their defaults, with texts held to their field
 * widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

class malformedInputTest : public dataTest {};

// Damaged files of every kind, each read as a team file, a game file and a settings file.
const std::string damaged[] = {
    "",
    "\r\n",
    "\n\n\n\n\n\n\n\n",
    "Wildcats",
    "Wildcats\r\nAdams\r\nBo",
    "Wildcats\r\nAdams\r\nBob\r\n1",
    "1 5 95\r\nCentral\r\n1 0\r\n1 2 3",
    "1 5 95\r\nCentral\r\n1 0\r\nx y z\r\n",
    "99999 -5 70000\r\n" + std::string(500, 'O') + "\r\n-1 -1\r\n",
    std::string("\0\0\0\r\n\0\xff\xfe", 9),
    "13 40 -3\nX\n9 9\n" + std::string(2000, '7') + "\n",
    "+1 +2 +3\r\n\r\n\r\n",
    std::string(100000, '\n'),
    std::string(5000, '1') + " " + std::string(5000, ' '),
};

TEST_F(malformedInputTest, DamagedFilesReadWithoutCrashing) {
    for (const auto& bytes : damaged) {
        writeBytes("TEAM001.CBT", bytes);
        writeBytes("T001G001.CBG", bytes);
        writeBytes("CBOPTS.RPT", bytes);
        teamFileMgr teams;
        teamFile team;
        team.openTeamFile("TEAM001.CBT");
        EXPECT_LE(team.teamName().size(), 30u);
        for (const auto& entry : team.roster()) {
            EXPECT_FALSE(entry.lastName().empty());
            // A full name is at most 20 characters of last name, the two of ", " and 10 of first
            // name, which makes 32.
            EXPECT_LE(entry.fullName().size(), 32u);
        }
        gameFileMgr games(dir, "TEAM001.CBT");
        schedList all;
        // The game counts as one whatever its bytes are, and all[0] below relies on that entry.
        // T001G001.CBG carries the 001 of TEAM001.CBT and is found for that team.
        EXPECT_EQ(games.getDateOpntStrings(all), 1);
        EXPECT_LE(all[0].size(), 45u);
        gameFile game(dir / "T001G001.CBG");
        EXPECT_FALSE(game.schedItem().getLDateStr().empty());
        EXPECT_FALSE(game.needsReload());
        scoreRecord scores{};
        wonLostRecord wonLost{};
        games.getScrRec(scores, wonLost);
        seasonRecordList records{seasonRecord(playerName("Adams", "Bob"))};
        games.getSnPlStats(all, records);
        reportMgr settings;
        const std::string content = settings.content();
        // The settings text has five line ends for each input, so damage neither drops nor adds a
        // line.
        EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 5);
    }
    // Whatever was said was about these files.
    for (const auto& [kind, text] : messages)
        EXPECT_TRUE(text.find(".CBT") != std::string::npos ||
                    text.find(".CBG") != std::string::npos ||
                    text.find(".RPT") != std::string::npos)
            << text;
}

TEST_F(malformedInputTest, TruncatedRosterKeepsWhatWasReadable) {
    writeBytes("TEAM001.CBT", "Wildcats\r\nAdams\r\nBo");
    teamFile team;
    team.openTeamFile("TEAM001.CBT");
    EXPECT_EQ(team.roster().size(), 0u);  // a player read in part is none

    // A blank line at the end is no player.
    writeBytes("TEAM001.CBT", "Wildcats\r\nAdams\r\nBob\r\n1 1\r\n\r\n");
    team.openTeamFile("TEAM001.CBT");
    EXPECT_EQ(team.roster().size(), 1u);
}

TEST_F(malformedInputTest, NonNumberStopsTheGameAtThatPoint) {
    writeBytes("T001G001.CBG",
               "1 5 95\r\nCentral\r\n1 0\r\n10 12 x\r\n1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    gameFile game(dir / "T001G001.CBG");
    EXPECT_EQ(game.schedItem().opponent(), "Central");
    EXPECT_EQ(game.getScores()[0], 10);
    EXPECT_EQ(game.getScores()[1], 12);
    EXPECT_EQ(game.getScores()[2], 0);
    // The line of thirteen ones is whole, but the reader stopped for good at the x above it, so
    // none of them reaches the opponent's record.
    EXPECT_FALSE(game.opntRec().dataEntered());
    EXPECT_TRUE(game.getPlayerRecList().empty());
}

TEST_F(malformedInputTest, EmptyGameFileIsADefaultGame) {
    writeBytes("T001G001.CBG", "");
    gameFile game(dir / "T001G001.CBG");
    EXPECT_EQ(game.readGame(), 0);
    EXPECT_EQ(game.schedItem().getDateStr(), "1/1/1");
    EXPECT_FALSE(game.dataEntered());
    EXPECT_EQ(game.getTotalPts(), 0);
    EXPECT_EQ(game.setScores(scoreRecord{}), writeResult::written);
    // Writing zero scores to the empty file gives it five lines: the date, an empty opponent, the
    // home flag with the game type, twelve scores with a blank after the last, and thirteen
    // opponent counters without one.
    EXPECT_EQ(fileBytes("T001G001.CBG"),
              crlf({"1 1 1", "", "1 1", "0 0 0 0 0 0 0 0 0 0 0 0 ", "0 0 0 0 0 0 0 0 0 0 0 0 0"}));
}

TEST_F(malformedInputTest, OverlongLinesKeepTheirFieldAndNeverSpill) {
    const std::string longName(50, 'L');
    // Each line holds more than its field takes. The surplus is dropped up to the line end, so the
    // next field still starts on its own line: 45 C are cut to 30, and the 13 and 14 after the
    // twelve scores do not run on into the opponent's counters.
    writeBytes("T001G001.CBG", "1 5 95 and more\r\n" + std::string(45, 'C') + "\r\n0 1 junk\r\n" +
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n" +
                                   "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n" + longName + "\r\n" +
                                   std::string(15, 'F') + "\r\n1 1 1\r\n" +
                                   "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 99\r\n");
    gameFile game(dir / "T001G001.CBG");
    EXPECT_EQ(game.schedItem().opponent(), std::string(30, 'C'));
    EXPECT_FALSE(game.schedItem().home());
    EXPECT_EQ(game.schedItem().gameType(), gtNonconference);
    EXPECT_EQ(game.getScores()[11], 12);
    EXPECT_EQ(game.opntRec().getOpntRecord()[12], 1);
    const auto& players = game.getPlayerRecList();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name().lastName(), std::string(20, 'L'));
    EXPECT_EQ(players[0].name().firstName(), std::string(10, 'F'));
    EXPECT_EQ(players[0].getStatRecord()[playerStat::quartersPlayed], 4);
}

}  // namespace

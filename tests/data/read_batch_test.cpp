// Within a read batch the season queries read each game file once and share what they read.
#include <filesystem>
#include <memory>

#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

TEST_F(dataTest, QueriesInABatchReadEachGameOnce) {
    teamFileMgr teams;
    teamFile team;
    teams.addTeam("Eagles", team);
    team.addPlayer(playerName("Jones", "Mike"));
    gameFileMgr games(team.dir(), team.fileName());
    std::unique_ptr<gameFile> game;
    games.addGame(scheduleItem(1, 5, 95, "Central", true, gtConference), team.roster(), game);
    scoreRecord scores{};
    scores[scoreStat::teamFinal] = 50;
    scores[scoreStat::opntFinal] = 40;
    game->setScores(scores);
    const schedList all{game->schedItem().getDateOpntStr()};

    scoreRecord totals{};
    wonLostRecord record{};
    {
        gameFileMgr::readBatch batch(games);
        EXPECT_EQ(games.getScrRec(totals, record), 1);
        // Gone from the disk after the first query: the batch still answers from what it read.
        std::filesystem::remove(game->path());
        opntStats opponent{};
        EXPECT_EQ(games.getOpntTotals(all, opponent), 1);
        EXPECT_EQ(games.getScrRec(totals, record), 1);
        EXPECT_EQ(totals[scoreStat::teamFinal], 50);
        EXPECT_TRUE(messages.empty());
    }
    // Without a batch every query reads again, and the missing file is reported.
    EXPECT_EQ(games.getScrRec(totals, record), 1);
    EXPECT_EQ(totals[scoreStat::teamFinal], 0);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace

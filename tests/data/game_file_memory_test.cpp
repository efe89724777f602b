// A game whose rewrite fails keeps in memory what its file holds, so nothing unstored is shown
// or reported as stored.
#include <memory>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// A different step of the rewrite is made to fail before each setter: write for the scores, rename
// for the schedule item, sync for the opponent and create for the player. The new values all
// differ from what the game holds, so a setter that changed memory before its file was replaced
// would show up below.
TEST_F(dataTest, AFailedRewriteLeavesTheGameInMemoryAsOnDisk) {
    teamFileMgr teams;
    teamFile team;
    teams.addTeam("Eagles", team);
    ASSERT_EQ(team.addPlayer(playerName("Jones", "Mike")), writeResult::written);
    gameFileMgr games(team.dir(), team.fileName());
    std::unique_ptr<gameFile> game;
    games.addGame(scheduleItem(1, 5, 95, "Central", true, gtConference), team.roster(), game);
    const std::string onDisk = fileBytes(game->path());

    scoreRecord scores{};
    scores[scoreStat::teamFinal] = 50;
    opntRecord opponent;
    opntStats counters{};
    counters[opntStat::fouls] = 9;
    opponent.setOpntRecord(counters);
    playerStats line{};
    line[playerStat::quartersPlayed] = 4;

    failNext(fileOp::write);
    EXPECT_EQ(game->setScores(scores), writeResult::failed);
    failNext(fileOp::rename);
    EXPECT_EQ(game->setSchedItem(scheduleItem(2, 1, 96, "Hawks", false, gtTournament)),
              writeResult::failed);
    failNext(fileOp::sync);
    EXPECT_EQ(game->setOpntRec(opponent), writeResult::failed);
    failNext(fileOp::create);
    EXPECT_EQ(game->setPlayerRec(playerName("Jones", "Mike"), line), writeResult::failed);

    EXPECT_EQ(fileBytes(game->path()), onDisk);
    // The refused final score was 50 and the refused opponent "Hawks", so 0 and "Central" prove
    // that the old values stand.
    EXPECT_EQ(game->getTeamScore(), 0);
    EXPECT_EQ(game->schedItem().opponent(), "Central");
    EXPECT_FALSE(game->opntRec().dataEntered());
    const playerRecord* jones = game->getPlayerRec(playerName("Jones", "Mike"));
    // The lines below go through this pointer, so a missing record has to end the test here.
    ASSERT_NE(jones, nullptr);
    EXPECT_FALSE(jones->played());
    EXPECT_EQ(jones->name().dataEntered(), 0);
    // Four failed setters give one message each.
    EXPECT_EQ(messages.size(), 4u);
}

}  // namespace

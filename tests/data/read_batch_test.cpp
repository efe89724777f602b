// Season queries read a game file once: within a read batch, and while the file is unchanged.
#include <filesystem>
#include <memory>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// A team with one game that Jones played in, won 50 to 40.
class parsedGamesTest : public dataTest {
  protected:
    void SetUp() override {
        dataTest::SetUp();
        teams.addTeam("Eagles", team);
        ASSERT_EQ(team.addPlayer(playerName("Jones", "Mike")), writeResult::written);
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
        games->addGame(scheduleItem(1, 5, 95, "Central", true, gtConference), team.roster(), game);
        setFinals(50, 40);
        all = {game->schedItem().getDateOpntStr()};
    }

    void setFinals(std::uint16_t team, std::uint16_t opponent) {
        scoreRecord scores{};
        scores[scoreStat::teamFinal] = team;
        scores[scoreStat::opntFinal] = opponent;
        ASSERT_NE(game->setScores(scores), writeResult::failed);
    }

    std::uint16_t seasonTeamFinal() {
        scoreRecord totals{};
        wonLostRecord record{};
        games->getScrRec(totals, record);
        return totals[scoreStat::teamFinal];
    }

    teamFileMgr teams;
    teamFile team;
    std::unique_ptr<gameFileMgr> games;
    std::unique_ptr<gameFile> game;
    schedList all;
};

TEST_F(parsedGamesTest, QueriesInABatchReadEachGameOnce) {
    {
        gameFileMgr::readBatch batch(*games);
        EXPECT_EQ(seasonTeamFinal(), 50);
        // Gone from the disk after the first query: the batch still answers from what it read.
        std::filesystem::remove(game->path());
        opntStats opponent{};
        EXPECT_EQ(games->getOpntTotals(all, opponent), 1);
        EXPECT_EQ(seasonTeamFinal(), 50);
        EXPECT_TRUE(messages.empty());
    }
    // Without a batch the query looks at the file again, and the missing file is reported.
    EXPECT_EQ(seasonTeamFinal(), 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(parsedGamesTest, AnUnchangedGameIsNotReadAgain) {
    EXPECT_EQ(seasonTeamFinal(), 50);
    failNext(fileOp::open);  // a read now would fail and be reported
    EXPECT_EQ(seasonTeamFinal(), 50);
    EXPECT_TRUE(messages.empty());
    clearFaults();
    // A new manager's first query parses what building its lists read.
    games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
    failNext(fileOp::open);
    EXPECT_EQ(seasonTeamFinal(), 50);
    EXPECT_TRUE(messages.empty());
    clearFaults();
}

TEST_F(parsedGamesTest, AChangeIsSeenByTheNextQuery) {
    EXPECT_EQ(seasonTeamFinal(), 50);
    // This program's own rewrite, within the same tick of the file system's clock: a new
    // file takes the game's name.
    setFinals(61, 40);
    EXPECT_EQ(seasonTeamFinal(), 61);
    // Another program's change in place that keeps the size, at a later time.
    std::string bytes = fileBytes(game->path());
    const auto at = bytes.find(" 61 40 ");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 7, " 72 40 ");
    const auto written = std::filesystem::last_write_time(game->path());
    writeBytes(game->path(), bytes);
    std::filesystem::last_write_time(game->path(), written + std::chrono::seconds(1));
    EXPECT_EQ(seasonTeamFinal(), 72);
    // A file that cannot be read any more is reported, not answered from what was kept.
    std::filesystem::remove(game->path());
    EXPECT_EQ(seasonTeamFinal(), 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(parsedGamesTest, ADamagedGameIsToldByTheFirstQueryThatUsesIt) {
    const std::string bytes = fileBytes(game->path());
    writeBytes(game->path(), bytes.substr(0, bytes.find("Jones") + 3));
    games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
    EXPECT_TRUE(messages.empty()) << "building the lists tells nothing";
    EXPECT_EQ(seasonTeamFinal(), 50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find(std::string(gameFileNameOf(game->path())) + " is damaged"),
              std::string::npos)
        << messages[0].second;
    EXPECT_EQ(seasonTeamFinal(), 50);
    EXPECT_EQ(messages.size(), 1u) << "told once";
}

}  // namespace

/*
 * Drives a season over real files in a test directory and compares three things: the result the
 * caller gets, the bytes on disk and what the listener heard. A fault armed just before a call
 * makes one file operation fail, and the counts of file calls show whether the disk was touched.
 * takeHeard() empties the record, so a check sees just what came since the last one; where it
 * stands alone, it throws away news of the setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/change_journal.h"
#include "data/data_test_support.h"
#include "data/file_faults.h"
#include "state/season.h"

namespace {

// A season in the test directory whose listener records what it heard.
class seasonMutatorTest : public dataTest {
  protected:
    void SetUp() override {
        dataTest::SetUp();
        s.setListener([this](stateChange what) { heard.push_back(what); });
    }
    // What the listener heard since the last call.
    std::vector<stateChange> takeHeard() { return std::exchange(heard, {}); }

    season s;
    std::vector<stateChange> heard;
};

using changes = std::vector<stateChange>;

TEST_F(seasonMutatorTest, TheTeamsMutatorsSayWhatTheyDidAndTellTheListenerOnlyOfAChange) {
    ASSERT_TRUE(s.addTeam("Lions"));
    EXPECT_EQ(takeHeard(), (changes{stateChange::game, stateChange::team}));
    ASSERT_NE(s.games, nullptr);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), "Lions\r\n");

    // Sets the counts of file calls back to zero too, so the check below sees just this rename.
    clearFaults();
    EXPECT_EQ(s.renameTeam("Lions"), writeResult::unchanged);
    EXPECT_EQ(callsMade(fileOp::create), 0u);
    EXPECT_EQ(takeHeard(), changes{});

    EXPECT_EQ(s.renameTeam("Tigers"), writeResult::written);
    EXPECT_EQ(fileBytes("TEAM001.CBT"), "Tigers\r\n");
    EXPECT_EQ(takeHeard(), changes{stateChange::team});

    // A file is replaced by renaming a new one over it. When that last step fails, the name in
    // memory and the file both stay Tigers, and the listener hears nothing.
    failNext(fileOp::rename);
    EXPECT_EQ(s.renameTeam("Bears"), writeResult::failed);
    EXPECT_EQ(s.team.teamName(), "Tigers");
    EXPECT_EQ(fileBytes("TEAM001.CBT"), "Tigers\r\n");
    EXPECT_EQ(messages.size(), 1u) << "told once";
    EXPECT_EQ(takeHeard(), changes{});

    s.closeTeam();
    EXPECT_FALSE(s.team.teamExists());
    EXPECT_EQ(s.games, nullptr);
    EXPECT_EQ(takeHeard(), (changes{stateChange::game, stateChange::team}));
    EXPECT_TRUE(s.openTeam("TEAM001.CBT"));
    EXPECT_EQ(s.team.teamName(), "Tigers");
    EXPECT_FALSE(s.openTeam("TEAM009.CBT"));
    EXPECT_FALSE(s.team.teamExists()) << "no team is open after a failed open";
}

TEST_F(seasonMutatorTest, TheGamesMutatorsKeepTheCurrentGameAsItsFileHoldsIt) {
    ASSERT_TRUE(s.addTeam("Lions"));
    const scheduleItem central(1, 5, 95, "Central", true, gtConference);
    takeHeard();
    ASSERT_TRUE(s.addGame(central));
    EXPECT_EQ(takeHeard(), changes{stateChange::game});
    const std::filesystem::path path = s.game->path();
    const std::string stored = fileBytes(path);

    failNext(fileOp::rename);
    // The new item mustn't stay in memory when the file couldn't take it, or the season would show
    // a game the disk doesn't have.
    EXPECT_EQ(s.setGameItem(scheduleItem(1, 6, 95, "North", false, gtTournament)),
              writeResult::failed);
    EXPECT_EQ(s.game->schedItem().opponent(), "Central") << "as the file holds it";
    EXPECT_EQ(fileBytes(path), stored);
    EXPECT_EQ(takeHeard(), changes{});

    ASSERT_EQ(s.setGameItem(scheduleItem(1, 6, 95, "North", false, gtTournament)),
              writeResult::written);
    EXPECT_EQ(takeHeard(), changes{stateChange::game});
    EXPECT_EQ(s.setGameItem(scheduleItem(1, 6, 95, "North", false, gtTournament)),
              writeResult::unchanged);
    EXPECT_EQ(takeHeard(), changes{}) << "nothing changed";
    EXPECT_EQ(s.games->getScheduleList().front().opponent(), "North") << "the list follows";

    // A failed select leaves no game current, even though one was before.
    EXPECT_FALSE(s.selectGame(dir / "T001G009.CBG"));
    EXPECT_EQ(s.game, nullptr);
    EXPECT_TRUE(s.selectGame(path));
    EXPECT_EQ(s.game->schedItem().opponent(), "North");
    takeHeard();

    EXPECT_TRUE(s.removeGame(path));
    EXPECT_EQ(s.game, nullptr) << "the current game goes with its file";
    EXPECT_EQ(takeHeard(), changes{stateChange::game});
    EXPECT_TRUE(s.games->getScheduleList().empty());
}

// The names of the records of the game file at `path`, read anew.
std::vector<std::string> namesIn(const std::filesystem::path& path) {
    const gameFile game(path);
    std::vector<std::string> names;
    for (const playerRecord& r : game.players())
        names.push_back(r.name().fullName());
    return names;
}

// A roster change has to reach the team file and the files of both games. The result is done when
// all were reached, partly when a game file was not, and failed when nothing was changed.
TEST_F(seasonMutatorTest, ARosterChangeReachesTheTeamAndEveryGameAndSaysWhereItDidNot) {
    ASSERT_TRUE(s.addTeam("Lions"));
    ASSERT_TRUE(s.addGame(scheduleItem(1, 5, 95, "Central", true, gtConference)));
    // addGame() makes the new game the current one, so after the second call this path belongs to
    // a game that is no longer current.
    const std::filesystem::path first = s.game->path();
    ASSERT_TRUE(s.addGame(scheduleItem(1, 9, 95, "East", true, gtConference)));
    const std::filesystem::path current = s.game->path();
    takeHeard();

    const playerName cole("Cole", "Al");
    EXPECT_EQ(s.addPlayer(cole), rosterResult::done);
    EXPECT_NE(s.team.roster().find(cole), nullptr);
    EXPECT_EQ(namesIn(first), std::vector<std::string>{"Cole, Al"});
    EXPECT_EQ(namesIn(current), std::vector<std::string>{"Cole, Al"});
    EXPECT_NE(s.game->getPlayerRec(cole), nullptr) << "the current game holds him unread";
    EXPECT_FALSE(std::filesystem::exists(dir / journalFileName)) << "the change is over";

    const playerName renamed("Cole", "Ben");
    std::filesystem::remove(first);  // gone behind the season's back
    EXPECT_EQ(s.renamePlayer(cole, renamed), rosterResult::partly);
    EXPECT_NE(s.team.roster().find(renamed), nullptr);
    EXPECT_EQ(namesIn(current), std::vector<std::string>{"Cole, Ben"});
    EXPECT_NE(s.game->getPlayerRec(renamed), nullptr);
    EXPECT_EQ(s.removePlayer("Cole, Ben"), rosterResult::partly);
    EXPECT_TRUE(s.team.roster().empty());
    EXPECT_TRUE(s.game->players().empty());
    // The removed file is still missing, but after this the season no longer counts it, so the
    // adds below give done, not partly.
    s.games->markDirty();
    EXPECT_EQ(s.removePlayer("Nobody, "), rosterResult::done) << "no one to remove";

    // The roster's size ends the loop and i only keeps the names apart. ASSERT is needed here: a
    // failing add would leave the size as it is, and the loop would not end.
    for (int i = 0; s.team.roster().size() < maxRosterSize; ++i)
        ASSERT_EQ(s.addPlayer(playerName("Player" + std::to_string(i), "")), rosterResult::done);
    // Drops the earlier messages, so the 1 below is the refusal of the player over the limit.
    messages.clear();
    EXPECT_EQ(s.addPlayer(playerName("Late", "")), rosterResult::failed);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(s.game->getPlayerRec(playerName("Late", "")), nullptr) << "nothing changed";
    EXPECT_EQ(namesIn(current).size(), maxRosterSize);
    EXPECT_EQ(takeHeard(), changes{}) << "the bottom line shows no roster";
}

// The order of the two writes is what counts: first the team file's mark that the player has data,
// then the counters in the game file. The fault hits the first rename, so neither the mark nor the
// counters may change.
TEST_F(seasonMutatorTest, APlayersCountersAreStoredOnlyOnceTheTeamFileKnowsHeHasData) {
    ASSERT_TRUE(s.addTeam("Lions"));
    const playerName cole("Cole", "Al");
    ASSERT_EQ(s.addPlayer(cole), rosterResult::done);
    ASSERT_TRUE(s.addGame(scheduleItem(1, 5, 95, "Central", true, gtConference)));
    playerStats stats{};
    stats[playerStat::quartersPlayed] = 4;
    const std::string game = fileBytes(s.game->path());

    failNext(fileOp::rename);  // the team file's
    EXPECT_EQ(s.setPlayerStats(cole, stats), writeResult::failed);
    EXPECT_EQ(fileBytes(s.game->path()), game) << "no counters the team file does not know of";
    EXPECT_EQ(s.team.getDataEntered(cole), 0);

    EXPECT_EQ(s.setPlayerStats(cole, stats), writeResult::written);
    EXPECT_EQ(s.team.getDataEntered(cole), 1);
    const gameFile reread(s.game->path());
    ASSERT_NE(reread.getPlayerRec(cole), nullptr);
    EXPECT_EQ(reread.getPlayerRec(cole)->getStatRecord(), stats);
    clearFaults();
    EXPECT_EQ(s.setPlayerStats(cole, stats), writeResult::unchanged);
    EXPECT_EQ(callsMade(fileOp::create), 0u);
    EXPECT_EQ(s.setPlayerStats(playerName("Nobody", ""), stats), writeResult::failed);
}

// The season's game queries read what it holds; a game file another hand changed is read again,
// once, by the refresh before the next command, and the lists follow it.
TEST_F(seasonMutatorTest, TheGameQueriesReadMemoryUntilTheRefreshFindsAFileChanged) {
    ASSERT_TRUE(s.addTeam("Lions"));
    ASSERT_TRUE(s.addGame(scheduleItem(1, 5, 95, "Central", true, gtConference)));
    const std::filesystem::path path = s.game->path();
    ASSERT_TRUE(s.addGame(scheduleItem(1, 9, 95, "East", true, gtConference)));
    s.refresh();
    // Sums the team's final scores over the games. East has none, so the total is Central's alone:
    // 0 before the refresh and 61 after it.
    const auto finals = [&] {
        scoreRecord totals{};
        wonLostRecord wonLost{};
        s.games->getScrRec(totals, wonLost);
        return totals[scoreStat::teamFinal];
    };
    EXPECT_EQ(finals(), 0);
    {
        // Plays the other hand: a gameFile of its own on the same path, whose writes the season
        // isn't told about.
        gameFile other(path);
        scoreRecord scores{};
        scores[scoreStat::teamFinal] = 61;
        ASSERT_EQ(other.setScores(scores), writeResult::written);
        ASSERT_EQ(other.setSchedItem(scheduleItem(1, 6, 95, "Central", true, gtConference)),
                  writeResult::written);
    }
    // Opens are counted from here: none by the queries, one by the first refresh for the changed
    // file, and none by the second, which finds it as last read.
    clearFaults();
    EXPECT_EQ(finals(), 0) << "what the season holds";
    EXPECT_EQ(s.games->getScheduleList().front().getDateStr(), "1/5/95");
    EXPECT_EQ(callsMade(fileOp::open), 0u) << "no query looks at the disk";

    s.refresh();
    EXPECT_EQ(finals(), 61);
    EXPECT_EQ(s.games->getScheduleList().front().getDateStr(), "1/6/95");
    s.refresh();
    EXPECT_EQ(finals(), 61);
    EXPECT_EQ(callsMade(fileOp::open), 1u) << "read once";
}

}  // namespace

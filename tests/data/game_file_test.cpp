/*
 * Runs the game files of one team through real files in a test folder, comparing their bytes, the
 * lists kept by the manager and the messages shown. The fixture makes a team of two players and a
 * gameFileMgr; add() creates a game through that manager and leaves it open in `current`, while
 * writeGame() puts a file in the folder behind the manager's back. After such an outside change a
 * test calls markDirty() before it asks for the lists. Faults armed with failNext() make one file
 * operation fail, and clearFaults() starts the counts of callsMade() afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data_test_support.h"

namespace {

// The numbers of a player's statistics line, of the opponent's line and of the score line, as a
// new game holds them: 16, 13 and 12 zeros, with no blank at the end.
const std::string zeros16 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeros13 = "0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string newScoreLine = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string writeGameMessage = "Error updating game information.  Check the disk.";

// Pads the number to three digits: 7 gives "T001G007.CBG" and 41 gives "T001G041.CBG". The number
// must have at most three digits, because the count of zeros is an unsigned subtraction.
std::string gameName(int number) {
    std::string digits = std::to_string(number);
    return "T001G" + std::string(3 - digits.size(), '0') + digits + ".CBG";
}

// The tests get a team with two players and no games. `current` is empty until the first add()
// that succeeds.
class gameFileTest : public dataTest {
  protected:
    void SetUp() override {
        dataTest::SetUp();
        teamFileMgr teams;
        ASSERT_EQ(teams.addTeam("Wildcats", team), 0);
        // Baker is added first and has no first name. The tests thereby see that games list the
        // roster by name, Adams before Baker, and that an empty name still takes a line of the
        // file.
        ASSERT_EQ(team.addPlayer(playerName("Baker", "")), writeResult::written);
        ASSERT_EQ(team.addPlayer(playerName("Adams", "Bob")), writeResult::written);
        // The manager is made last, since it needs the file name that the team has after
        // addTeam().
        games = std::make_unique<gameFileMgr>(team.dir(), team.fileName());
    }
    // Returns what addGame() returns: 1 for a game added, 0 for one refused. On success `current`
    // becomes the new game, and on a refusal it keeps the game it had.
    int add(int month, int day, int year, const std::string& opponent, bool home = true,
            std::uint16_t type = gtConference) {
        return games->addGame(scheduleItem(month, day, year, opponent, home, type), team.roster(),
                              current);
    }
    // Writes a game file of the team holding only its schedule lines.
    void writeGame(int number, const std::string& dateLine, const std::string& opponent) {
        // "1 0" stands for a home game of type 0. No player lines follow, so the file has five
        // lines.
        writeBytes(gameName(number), crlf({dateLine, opponent, "1 0", newScoreLine, zeros13}));
    }
    // The strings come in schedule order, by date, and not in the order of the game numbers.
    std::vector<std::string> displayStrings() {
        schedList list;
        games->getDateOpntStrings(list);
        return list;
    }

    teamFile team;
    std::unique_ptr<gameFileMgr> games;
    std::unique_ptr<gameFile> current;
};

TEST_F(gameFileTest, NewGameFileListsTheRosterWithZeroStatistics) {
    ASSERT_EQ(add(2, 14, 95, "Central", false, gtTournament), 1);
    // "0 2" is an away game of type gtTournament. Each player then takes four lines: last name,
    // first name, "1 0" for active and without data, and 16 statistics.
    EXPECT_EQ(fileBytes(gameName(1)),
              crlf({"2 14 95", "Central", "0 2", newScoreLine, zeros13, "Adams", "Bob", "1 0",
                    zeros16, "Baker", "", "1 0", zeros16}));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->path(), dir / gameName(1));
    EXPECT_EQ(current->schedItem().opponent(), "Central");
    EXPECT_EQ(current->getPlayerRecList().size(), 2u);
    EXPECT_FALSE(games->dirty()) << "the lists hold it without a new scan";
    EXPECT_EQ(games->getDFList().size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(gameFileTest, RewrittenScoreLineEndsWithABlankAndReadsTheSame) {
    ASSERT_EQ(add(2, 14, 95, "Central", false, gtTournament), 1);
    // Read before the scores change, this copy keeps the state of the new file as the reference
    // for the comparisons below.
    gameFile fresh(dir / gameName(1));
    scoreRecord scores{10, 12, 15, 8, 11, 9, 14, 13, 0, 0, 50, 42};
    ASSERT_EQ(current->setScores(scores), writeResult::written);
    // The rewritten score line ends in "42 ", with a blank that the new file's line did not have.
    EXPECT_EQ(fileBytes(gameName(1)),
              crlf({"2 14 95", "Central", "0 2", "10 12 15 8 11 9 14 13 0 0 50 42 ", zeros13,
                    "Adams", "Bob", "1 0", zeros16, "Baker", "", "1 0", zeros16}));
    // Setting the scores back to zero leaves the blank at the end as the difference in the score
    // line, so the comparisons show that reading ignores it.
    ASSERT_EQ(current->setScores(scoreRecord{}), writeResult::written);
    gameFile rewritten(dir / gameName(1));
    EXPECT_EQ(rewritten.getScores(), fresh.getScores());
    EXPECT_EQ(rewritten.schedItem().getDateOpntStr(), fresh.schedItem().getDateOpntStr());
    EXPECT_EQ(rewritten.getPlayerRecList().size(), fresh.getPlayerRecList().size());
    EXPECT_TRUE(messages.empty());
}

TEST_F(gameFileTest, StatisticsScheduleAndOpponentChangesAreWrittenAtOnce) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    playerStats stats{};
    stats[playerStat::quartersPlayed] = 4;
    stats[playerStat::twoPtAtt] = 9;
    stats[playerStat::twoPtMade] = 5;
    stats[playerStat::freeThrowMade] = 3;
    EXPECT_EQ(current->setPlayerRec(playerName("Adams", "Bob"), stats), writeResult::written);
    // A player without a record in this game is refused; setPlayerRec() does not add one.
    EXPECT_EQ(current->setPlayerRec(playerName("Nobody", ""), stats), writeResult::failed);
    opntStats opponent{};
    opponent[opntStat::threePtMade] = 2;
    opntRecord rec;
    rec.setOpntRecord(opponent);
    EXPECT_EQ(current->setOpntRec(rec), writeResult::written);
    // The new date and opponent go into the same file: the game keeps number 1, and `back` below
    // opens it under that name.
    EXPECT_EQ(current->setSchedItem(scheduleItem(1, 6, 95, "Central Tech", false, 1)),
              writeResult::written);

    gameFile back(dir / gameName(1));
    EXPECT_EQ(back.schedItem().getDateOpntStr(),
              scheduleItem(1, 6, 95, "Central Tech", false, 1).getDateOpntStr());
    // Two three-pointers make 6 points.
    EXPECT_EQ(back.opntRec().getTotalPts(), 6);
    EXPECT_TRUE(back.dataEntered());
    const playerRecord* adams = back.getPlayerRec(playerName("Adams", "Bob"));
    ASSERT_NE(adams, nullptr);
    EXPECT_EQ(adams->getStatRecord(), stats);
    EXPECT_EQ(adams->name().dataEntered(), 1);
    // Five two-pointers and three free throws: 5 * 2 + 3 = 13. The nine attempts add nothing.
    EXPECT_EQ(back.getTotalPts(), 13);
    playerStats totals{};
    // The result counts the records, Baker's included, while the totals equal Adams's line because
    // Baker has zeros.
    EXPECT_EQ(back.getStatTotals(totals), 2);
    EXPECT_EQ(totals, stats);
    playerRecordList played;
    // Here too the result is the number of records, 2, and the list is what tells who played:
    // Adams alone.
    EXPECT_EQ(back.playersWhoPlayed(played), 2);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name().fullName(), "Adams, Bob");
}

// Four quarters entered for a player do not make the game count as entered, but a single final
// score does, here the opponent's 2.
TEST_F(gameFileTest, DataEnteredLooksAtFinalsAndOpponentOnly) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    playerStats stats{};
    stats[playerStat::quartersPlayed] = 4;
    ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Bob"), stats), writeResult::written);
    EXPECT_FALSE(current->dataEntered());
    scoreRecord scores{};
    scores[scoreStat::opntFinal] = 2;
    ASSERT_EQ(current->setScores(scores), writeResult::written);
    EXPECT_TRUE(current->dataEntered());
}

TEST_F(gameFileTest, GameWithoutPlayersHasFiveLinesAndNoPoints) {
    // The file ends after the opponent's line, which has to read as a game with an empty player
    // list and not as a damaged one.
    writeBytes(gameName(1), crlf({"1 5 95", "Central", "1 0", newScoreLine, zeros13}));
    gameFile game(dir / gameName(1));
    EXPECT_TRUE(game.getPlayerRecList().empty());
    EXPECT_EQ(game.getTotalPts(), 0);
}

TEST_F(gameFileTest, DuplicateGamesAreTheSameDisplayString) {
    ASSERT_EQ(add(1, 5, 95, "Central", true, gtConference), 1);
    // Year and type differ from the first game, yet the add is refused, because neither is part of
    // the display string that is compared.
    EXPECT_EQ(add(1, 5, 96, "Central", true, gtTournament), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::information,
                                   "A game with this opponent, date, and location already "
                                   "exists--another cannot be added."));
    // Letter case counts in the comparison, and so does the location in the next add, so both are
    // new games.
    EXPECT_EQ(add(1, 5, 95, "central"), 1);
    EXPECT_EQ(add(1, 5, 95, "Central", false), 1);
    EXPECT_EQ(games->getDFList().size(), 3u);
}

TEST_F(gameFileTest, FortyGamesAtMost) {
    for (int i = 1; i <= 40; ++i)
        ASSERT_EQ(add(1, 1, 95, "Team " + std::to_string(i)), 1);
    EXPECT_EQ(add(1, 1, 95, "Team 41"), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::information,
                                   "A game cannot be added.  This team already has the "
                                   "maximum number of games."));
    // The refusal comes before a file is made, so number 41 is not left behind in the folder.
    EXPECT_FALSE(std::filesystem::exists(gameName(41)));
}

TEST_F(gameFileTest, GameNumbersAreReused) {
    for (int i = 1; i <= 40; ++i)
        writeGame(i, "1 1 95", "Team " + std::to_string(i));
    // Removing number 5 leaves 39 games, below the limit of forty, and one gap. The new game takes
    // that gap and not number 41.
    std::filesystem::remove(gameName(5));
    // The files were written and removed without the manager, so it has to scan the folder again
    // before it picks a number.
    games->markDirty();
    ASSERT_EQ(add(2, 1, 95, "New"), 1);
    EXPECT_EQ(current->path(), dir / gameName(5));
    EXPECT_EQ(gameFile(dir / gameName(5)).schedItem().opponent(), "New");
}

// The lower-case file holds number 1, so the new game gets number 2 even where the file system
// would take both spellings side by side. The old file is also listed as a game.
TEST_F(gameFileTest, GameNumbersCountInAnyLetterCase) {
    writeBytes("t001g001.cbg", crlf({"1 1 95", "Lower", "1 0", newScoreLine, zeros13}));
    games->markDirty();
    ASSERT_EQ(add(2, 1, 95, "New"), 1);
    EXPECT_EQ(current->path(), dir / gameName(2));
    EXPECT_EQ(games->getDFList().size(), 2u);
}

TEST_F(gameFileTest, AllGameNumbersInUse) {
    // Directories take the names without being games of the schedule.
    for (int i = 1; i <= 999; ++i)
        std::filesystem::create_directory(gameName(i));
    EXPECT_EQ(add(1, 1, 95, "Nowhere"), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::error,
                                   "This team contains the maximum number of games.  Remove "
                                   "games in order to add new ones."));
}

TEST_F(gameFileTest, NewGameThatCannotBeWrittenLeavesNothingAndKeepsTheCurrentGame) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    // The plain pointer is kept to show that `current` still owns the very same object after each
    // failure, and not an equal one read again.
    gameFile* before = current.get();
    for (fileOp op : {fileOp::create, fileOp::write, fileOp::sync}) {
        // Messages are cleared in each pass, so that the count of one below belongs to this fault
        // alone.
        messages.clear();
        failNext(op);
        EXPECT_EQ(add(1, 6, 95, "North"), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, "Unable to add game.  Check the disk."));
        EXPECT_EQ(current.get(), before);
        EXPECT_FALSE(std::filesystem::exists(gameName(2)));
    }
}

// Years 69 to 99 sort before years 0 to 68, as 1969 to 2068 would. That puts 3/1/69 first, 1/10/0
// after 12/15/99 and 3/1/68 last. Games on the same day keep the order of their numbers, so game 1
// comes before game 3.
TEST_F(gameFileTest, ScheduleIsInCalendarOrderThroughTheYearWindow) {
    writeGame(1, "1 10 0", "Early");
    writeGame(2, "12 15 99", "Late");
    writeGame(3, "1 10 0", "Same day");
    writeGame(4, "2 1 99", "Middle");
    writeGame(5, "3 1 68", "Last");
    writeGame(6, "3 1 69", "First");
    games->markDirty();
    EXPECT_EQ(displayStrings(), (std::vector<std::string>{
                                    scheduleItem(3, 1, 69, "First", true, 0).getDateOpntStr(),
                                    scheduleItem(2, 1, 99, "Middle", true, 0).getDateOpntStr(),
                                    scheduleItem(12, 15, 99, "Late", true, 0).getDateOpntStr(),
                                    scheduleItem(1, 10, 0, "Early", true, 0).getDateOpntStr(),
                                    scheduleItem(1, 10, 0, "Same day", true, 0).getDateOpntStr(),
                                    scheduleItem(3, 1, 68, "Last", true, 0).getDateOpntStr()}));
    // The file list goes by game number, so its first entry is game 1 although the schedule puts
    // that game fourth.
    EXPECT_EQ(games->getDFList()[0].displayString,
              scheduleItem(1, 10, 0, "Early", true, 0).getDateOpntStr());
    // Position 4 of the schedule is "Same day", which is stored as game 3.
    EXPECT_EQ(games->gamePathOf(displayStrings()[4]), dir / gameName(3));
    EXPECT_EQ(games->gamePathOf("no such game"), std::filesystem::path());
    // The result is an index into the schedule: after both games of the same date (5), between
    // "Late" at 2 and "Early" at 3 (3), and before 3/1/69 (0).
    EXPECT_EQ(games->whereToInsert(scheduleItem(1, 10, 0, "X", true, 0)), 5u);
    EXPECT_EQ(games->whereToInsert(scheduleItem(12, 31, 99, "X", true, 0)), 3u);
    EXPECT_EQ(games->whereToInsert(scheduleItem(1, 1, 69, "X", true, 0)), 0u);
}

TEST_F(gameFileTest, DisplayStringListsByGameTypeReturnTheTotal) {
    ASSERT_EQ(add(1, 5, 95, "Conf", true, gtConference), 1);
    ASSERT_EQ(add(1, 6, 95, "Nonconf", true, gtNonconference), 1);
    ASSERT_EQ(add(1, 7, 95, "Trmt", true, gtTournament), 1);
    schedList conf, nonconf, trmt;
    // Each list receives one game while the result is 3, so a caller must take the size of the
    // list, and not the result, for the number of games of that type.
    EXPECT_EQ(games->getConfDOStrings(conf), 3);
    EXPECT_EQ(games->getNConfDOStrings(nonconf), 3);
    EXPECT_EQ(games->getTrmtDOStrings(trmt), 3);
    // The expected strings are built with type 0 throughout, which works because the type does not
    // show in them.
    EXPECT_EQ(conf, schedList{scheduleItem(1, 5, 95, "Conf", true, 0).getDateOpntStr()});
    EXPECT_EQ(nonconf, schedList{scheduleItem(1, 6, 95, "Nonconf", true, 0).getDateOpntStr()});
    EXPECT_EQ(trmt, schedList{scheduleItem(1, 7, 95, "Trmt", true, 0).getDateOpntStr()});
    EXPECT_EQ(games->getScheduleList().size(), 3u);
}

TEST_F(gameFileTest, TeamWithoutGames) {
    schedList list;
    EXPECT_EQ(games->getDateOpntStrings(list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(games->getDFList().empty());
    // The file prefix carries the folder, the team number and the G, and the folder prefix ends in
    // a slash, so a file name can be appended to it directly.
    EXPECT_EQ(games->filePrefix(), (dir / "T001G").string());
    EXPECT_EQ(games->dirPrefix(), dir.string() + "/");
}

// One file holds a line that is no date and the other is empty. Both stay in the lists with the
// default item, so either of them may stand at index 1.
TEST_F(gameFileTest, UnreadableGameFileIsListedWithTheDefaultItem) {
    writeBytes(gameName(1), "garbage\r\n");
    writeBytes(gameName(2), "");
    games->markDirty();
    ASSERT_EQ(games->getDFList().size(), 2u);
    EXPECT_EQ(games->getScheduleList()[1].getDateStr(), "1/1/1");
    EXPECT_EQ(games->getScheduleList()[1].opponent(), "");
    EXPECT_TRUE(games->getScheduleList()[1].home());
}

TEST_F(gameFileTest, RosterChangesAreCarriedIntoEveryGame) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    ASSERT_EQ(add(1, 6, 95, "North"), 1);
    // Game 2 gets statistics for Adams and game 1 does not. This difference decides below whether
    // a removal deletes his record or keeps it.
    playerStats stats{};
    stats[playerStat::quartersPlayed] = 3;
    ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Bob"), stats),
              writeResult::written);  // game 2 only

    // Passing the open game lets the change go through that object. Were its file changed
    // underneath it, `current` would hold old records and need a reload.
    EXPECT_TRUE(games->addPlayer(playerName("Carter", "Cy"), current.get()));
    EXPECT_FALSE(current->needsReload()) << "changed through itself";
    EXPECT_NE(current->getPlayerRec(playerName("Carter", "Cy")), nullptr);
    for (int n : {1, 2}) {
        gameFile game(dir / gameName(n));
        EXPECT_NE(game.getPlayerRec(playerName("Carter", "Cy")), nullptr) << n;
    }

    EXPECT_TRUE(games->editPlayerName(playerName("Adams", "Bob"), playerName("Abbot", "Rob"),
                                      current.get()));
    // Game 1 has no data for the player and drops his record. Game 2 has three quarters for him,
    // so it keeps the record with its statistics and marks it inactive.
    EXPECT_TRUE(games->removePlayer("Abbot, Rob", current.get()));
    gameFile first(dir / gameName(1));
    EXPECT_EQ(first.getPlayerRecList().findPlayerRec("Abbot, Rob"), nullptr);
    EXPECT_EQ(first.getPlayerRecList().findPlayerRec("Adams, Bob"), nullptr);
    const playerRecord* kept = current->getPlayerRecList().findPlayerRec("Abbot, Rob");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name().active(), 0);
    EXPECT_EQ(kept->name().dataEntered(), 1);
    EXPECT_EQ(kept->getStatRecord(), stats);

    // The name of an inactive record comes back unchanged when added again.
    EXPECT_TRUE(games->addPlayer(playerName("Abbot", "Rob"), current.get()));
    kept = current->getPlayerRecList().findPlayerRec("Abbot, Rob");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->name().active(), 0);
    EXPECT_EQ(kept->getStatRecord(), stats);
    // Game 1 had dropped the record, so there the same add makes a new one.
    gameFile firstAgain(dir / gameName(1));
    EXPECT_NE(firstAgain.getPlayerRecList().findPlayerRec("Abbot, Rob"), nullptr);
}

TEST_F(gameFileTest, RosterAddStopsAtTheFirstGameThatCannotBeWritten) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    ASSERT_EQ(add(1, 6, 95, "North"), 1);
    const std::string first = fileBytes(gameName(1));
    const std::string second = fileBytes(gameName(2));
    // The fault strikes once, at game 1. Had the add gone on after it, game 2 would have been
    // written and its bytes would differ.
    failNext(fileOp::rename);
    EXPECT_FALSE(games->addPlayer(playerName("Carter", "Cy"), current.get()));
    EXPECT_EQ(fileBytes(gameName(1)), first);
    EXPECT_EQ(fileBytes(gameName(2)), second);
    EXPECT_EQ(current->getPlayerRec(playerName("Carter", "Cy")), nullptr);
    EXPECT_FALSE(current->needsReload());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message(notifyKind::error, writeGameMessage));
}

TEST_F(gameFileTest, EveryFailingRewriteStepLeavesTheOldFileAndShowsItsMessage) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    const std::string before = fileBytes(gameName(1));
    for (fileOp op : {fileOp::create, fileOp::write, fileOp::sync, fileOp::rename}) {
        messages.clear();
        failNext(op);
        // Twelve different scores, none of them 0, differ from the zeros on disk in each place.
        EXPECT_EQ(current->setScores(scoreRecord{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                  writeResult::failed);
        EXPECT_EQ(fileBytes(gameName(1)), before);
        // A failed step must not leave a temporary file, so the folder holds the game and the team
        // file and nothing else.
        std::vector<std::string> expectedFiles{gameName(1), "TEAM001.CBT"};
        EXPECT_EQ(filesIn(dir), expectedFiles);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], message(notifyKind::error, writeGameMessage));
    }
    failNext(fileOp::write);
    EXPECT_EQ(current->addPlayer(playerName("Carter", "Cy")), writeResult::failed);
    // The player must be missing from memory as well, since his record never reached the file.
    EXPECT_EQ(current->getPlayerRecList().findPlayerRec("Carter, Cy"), nullptr);
    // A rename or removal that cannot be written leaves the records as the file holds them.
    failNext(fileOp::write);
    EXPECT_EQ(current->editPlayer(playerName("Adams", "Bob"), playerName("Abbot", "Rob")),
              writeResult::failed);
    failNext(fileOp::write);
    // An empty first name keeps the comma and the blank, so Baker's full name is "Baker, ".
    EXPECT_EQ(current->removePlayer("Baker, "), writeResult::failed);
    EXPECT_NE(current->getPlayerRecList().findPlayerRec("Adams, Bob"), nullptr);
    EXPECT_EQ(current->getPlayerRecList().findPlayerRec("Abbot, Rob"), nullptr);
    EXPECT_NE(current->getPlayerRecList().findPlayerRec("Baker, "), nullptr);
    EXPECT_EQ(fileBytes(gameName(1)), before);
}

TEST_F(gameFileTest, GameThatCannotBeReadFailsItsOperations) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    // The bytes stay the same, but the file is no longer the one this game wrote, so the next
    // change has to read it first.
    writeBytes(gameName(1), fileBytes(gameName(1)));  // rewritten by another hand
    failNext(fileOp::open);
    // Reading comes before writing, so the failed open ends the call with the message for access
    // and not the one for updating.
    EXPECT_EQ(current->setScores(scoreRecord{}), writeResult::failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              message(notifyKind::error, "Unable to access game information.  Check the disk."));
    EXPECT_TRUE(current->needsReload());
    EXPECT_EQ(current->getPlayerRec(playerName("Adams", "Bob")), nullptr) << "holds no players";
    // The fault is used up, so this refresh can open the file, and the players come back.
    EXPECT_TRUE(current->refresh());
    EXPECT_NE(current->getPlayerRec(playerName("Adams", "Bob")), nullptr);
    EXPECT_FALSE(current->needsReload());
}

// After its own write the game is what its file holds and is not read back; a file changed by
// another hand is noticed by its stamp when the game refreshes, and read once. Its getters
// never look at the file.
TEST_F(gameFileTest, OwnWritesAreNotReadBackButOutsideChangesAre) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    const playerName adams("Adams", "Bob");
    playerStats stats{};
    stats[playerStat::offRebounds] = 3;
    // The counts start here, so that opens and renames made while adding the game are left out.
    clearFaults();
    ASSERT_EQ(current->setPlayerRec(adams, stats), writeResult::written);
    EXPECT_EQ(current->getPlayerRec(adams)->getStatRecord(), stats);
    EXPECT_EQ(callsMade(fileOp::open), 0u) << "not read back";
    EXPECT_EQ(callsMade(fileOp::rename), 1u);

    std::string text = fileBytes(gameName(1));
    // The offensive rebounds are the eighth number of the line. The pattern is eight digits with a
    // blank after each, 16 characters, and its replacement has the same length, so the rest of the
    // text stays in place.
    const std::size_t at = text.find("0 0 0 0 0 0 0 3 ");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 16, "0 0 0 0 0 0 0 7 ");
    writeBytes(gameName(1), text);
    EXPECT_EQ(current->getPlayerRec(adams)->getStatRecord()[playerStat::offRebounds], 3);
    EXPECT_EQ(callsMade(fileOp::open), 0u) << "a getter reads memory only";
    EXPECT_TRUE(current->refresh());
    EXPECT_EQ(current->getPlayerRec(adams)->getStatRecord()[playerStat::offRebounds], 7);
    // The second refresh finds the stamp it already knows and leaves the file closed, which keeps
    // the count of opens at 1.
    EXPECT_TRUE(current->refresh());
    EXPECT_EQ(current->getPlayerRec(adams)->getStatRecord()[playerStat::offRebounds], 7);
    EXPECT_EQ(callsMade(fileOp::open), 1u) << "read once";
}

// A change that leaves the file this game wrote as it is writes nothing; a game read from its
// file writes it whole on the first change the user confirms, as it always did.
TEST_F(gameFileTest, AChangeThatLeavesTheFileAsItIsWritesNothing) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    const scoreRecord scores{10, 8, 12, 9, 8, 11, 10, 10, 0, 0, 40, 38};
    // This write brings the file to the form that the setters below compare with.
    ASSERT_EQ(current->setScores(scores), writeResult::written);
    clearFaults();
    EXPECT_EQ(current->setScores(scores), writeResult::unchanged);
    EXPECT_EQ(current->setOpntRec(current->opntRec()), writeResult::unchanged);
    EXPECT_EQ(current->setSchedItem(current->schedItem()), writeResult::unchanged);
    // Adams's statistics are still zero from the new game, so an empty record is no change.
    EXPECT_EQ(current->setPlayerRec(playerName("Adams", "Bob"), playerStats{}),
              writeResult::unchanged);
    EXPECT_EQ(callsMade(fileOp::create), 0u);

    // This object has read the file but not written it. Its first call writes although the scores
    // are equal, and after that the same call finds nothing to change.
    gameFile read(dir / gameName(1));
    clearFaults();
    EXPECT_EQ(read.setScores(scores), writeResult::written);
    EXPECT_EQ(callsMade(fileOp::create), 1u);
    clearFaults();
    EXPECT_EQ(read.setScores(scores), writeResult::unchanged);
    EXPECT_EQ(callsMade(fileOp::create), 0u);
}

TEST_F(gameFileTest, RemoveGamesDeletesOnlyThisTeamsGames) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    ASSERT_EQ(add(1, 6, 95, "North"), 1);
    // This name begins with T002G and not with the team's own T001G, so it must survive.
    writeBytes("T002G001.CBG", "other team\r\n");
    games->removeGames();
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"T002G001.CBG", "TEAM001.CBT"}));
    EXPECT_FALSE(games->dirty());
    // The lists are emptied along with the files, and the manager needs no new scan to know it.
    EXPECT_TRUE(games->getDFList().empty());
}

// The display strings and paths of the file list, then the schedule's display strings.
std::vector<std::string> listsOf(gameFileMgr& games) {
    std::vector<std::string> lists;
    for (const gameEntry& entry : games.getDFList())
        lists.push_back(entry.displayString + " " + std::string(gameFileNameOf(entry.path)));
    for (const scheduleItem& item : games.getScheduleList())
        lists.push_back(item.getDateOpntStr());
    return lists;
}

// The program's own changes keep the lists as a new scan of the folder finds them, without one.
TEST_F(gameFileTest, TheListsKeptWithoutAScanAreWhatAScanFinds) {
    // Each call makes a new manager, which has nothing kept and must find its lists in the folder
    // as it is at that moment.
    const auto scanned = [&] {
        gameFileMgr fresh(dir, team.fileName());
        return listsOf(fresh);
    };
    // The games are added out of calendar order, so keeping the schedule right takes insertion:
    // West of 12/15/94 goes to the front, then Central, South and North.
    ASSERT_EQ(add(1, 20, 95, "North"), 1);
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    ASSERT_EQ(add(12, 15, 94, "West", false, gtTournament), 1);
    ASSERT_EQ(add(1, 5, 95, "South"), 1);  // the same date as Central: found after it
    EXPECT_FALSE(games->dirty());
    EXPECT_EQ(listsOf(*games), scanned());

    const scheduleItem later(2, 1, 95, "Eastern", true, gtNonconference);
    ASSERT_EQ(current->setSchedItem(later), writeResult::written);  // South, the last added
    // The game writes its own file without telling the manager, so the caller must report the new
    // item. South moves from 1/5 to 2/1, behind North of 1/20.
    games->gameChanged(current->path(), current->schedItem());
    EXPECT_FALSE(games->dirty());
    EXPECT_EQ(listsOf(*games), scanned());

    // Central was added second and is game 2, index 1 of the file list. Its path is taken while
    // the list still holds the game.
    const std::filesystem::path central = games->gamePathOf(games->getDFList()[1].displayString);
    ASSERT_TRUE(removeFile(central));
    games->gameRemoved(central);
    EXPECT_FALSE(games->dirty());
    EXPECT_EQ(listsOf(*games), scanned());
    EXPECT_EQ(games->getDFList().size(), 3u);
}

TEST_F(gameFileTest, RemoveGamesStopsAtAFileThatCannotBeDeleted) {
    ASSERT_EQ(add(1, 5, 95, "Central"), 1);
    ASSERT_EQ(add(1, 6, 95, "North"), 1);
    // The fault strikes at the first file. Game 2 could have been deleted, so finding both shows
    // that the removal stopped there.
    failNext(fileOp::remove);
    games->removeGames();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              message(notifyKind::warning, "Unable to remove game information.  Check the disk."));
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{gameName(1), gameName(2), "TEAM001.CBT"}));
}

}  // namespace

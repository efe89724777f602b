// The play log on disk: lines kept and synced, a cut last line lost alone, failed writes.
#include <gtest/gtest.h>

#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/program_files.h"
#include "data_test_support.h"
#include "live/jersey_numbers.h"
#include "live/live_game.h"
#include "live/shorthand.h"

namespace {

// Both players wear numbers, so the plays below can name them by one digit.
const std::vector<rosterPlayer> roster = {
    {playerName("Able", "A"), "1"},
    {playerName("Baker", "B"), "2"},
};

// Takes the play without looking at the line's kind, so the text must be one that reads as a play.
play typed(const std::string& text) {
    return readShorthand(text, roster).thePlay;
}

// The game file and its log differ only in the extension. A liveGame is given the game file's path
// and finds the log beside it.
class playLogTest : public dataTest {
  protected:
    std::filesystem::path gamePath() const { return dir / "T001G001.CBG"; }
    std::filesystem::path logPath() const { return dir / "T001G001.CBP"; }
};

TEST_F(playLogTest, keepsEachPlayAsOneLineAndReadsThemBack) {
    {
        // The block ends this object's life before the log is read again, so the second one can
        // know only what is on disk.
        liveGame live(gamePath());
        EXPECT_FALSE(live.hasLog());
        ASSERT_TRUE(live.begin(std::nullopt));
        EXPECT_TRUE(live.add(typed("in 1 2")).kept);
        EXPECT_TRUE(live.add(typed("1 3 f")).kept);
        EXPECT_TRUE(live.add(typed("o 2")).kept);
        // Undo takes back the last play, number 3, and the replacement then changes number 2. Both
        // are written as new lines with numbers of their own, 4 and 5; the lines they act on stay
        // in the file.
        EXPECT_TRUE(live.undo().kept);
        EXPECT_TRUE(live.replace(2, typed("2 2")).kept);
    }
    EXPECT_EQ(fileBytes(logPath()),
              crlf({"1\tsub\tin\tAble\tA\tBaker\tB\tout", "2\tus\tAble\tA\t3 f", "3\tthem\t2",
                    "4\tdel\t3", "5\tedit\t2\tus\tBaker\tB\t2"}));
    liveGame again(gamePath());
    ASSERT_TRUE(again.hasLog());
    EXPECT_EQ(lossMessage(again.logPath(), again.log()), "");
    // The substitution and Baker's 2 are left. Able's three and foul were replaced and the
    // opponent's 2 was undone, which gives 2 to 0.
    ASSERT_EQ(again.game().lines.size(), 2u);
    EXPECT_EQ(again.game().state.teamPoints(), 2);
    EXPECT_EQ(again.game().state.opntPoints(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(playLogTest, aLastLineCutShortLosesOnlyItAndSaysSo) {
    // The third line has no line end, which is the mark of a write that stopped midway.
    writeBytes(logPath(), crlf({"1\tus\tAble\tA\t2", "2\tthem\t3"}) + "3\tus\tAble");
    liveGame live(gamePath());
    EXPECT_TRUE(live.log().lastLineCut);
    EXPECT_EQ(lossMessage(live.logPath(), live.log()),
              "The last line of T001G001.CBP was cut short.  That play is lost.");
    EXPECT_EQ(live.game().lines.size(), 2u);
    // The next play starts on a line of its own.
    ASSERT_TRUE(live.begin(std::nullopt));
    ASSERT_TRUE(live.add(typed("2 1")).kept);
    // The cut piece is gone from the file, and the new play takes the number 3 that the lost one
    // had.
    EXPECT_EQ(fileBytes(logPath()),
              crlf({"1\tus\tAble\tA\t2", "2\tthem\t3", "3\tus\tBaker\tB\t1"}));
}

TEST_F(playLogTest, aLineInTheMiddleThatHoldsNoPlayIsPassedOverAndTold) {
    // The bad line has its line end, so it does not count as cut, and the line after it is still
    // read. The message counts lines of the file, not play numbers.
    writeBytes(logPath(), crlf({"1\tus\tAble\tA\t2", "garbage", "3\tthem\t3"}));
    liveGame live(gamePath());
    EXPECT_FALSE(live.log().lastLineCut);
    EXPECT_EQ(lossMessage(live.logPath(), live.log()),
              "Line 2 of T001G001.CBP holds no play and is passed over.");
    EXPECT_EQ(live.game().lines.size(), 2u);
}

TEST_F(playLogTest, aPlayThatCannotBeWrittenOrSyncedIsNotKept) {
    liveGame live(gamePath());
    ASSERT_TRUE(live.begin(std::nullopt));
    ASSERT_TRUE(live.add(typed("1 2")).kept);
    // The log's bytes after one kept play; each failed add must leave exactly these.
    const std::string before = fileBytes(logPath());
    const struct {
        fileOp op;
        int error;
    } faults[] = {{fileOp::write, ENOSPC}, {fileOp::sync, EIO}};
    // A failed sync comes after the line was written, so that line has to be taken out of the file
    // again. In both cases the score also stays at 2: a play that is not on disk is not counted.
    for (const auto& fault : faults) {
        failNext(fault.op, fault.error);
        const liveGame::outcome result = live.add(typed("2 3"));
        EXPECT_FALSE(result.kept);
        EXPECT_EQ(fileBytes(logPath()), before);
        EXPECT_EQ(live.game().state.teamPoints(), 2);
    }
    // Four bytes of the line reach the file before the write of the rest fails.
    shortenNextWrite(4);
    failNext(fileOp::write, ENOSPC);  // the rest of the short write fails
    EXPECT_FALSE(live.add(typed("2 3")).kept);
    EXPECT_EQ(fileBytes(logPath()), before);  // the piece written is taken away again
    // One message for each failed add, and none for the plays that were kept.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], message(notifyKind::error, "Unable to keep the play.  Check the disk."));
    // The failures leave the log usable: the same play is now kept as the second entry.
    ASSERT_TRUE(live.add(typed("2 3")).kept);
    EXPECT_EQ(readPlayLog(logPath()).entries.size(), 2u);
}

TEST_F(playLogTest, theGameFileIsRewrittenFromThePlaysAndADialogChangeIsSeen) {
    // The 7 that ends Able's counters and the 4 2 that ends the opponent's line come from no play,
    // so they show whether the rewrite leaves such figures alone.
    writeBytes(gamePath(), crlf({"1 5 95", "Central", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0",
                                 "0 0 0 0 0 0 0 0 0 0 0 4 2", "Able", "A", "1 0",
                                 "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 7", "Baker", "B", "1 0",
                                 "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    gameFile game(gamePath());
    liveGame live(gamePath());
    ASSERT_TRUE(live.begin(std::nullopt));
    ASSERT_TRUE(live.add(typed("in 1")).kept);
    ASSERT_TRUE(live.add(typed("1 3 a")).kept);
    ASSERT_TRUE(live.add(typed("o 2 f")).kept);
    ASSERT_EQ(live.writeBox(game), 0);
    // Points against and the opponent's games won and lost stay as typed.
    EXPECT_EQ(fileBytes(gamePath()), crlf({"1 5 95", "Central", "1 0", "3 2 0 0 0 0 0 0 0 0 3 2 ",
                                           "0 0 1 1 0 0 0 0 1 0 0 4 2", "Able", "A", "1 1",
                                           "1 1 1 0 0 0 0 0 0 0 1 0 0 0 0 7", "Baker", "B", "1 0",
                                           "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    // The file's 7 and 4 2 have no match in the plays, and they do not count as a difference.
    EXPECT_FALSE(boxDiffers(live.game().state.box(), game));
    // Two more plays kept but the game file not rewritten: it is behind, not corrected.
    ASSERT_TRUE(live.add(typed("o 3")).kept);
    ASSERT_TRUE(live.add(typed("1 or")).kept);
    const auto plays = readGamePlays(gamePath());
    ASSERT_TRUE(plays.has_value());
    // The file still holds the box as the first three plays left it, so it counts as behind;
    // writing the box again brings it level.
    EXPECT_EQ(standingOf(*plays, game), boxStanding::behind);
    ASSERT_EQ(live.writeBox(game), 0);
    EXPECT_EQ(standingOf(*readGamePlays(gamePath()), game), boxStanding::same);
    playerStats corrected = game.getPlayerRec(playerName("Baker", "B"))->getStatRecord();
    // No play gives Baker a steal, so no earlier point in the log can explain the file's figures.
    // That is what parts a corrected game file from one that is behind.
    corrected[playerStat::steals] = 1;
    ASSERT_NE(game.setPlayerRec(playerName("Baker", "B"), corrected), writeResult::failed);
    EXPECT_TRUE(boxDiffers(live.game().state.box(), game));
    EXPECT_EQ(standingOf(*readGamePlays(gamePath()), game), boxStanding::corrected);
}

TEST_F(playLogTest, aStartingBoxIsTheLogsFirstLine) {
    startingBox start;
    start.scores = {10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10, 8};
    playerRecord record(playerName("Able", "A"));
    // Counters in record order: one quarter, five twos tried and made, which are Able's 10 points,
    // and two fouls.
    record.setStatRecord({1, 0, 0, 5, 5, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0});
    start.players.push_back(record);
    {
        liveGame live(gamePath());
        ASSERT_TRUE(live.begin(start));
        ASSERT_TRUE(live.add(typed("1 2")).kept);
    }
    // The start line has no number, so the plays still count from 1. It holds the scores, the
    // opponent's counters, then each player's name and counters.
    EXPECT_EQ(fileBytes(logPath()),
              crlf({"start\t10 8 0 0 0 0 0 0 0 0 10 8\t0 0 0 0 0 0 0 0 0 0 0 0 0\tAble\tA\t1 0 0 "
                    "5 5 0 0 0 0 2 0 0 0 0 0 0",
                    "1\tus\tAble\tA\t2"}));
    liveGame again(gamePath());
    // Only the 1st has points in the starting box, so the new 2 falls in the 2nd. Able's made twos
    // go from 5 to 6.
    EXPECT_EQ(again.game().state.box().scores[scoreStat::teamQ2], 2);
    EXPECT_EQ(
        again.game().state.box().lineOf(playerName("Able", "A"))->stats[playerStat::twoPtMade], 6);
}

}  // namespace

namespace {

TEST_F(playLogTest, jerseyNumbersAreKeptBesideTheTeamFileEachOnce) {
    const std::filesystem::path team = dir / "TEAM001.CBT";
    jerseyNumbers numbers;
    numbers.read(team);
    // Numbers are compared as text, so 00 and 0 can be worn by two players at once.
    EXPECT_TRUE(numbers.set(playerName("Able", "A"), "00"));
    EXPECT_TRUE(numbers.set(playerName("Baker", "B"), "0"));
    EXPECT_FALSE(numbers.set(playerName("Baker", "B"), "00"));  // Able wears it
    // Neither a number over 99 nor a letter is taken, and Baker keeps the 0 he had, as the file
    // shows below.
    EXPECT_FALSE(numbers.set(playerName("Baker", "B"), "100"));
    EXPECT_FALSE(numbers.set(playerName("Baker", "B"), "a"));
    ASSERT_EQ(numbers.write(team), 0);
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBN"), crlf({"Able", "A", "00", "Baker", "B", "0"}));
    jerseyNumbers again;
    again.read(team);
    EXPECT_EQ(again.numberOf(playerName("Able", "A")), "00");
    EXPECT_EQ(again.numberOf(playerName("Baker", "B")), "0");
    // An empty text takes the number away and is not refused as a bad number.
    EXPECT_TRUE(again.set(playerName("Able", "A"), ""));
    EXPECT_EQ(again.numberOf(playerName("Able", "A")), "");
}

TEST_F(playLogTest, aRemovedTeamTakesItsLogsAndNumbersAndNoOthers) {
    for (const char* name : {"T001G001.CBP", "T001G007.CBP", "TEAM001.CBN", "T002G001.CBP",
                             "TEAM002.CBN", "T001G001.CBG"})
        writeBytes(dir / name, "x");
    // The digits of the team file's name pick the files: TEAM001 takes the logs that begin with
    // T001 and its own number file. The game file T001G001.CBG stays, as this call removes only
    // logs and numbers.
    removeTeamLiveFiles(dir, "TEAM001.CBT");
    EXPECT_EQ(filesIn(dir),
              (std::vector<std::string>{"T001G001.CBG", "T002G001.CBP", "TEAM002.CBN"}));
}

}  // namespace

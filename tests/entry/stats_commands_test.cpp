// The Enter menu on the real application: game score, opponent and player statistics, typed
// as a user types them, checked on the screen and in the game and team files.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/commands.h"
#include "data/file_faults.h"
#include "entry/stats_commands.h"
#include "state/season.h"
#include "stats_test_support.h"
#include "tui/dialog.h"

namespace {

using StatsCommandsTest = StatsEntryTest;

const std::string scoreTitle = "Enter Game Score";
const std::string opntTitle = "Enter Opponent Stats";
const std::string byPlayerTitle = "Enter Stats by Player";
const std::string byTeamTitle = "Enter Stats by Team";

const std::string threePtMessage =
    "The number of three point baskets made cannot be larger than the number of shots taken.";
const std::string twoPtMessage =
    "The number of two point baskets made cannot be larger than the number of shots taken.";
const std::string freeThrowMessage =
    "The number of free throws made cannot be larger than the number taken.";
const std::string noPlayersMessage = "There are no players entered for this team.";
const std::string lessThanMessage =
    "The number of points entered for players is less than the team score.";

// The helpers compare the dialog in front with this shape. The score dialog has twelve number
// fields: a team and an opponent value for each of five periods, then the two finals at indexes 10
// and 11.
dialogShape scoreShape() {
    return {scoreTitle, 37, 4};
}

dialogShape opntShape() {
    return {opntTitle, 39, 1};
}

// By Player shows a player list before this dialog under the same title, so a title check cannot
// tell the two apart. Tests that must know they are back in the list look for the text "Select
// player:".
dialogShape playerShape(bool byTeam) {
    if (byTeam) return {byTeamTitle, 43, 1};
    return {byPlayerTitle, 41, 1};
}

std::vector<std::string> zeros(std::size_t n) {
    return std::vector<std::string>(n, "0");
}

// A score record: team 40 (10 12 8 10 0) to opponent 38 (8 9 11 10 0).
scoreRecord scored() {
    // Values alternate team, opponent: 10-8, 12-9, 8-11, 10-10, 0-0, then the finals 40-38. Both
    // sides add up, so tests that start from this record get no quarter warning, and the nonzero
    // score leaves the statistics commands enabled.
    return {10, 8, 12, 9, 8, 11, 10, 10, 0, 0, 40, 38};
}

const playerName adams("Adams", "Bob");
// An empty first name is a case of its own: the dialog shows "Baker, " and the files keep an empty
// line in its place, so each player's record keeps its number of lines.
const playerName baker("Baker", "");
const playerName cole("Cole", "Dan");

TEST_F(StatsCommandsTest, GameScoreRefusesZeroToZeroWithTheFocusOnTheTeamFinal) {
    openGame({adams});
    const std::string before = fileBytes(gamePath);
    enterMenu('G');
    expectDialog(scoreShape());
    checkpoint([&] {
        // The dialog's origin is (3, 4) on the desktop, which begins on screen line 1: the
        // names end just left of the fields.
        EXPECT_EQ(rawText(27, 9, 8), "Wildcats");
        EXPECT_EQ(rawText(28, 10, 7), "Central");
        EXPECT_EQ(rawText(40, 7, 14), "Quarter Scores");
    });
    term->key(kbAltO);
    // The dialog stays on the screen behind the message, so the user sees what to correct.
    checkpoint([&] { EXPECT_EQ(rawText(40, 7, 14), "Quarter Scores"); });
    expectMessage("Error", "A zero to zero game score cannot be entered.");
    expectFocusedField(scoreTitle, 10);
    term->key(kbEsc);
    expectNothingOpen();
    run();
    EXPECT_EQ(fileBytes(gamePath), before);
}

// One way of filling in the score dialog, with the warning it must bring and the line it must
// leave in the game file. The typed texts alternate team and opponent, as the record does.
struct scoreCase {
    const char* what;
    std::vector<std::string> typed;  // in record order; "\b" empties a field
    const char* warning;             // "" for none
    const char* storedLine;
};

// A quarter mismatch warns but does not block: the score is stored either way. The team is
// compared first and its warning stands alone. In the case with both off, the team's quarters give
// 4 against 40 and the opponent's 4 against 38, yet only the team message may appear.
TEST_F(StatsCommandsTest, ScoresAreStoredWithAtMostOneQuarterWarning) {
    const char* teamWarning = "The team quarter scores entered do not add up to the final score.";
    const char* opntWarning =
        "The opponent quarter scores entered do not add up to the final score.";
    // Worked sums: with a 9 in the fourth quarter the team has 10+12+8+9+0 = 39 against 40; with a
    // 2 in the last period the opponent has 8+9+11+10+2 = 40 against 38. In the last case 1 to 0
    // passes the zero to zero check, but the team's empty quarters add up to 0, not 1.
    const scoreCase cases[] = {
        {"both add up",
         {"10", "8", "12", "9", "8", "11", "10", "10", "0", "0", "40", "38"},
         "",
         "10 8 12 9 8 11 10 10 0 0 40 38 "},
        {"team quarters off",
         {"10", "8", "12", "9", "8", "11", "9", "10", "0", "0", "40", "38"},
         teamWarning,
         "10 8 12 9 8 11 9 10 0 0 40 38 "},
        {"opponent quarters off",
         {"10", "8", "12", "9", "8", "11", "10", "10", "0", "2", "40", "38"},
         opntWarning,
         "10 8 12 9 8 11 10 10 0 2 40 38 "},
        {"both off: the team's warning only",
         {"1", "1", "1", "1", "1", "1", "1", "1", "0", "0", "40", "38"},
         teamWarning,
         "1 1 1 1 1 1 1 1 0 0 40 38 "},
        {"1 to 0 with all quarters empty",
         {"\b", "\b", "\b", "\b", "\b", "\b", "\b", "\b", "\b", "\b", "1", "\b"},
         teamWarning,
         "0 0 0 0 0 0 0 0 0 0 1 0 "},
    };
    for (const scoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own team, game and application. The test framework has already
        // called SetUp once, so a round first takes down the previous state and then builds a new
        // one; the framework's final TearDown closes the last round.
        TearDown();
        SetUp();
        openGame({adams});
        enterMenu('G');
        fill(c.typed);
        term->key(kbAltO);
        // Without an expected warning this step is left out, and the next one fails if a message
        // box is open after all. After a warning, that same step also catches a second one.
        if (*c.warning) expectMessage("Warning", c.warning);
        expectNothingOpen();
        // Opened again, the dialog shows what was stored.
        enterMenu('G');
        std::vector<std::string> shown;
        // An emptied field counts as 0, so it comes back as "0" when the dialog is opened again.
        for (const std::string& t : c.typed)
            shown.push_back(t == "\b" ? "0" : t);
        expectFields(scoreTitle, shown);
        term->key(kbEsc);
        run();
        const std::vector<std::string> lines = gameLines();
        // Stops this test before lines[3] is read from a file that is too short. The scores are
        // the fourth line, and their expected text ends in a space, unlike the statistics lines.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], c.storedLine);
    }
}

// A score is typed as numbers and Enter, as the other entry dialogs are: Enter after a
// number moves on (it stores nothing half-typed), from the last field to OK, and Enter on OK
// stores all twelve.
TEST_F(StatsCommandsTest, AScoreIsTypedWithDigitsAndEnterOnly) {
    openGame({adams});
    enterMenu('G');
    const std::vector<std::string> score = {"20", "13", "12", "9", "8",  "11",
                                            "10", "10", "2",  "0", "52", "43"};
    term->type(score.front());
    term->key(kbEnter);
    expectFocusedField(scoreTitle, 1);
    for (std::size_t i = 1; i < score.size(); ++i) {
        term->type(score[i]);
        term->key(kbEnter);
    }
    checkpoint([] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, scoreTitle) << "still open, the focus on OK";
    });
    expectFields(scoreTitle, score);
    term->key(kbEnter);
    expectNothingOpen();
    run();
    EXPECT_EQ(gameLines()[3], "20 13 12 9 8 11 10 10 2 0 52 43 ");
}

// The three statistics commands depend on the current game's score: disabled while it is zero to
// zero, enabled once a nonzero score is stored. The check is made on the command set itself and
// then by opening the opponent dialog from the menu.
TEST_F(StatsCommandsTest, ANonzeroScoreEnablesTheStatisticsCommands) {
    openGame({adams});
    const uint16_t statsCommands[] = {cmEnterOpntStats, cmEnterPlayerStats, cmEnterTeamStats};
    term->wait(100);  // an idle event: the enabled set follows the state
    checkpoint([&] {
        for (uint16_t command : statsCommands)
            EXPECT_FALSE(TView::commandEnabled(command)) << command;
    });
    enterMenu('G');
    // Eleven texts leave the twelfth field, the opponent final, at 0. The team's 3 in the first
    // quarter matches its final of 3, so the score is stored without a warning box that would get
    // in the way of the next steps.
    fill({"3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "3"});
    term->key(kbAltO);
    expectNothingOpen();
    // The command set is only brought up to date on an idle event, so the script has to pause
    // again after the score is stored and before it looks.
    term->wait(100);
    checkpoint([&] {
        for (uint16_t command : statsCommands)
            EXPECT_TRUE(TView::commandEnabled(command)) << command;
    });
    enterMenu('O');
    expectFields(opntTitle, zeros(13));
    term->key(kbEsc);
    run();
}

// Shots come in pairs, attempted then made: three pointers at 0 and 1, two pointers at 2 and 3,
// free throws at 4 and 5. All three pairs are wrong at first, so each press of OK reports the
// first one still wrong and puts the focus on its attempts field.
TEST_F(StatsCommandsTest, OpponentStatsAreCheckedInOrderThenStoredWithThePointsWarning) {
    openGame({adams}, scored());
    enterMenu('O');
    expectDialog(opntShape());
    checkpoint([&] { EXPECT_EQ(rawText(18 + 14, 1 + 1 + 2, 17), "Opponent: Central"); });
    // Without a default button Enter in a field moves on to the next one.
    term->key(kbEnter);
    expectFields(opntTitle, zeros(13));
    expectFocusedField(opntTitle, 1);
    // Goes back from field 1 to field 0, since fill starts typing wherever the focus is.
    term->key(kbShiftTab);
    // Made one above attempted, for all three kinds of shots.
    fill({"4", "5", "10", "11", "5", "6", "7", "20", "99", "12", "3", "2", "1"});
    term->key(kbAltO);
    expectMessage("Error", threePtMessage);
    expectFocusedField(opntTitle, 0);
    // No key is needed to clear the field: a refusal leaves its text selected, so this 5 replaces
    // the 4. Attempts then equal makes, which is allowed, and the check goes on to the two
    // pointers.
    term->type("5");
    term->key(kbAltO);
    expectMessage("Error", twoPtMessage);
    expectFocusedField(opntTitle, 2);
    term->type("11");
    term->key(kbAltO);
    expectMessage("Error", freeThrowMessage);
    expectFocusedField(opntTitle, 4);
    term->type("6");
    term->key(kbAltO);
    // 15 + 22 + 6 = 43 points, against an opponent final of 38.
    expectMessage("Warning",
                  "The number of points entered is not the same as the total team score.");
    expectNothingOpen();
    enterMenu('O');
    // The warning about the points comes after the record is accepted, so the corrected numbers
    // are all there when the dialog is opened again.
    expectFields(opntTitle, {"5", "5", "11", "11", "6", "6", "7", "20", "99", "12", "3", "2", "1"});
    term->key(kbEsc);
    run();
    const std::vector<std::string> lines = gameLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "5 5 11 11 6 6 7 20 99 12 3 2 1");
}

TEST_F(StatsCommandsTest, OpponentPointsEqualToTheFinalGiveNoMessage) {
    openGame({adams}, scored());
    enterMenu('O');
    // 3 x 4 + 2 x 10 + 6 = 38.
    fill({"10", "4", "30", "10", "8", "6"});
    term->key(kbAltO);
    expectNothingOpen();
    run();
    EXPECT_EQ(gameLines()[4], "10 4 30 10 8 6 0 0 0 0 0 0 0");
}

TEST_F(StatsCommandsTest, ByPlayerChecksQuartersAndFoulsAndStoresInGameAndTeamFiles) {
    openGame({cole, adams, baker}, scored());
    enterMenu('P');
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, byPlayerTitle);
        EXPECT_EQ(d->helpCtx, 41);
    });
    term->key(kbEnter);  // the first name of the list: Adams, Bob
    expectDialog(playerShape(false));
    // 5 quarters and 6 fouls are told as the field is left, by Enter or Tab, and the field
    // keeps the focus with its text selected; made equal to attempted passes.
    term->type("5");
    term->key(kbEnter);
    expectMessage("Error", "The maximum number of quarters is 4.");
    expectFocusedField(byPlayerTitle, 0);
    term->type("4");
    term->key(kbEnter);
    fill({"3", "3", "6", "5", "4", "4", "2", "5", "6"});  // Tab after each
    expectMessage("Error", "The maximum number of fouls is 5.");
    expectFocusedField(byPlayerTitle, 9);
    fill({"5", "1", "2", "3", "0", "1"});
    term->type("7");
    term->key(kbEnter);  // from the last field to OK, which the next Enter presses
    expectFields(byPlayerTitle,
                 {"4", "3", "3", "6", "5", "4", "4", "2", "5", "5", "1", "2", "3", "0", "1", "7"});
    term->key(kbEnter);  // 9 + 10 + 4 = 23 points, below the team's 40: no warning
    // Back to the player list for the next player; Adams again shows what was stored.
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, byPlayerTitle);
        EXPECT_EQ(d->helpCtx, 41);
        EXPECT_TRUE(onScreen("Select player:"));
    });
    term->key(kbEnter);
    expectFields(byPlayerTitle,
                 {"4", "3", "3", "6", "5", "4", "4", "2", "5", "5", "1", "2", "3", "0", "1", "7"});
    term->key(kbEsc);  // Cancel in the statistics dialog ends the command
    expectNothingOpen();
    run();
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "4 3 3 6 5 4 4 2 5 5 1 2 3 0 1 7");
    EXPECT_EQ(statsLineOf("Baker", ""), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    const std::vector<std::string> game = gameLines();
    EXPECT_EQ(game[5] + "|" + game[7], "Adams|1 1");
    EXPECT_EQ(fileBytes(programSeason().team.path()),
              "Wildcats\r\nAdams\r\nBob\r\n1 1\r\nBaker\r\n\r\n1 0\r\nCole\r\nDan\r\n1 0\r\n");
}

// A typed rebound goes to disk as one rewrite of the game file: the game is not read back,
// and the team file, whose bytes stay the same, is not written.
TEST_F(StatsCommandsTest, ATypedReboundRewritesTheGameFileOnceAndNothingElse) {
    openGame({adams, baker}, scored());
    enterMenu('P');
    term->key(kbEnter);  // Adams, Bob
    fill({"4", "0", "0", "6", "4"});
    term->key(kbAltO);  // his first line: the team file marks him as having data
    term->key(kbEnter);
    fill({"4", "0", "0", "6", "4", "0", "0", "3"});  // one offensive rebound more: 3
    std::string teamBefore;
    std::array<std::size_t, 3> rebound{};  // reads, files created, renames
    checkpoint([&] {
        teamBefore = fileBytes(programSeason().team.path());
        clearFaults();
    });
    term->key(kbAltO);
    checkpoint([&] {
        rebound = {callsMade(fileOp::open), callsMade(fileOp::create), callsMade(fileOp::rename)};
        EXPECT_TRUE(onScreen("Select player:"));
    });
    // OK on numbers the file holds already writes nothing at all.
    term->key(kbEnter);
    std::array<std::size_t, 3> unchanged{};
    checkpoint([] { clearFaults(); });
    term->key(kbAltO);
    checkpoint([&] {
        unchanged = {callsMade(fileOp::open), callsMade(fileOp::create), callsMade(fileOp::rename)};
    });
    term->key(kbEsc);
    run();
    EXPECT_EQ(rebound, (std::array<std::size_t, 3>{0, 1, 1})) << "one rewrite, no read";
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "4 0 0 6 4 0 0 3 0 0 0 0 0 0 0 0");
    EXPECT_EQ(fileBytes(programSeason().team.path()), teamBefore);
    EXPECT_EQ(unchanged, (std::array<std::size_t, 3>{0, 0, 0}));
}

// A team file that cannot be written when a player's first numbers are entered is told, and
// nothing is stored: the game file keeps his old line and the walk ends.
TEST_F(StatsCommandsTest, AFailedTeamFileWriteIsShownAndTheEntryNotStored) {
    openGame({adams, baker}, scored());
    const std::string teamBefore = fileBytes(programSeason().team.path());
    const std::string gameBefore = fileBytes(gamePath);
    enterMenu('P');
    term->key(kbEnter);  // Adams, Bob, who has no data yet
    fill({"4", "0", "0", "6", "4"});
    checkpoint([] { failNext(fileOp::write, ENOSPC); });
    term->key(kbAltO);
    expectMessage("Error", "Unable to update team information.  Check the disk.");
    expectNothingOpen();
    run();
    EXPECT_EQ(fileBytes(programSeason().team.path()), teamBefore);
    EXPECT_EQ(fileBytes(gamePath), gameBefore);
    EXPECT_EQ(programSeason().team.getDataEntered(adams), 0) << "memory is what the file holds";
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(programSeason().game->getPlayerRec(adams)->getStatRecord(), playerStats{});
}

TEST_F(StatsCommandsTest, ByPlayerFindsAPlayerWhoseLastNameHoldsAComma) {
    // "Smith, Jr, John" would split at its first comma into names no record carries.
    openGame({playerName("Smith, Jr", "John")}, scored());
    enterMenu('P');
    term->key(kbEnter);
    checkpoint([&] { EXPECT_TRUE(onScreen("Player: Smith, Jr, John")); });
    fill({"4", "0", "0", "2", "1"});
    term->key(kbAltO);
    checkpoint([&] { EXPECT_TRUE(onScreen("Select player:")); });
    term->key(kbEsc);
    expectNothingOpen();
    run();
    EXPECT_EQ(statsLineOf("Smith, Jr", "John"), "4 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(fileBytes(programSeason().team.path()), "Wildcats\r\nSmith, Jr\r\nJohn\r\n1 1\r\n");
}

// Too many points for the players is a warning, not a refusal: the line is stored and the player
// list comes back. Six two pointers make 12 points against a team final of 10.
TEST_F(StatsCommandsTest, PlayerPointsAboveTheTeamFinalAreStoredWithAWarning) {
    scoreRecord scores{};
    scores[scoreStat::teamFinal] = 10;
    // The first quarter carries all 10 points, so the team's quarters agree with its final.
    scores[scoreStat::teamQ1] = 10;
    openGame({adams}, scores);
    enterMenu('P');
    term->key(kbEnter);
    fill({"4", "0", "0", "6", "6"});  // 12 points
    term->key(kbAltO);
    expectMessage("Warning", "The number of points entered for players exceeds the team score.");
    checkpoint([&] { EXPECT_TRUE(onScreen("Select player:")); });
    term->key(kbEsc);
    expectNothingOpen();
    run();
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "4 0 0 6 6 0 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(StatsCommandsTest, ByTeamWalkStoresOkSkipsSkipAndComparesAfterTheLastPlayer) {
    openGame({adams, baker, cole}, scored());
    enterMenu('T');
    expectDialog(playerShape(true));
    fill({"4", "2", "1", "5", "3"});  // 3 + 6 = 9 points
    term->key(kbAltO);
    expectFields(byTeamTitle, zeros(16));
    checkpoint([&] { EXPECT_TRUE(onScreen("Player: Baker, ")); });
    // Skip checks the fields first: a letter is refused instead of skipping.
    term->type("x");
    term->key(kbAltS);
    expectMessage("Error", "Number must contain numeric characters only.");
    expectFocusedField(byTeamTitle, 0);
    term->type("3");
    term->key(kbAltS);
    checkpoint([&] { EXPECT_TRUE(onScreen("Player: Cole, Dan")); });
    fill({"2", "0", "0", "4", "4", "2", "1"});  // 8 + 1 = 9 points
    term->key(kbAltO);
    // 18 points of the team's 40, after the whole roster.
    expectMessage("Warning", lessThanMessage);
    expectNothingOpen();
    // Opened again, the walk shows what was stored.
    enterMenu('T');
    expectFields(byTeamTitle,
                 {"4", "2", "1", "5", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    term->key(kbAltC);
    expectNothingOpen();
    run();
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "4 2 1 5 3 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(statsLineOf("Baker", ""), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(statsLineOf("Cole", "Dan"), "2 0 0 4 4 2 1 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(fileBytes(programSeason().team.path()),
              "Wildcats\r\nAdams\r\nBob\r\n1 1\r\nBaker\r\n\r\n1 0\r\nCole\r\nDan\r\n1 1\r\n");
}

TEST_F(StatsCommandsTest, CancelStopsTheWalkKeepingWhatWasStored) {
    openGame({adams, baker, cole}, scored());
    enterMenu('T');
    fill({"4", "0", "0", "2", "1"});
    term->key(kbAltO);
    checkpoint([&] { EXPECT_TRUE(onScreen("Player: Baker, ")); });
    term->type("9");
    term->key(kbEsc);  // no check, no comparison, no third player
    expectNothingOpen();
    run();
    EXPECT_EQ(statsLineOf("Adams", "Bob"), "4 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(statsLineOf("Baker", ""), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(fileBytes(programSeason().team.path()),
              "Wildcats\r\nAdams\r\nBob\r\n1 1\r\nBaker\r\n\r\n1 0\r\nCole\r\nDan\r\n1 0\r\n");
}

TEST_F(StatsCommandsTest, AnEmptyRosterHasNoStatisticsToEnter) {
    // The score has to be nonzero, or the two commands would be disabled and the menu letters
    // would not reach the message.
    openGame({}, scored());
    enterMenu('P');
    expectMessage("Information", noPlayersMessage);
    expectNothingOpen();
    enterMenu('T');
    expectMessage("Information", noPlayersMessage);
    expectNothingOpen();
    run();
}

}  // namespace

namespace {

// A record the dialog refuses, then the correction typed at once: the refused field's text is
// selected, so the typed digits replace it (also when the focus was on that field already).
struct refusalCase {
    const char* what;
    char menu;                       // the Enter menu item
    // For By Player the first key is Enter, which picks the only player in the list; the Tabs
    // after it count from field 0 of the dialog.
    std::vector<uint16_t> toField;   // keys before the entry: Tab moves on, Shift-Tab back
    std::string typed;               // typed where those keys left the focus
    std::vector<uint16_t> toSecond;  // then these keys and
    std::string typedSecond;         // this text
    std::string message;
    std::string correction;
    const char* warning;  // "" for none
    std::string storedLine;
};

// Covers the refusals of all four commands. If the correction were added to the old text instead
// of replacing it, the stored line would show it: attempts of 3 corrected to 10 must be stored as
// 10, with neither digit of the old number left over.
TEST_F(StatsCommandsTest, TheCorrectionTypedAfterARefusalReplacesTheRefusedNumber) {
    const char* opntPoints =
        "The number of points entered is not the same as the total team score.";
    const std::vector<uint16_t> none;
    const std::vector<uint16_t> tab = {kbTab};
    const std::vector<uint16_t> back = {kbShiftTab};
    const std::vector<uint16_t> nineTabs(9, kbTab);
    const std::vector<uint16_t> tenTabs(10, kbTab);
    // The warnings follow from the corrected numbers. Four three pointers give 12 points, five two
    // pointers 10 and nine free throws 9, all different from the opponent's 38. In the By Team
    // case the only player has 0 points, below 40, and the comparison runs right after that
    // player.
    const refusalCase cases[] = {
        {"0-0 score, focus on the team final", 'G', tenTabs, "0", none, "",
         "A zero to zero game score cannot be entered.", "3",
         "The team quarter scores entered do not add up to the final score.",
         "0 0 0 0 0 0 0 0 0 0 3 0 "},
        {"opponent 3 point made from the made field", 'O', none, "3", tab, "4", threePtMessage,
         "10", opntPoints, "10 4 0 0 0 0 0 0 0 0 0 0 0"},
        {"opponent 2 point made from the attempts field",
         'O',
         {kbTab, kbTab, kbTab},
         "5",
         back,
         "4",
         twoPtMessage,
         "6",
         opntPoints,
         "0 0 6 5 0 0 0 0 0 0 0 0 0"},
        {"opponent free throws",
         'O',
         {kbTab, kbTab, kbTab, kbTab, kbTab},
         "9",
         back,
         "2",
         freeThrowMessage,
         "12",
         opntPoints,
         "0 0 0 0 12 9 0 0 0 0 0 0 0"},
        {"more than 4 quarters in one digit",
         'P',
         {kbEnter},
         "5",
         none,
         "",
         "The maximum number of quarters is 4.",
         "4",
         "",
         "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"player 3 point made",
         'P',
         {kbEnter, kbTab},
         "1",
         tab,
         "2",
         threePtMessage,
         "7",
         "",
         "0 7 2 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"more than 5 fouls in one digit",
         'P',
         {kbEnter, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab},
         "6",
         none,
         "",
         "The maximum number of fouls is 5.",
         "5",
         "",
         "0 0 0 0 0 0 0 0 0 5 0 0 0 0 0 0"},
        {"By Team: more than 4 quarters", 'T', none, "8", none, "",
         "The maximum number of quarters is 4.", "3", lessThanMessage.c_str(),
         "3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const refusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The score case must start at zero to zero to be refused. The other commands need a
        // nonzero score to be enabled.
        openGame({adams}, c.menu == 'G' ? scoreRecord{} : scored());
        enterMenu(c.menu);
        for (uint16_t key : c.toField)
            term->key(key);
        term->type(c.typed);
        for (uint16_t key : c.toSecond)
            term->key(key);
        // An empty text types nothing and leaves the focus on the field already filled, which is
        // the case where the refusal does not have to move it.
        term->type(c.typedSecond);
        term->key(kbAltO);
        expectMessage("Error", c.message);
        // Typed straight after the message, with no key to move or clear first, as a user would do
        // it.
        term->type(c.correction);
        term->key(kbAltO);
        if (*c.warning) expectMessage("Warning", c.warning);
        if (c.menu == 'P') term->key(kbEsc);  // back in the player list
        expectNothingOpen();
        run();
        const std::vector<std::string> lines = gameLines();
        // Scores are at line index 3 and opponent statistics at index 4; a player's counters are
        // found by name, behind the four-line records before them.
        if (c.menu == 'G') {
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines[3], c.storedLine);
        } else if (c.menu == 'O') {
            ASSERT_GE(lines.size(), 5u);
            EXPECT_EQ(lines[4], c.storedLine);
        } else {
            EXPECT_EQ(statsLineOf("Adams", "Bob"), c.storedLine);
        }
    }
}

}  // namespace

namespace {

// A statistician types a player's line as digits and Enter: each Enter moves to the next
// field, the last one to OK, and the Enter after it stores the line.
TEST_F(StatsCommandsTest, APlayerLineIsTypedWithDigitsAndEnterOnly) {
    openGame({adams}, scored());
    const std::string before = fileBytes(gamePath);
    enterMenu('P');
    term->key(kbEnter);  // Adams, Bob
    const std::vector<std::string> line = {"4", "3", "1", "10", "3", "4", "2", "2",
                                           "5", "3", "4", "2",  "1", "0", "1", "12"};
    for (const std::string& number : line) {
        term->type(number);
        term->key(kbEnter);
    }
    checkpoint([] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, byPlayerTitle) << "still open, the focus on OK";
    });
    term->key(kbEnter);
    checkpoint([] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, byPlayerTitle) << "back in the player list";
    });
    term->key(kbEsc);
    run();
    // The expected file is the earlier one with only Adams's flags and counters exchanged, so the
    // test also fails if storing a line disturbs any other byte, such as the scores or the line
    // ends.
    std::string expected = before;
    const std::string zeros = "Adams\r\nBob\r\n1 0\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    const auto at = expected.find(zeros);
    // Makes sure the untouched record was found; replacing at npos would throw instead of giving a
    // readable failure.
    ASSERT_NE(at, std::string::npos) << before;
    expected.replace(at, zeros.size(),
                     "Adams\r\nBob\r\n1 1\r\n4 3 1 10 3 4 2 2 5 3 4 2 1 0 1 12\r\n");
    EXPECT_EQ(fileBytes(gamePath), expected);
}

}  // namespace

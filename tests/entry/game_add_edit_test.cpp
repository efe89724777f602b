// Add Game and Edit Game: the dialog, refused entries, duplicates, the game limit, re-sorting.
#include <functional>
#include <string>
#include <vector>

#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "entry/game_commands.h"
#include "entry/game_test_support.h"
#include "state/season.h"
#include "tui/cluster.h"
#include "tui/dialog.h"
#include "tui/input_line.h"

namespace {

using namespace gametest;

using AddGameTest = GameCommandsTest;
using EditGameTest = GameCommandsTest;

// Add Game's wording names the location as well. Edit Game reports a clash in a different
// sentence, spelled out in its case table, so this constant cannot be shared with it.
const std::string duplicateMessage =
    "A game with this opponent, date, and location already exists--another cannot be added.";
const std::string noOpponentMessage = "A game cannot be added without an opponent name.";

// What the game dialog in front holds: date, location, game type, opponent.
struct shownGame {
    // The raw text of the input line, not a parsed date, so a refused "2/29/95" is compared
    // exactly as it was typed.
    std::string date;
    // The cluster's value: 0 is home and 1 is away. The game file stores the opposite sense, so a
    // home game shown as 0 is written as the 1 in "1 0".
    uint16_t location;
    // 0 is conference, 1 nonconference, 2 tournament. This is the same number as the second one on
    // the third line of the game file.
    uint16_t gameType;
    std::string opponent;
    // Compares all four members, so one EXPECT_EQ checks everything entered in the dialog.
    bool operator==(const shownGame&) const = default;
};

// Reads the dialog by the order of its controls: the input lines and clusters must come as date,
// location, game type, opponent. With no dialog open it returns a recognizable dummy, so a
// comparison fails with a readable value instead of following a null pointer.
shownGame gameInFront() {
    const TDialog* d = frontDialog();
    if (!d) return {"no dialog", 0, 0, ""};
    std::vector<TView*> controls;
    // Other views, such as labels and buttons, are skipped, so they do not shift the indexes used
    // below.
    for (TView* v : d->subviews()) {
        if (dynamic_cast<TInputLine*>(v) || dynamic_cast<TCluster*>(v)) controls.push_back(v);
    }
    // The static casts are right just as long as the order of the controls holds. A control
    // inserted or moved in the dialog means new indexes here.
    return {static_cast<TInputLine*>(controls[0])->data, static_cast<TCluster*>(controls[1])->value,
            static_cast<TCluster*>(controls[2])->value,
            static_cast<TInputLine*>(controls[3])->data};
}

// Lets a failed comparison print the four values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const shownGame& g) {
    return out << "{" << g.date << ", " << g.location << ", " << g.gameType << ", " << g.opponent
               << "}";
}

// The game view is read as a fixed width of screen cells, so its text comes padded with blanks.
// The leading blank stays, which is why the expected texts begin with " Game:".
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

TEST_F(AddGameTest, OpensAnEmptyDialogOnTheDateAndCancelAddsNothing) {
    openTeam();
    start();
    gameMenu('A');
    // Keys and checkpoints are lined up here and played in order by run(), so this block looks at
    // the dialog after the menu keys and before the Esc that follows.
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, "Add Game to Schedule");
        EXPECT_EQ(d->helpCtx, 27);
        expectLook(*term, *d);
        EXPECT_EQ(focusedControl(*d), 0);
        EXPECT_EQ(gameInFront(), (shownGame{"", 0, 0, ""}));
        EXPECT_TRUE(onScreen("Add Game to Schedule"));
        EXPECT_TRUE(onScreen("Date (MM/DD/YY):"));
        EXPECT_TRUE(onScreen("Opponent:"));
        EXPECT_TRUE(onScreen("Nonconference"));
    });
    term->key(kbEsc);
    checkpoint([&] { EXPECT_EQ(frontDialog(), nullptr); });
    run();
    EXPECT_TRUE(gameFiles().empty());
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(trimmed(gameViewText()), " Game: NONE");
}

TEST_F(AddGameTest, AddsGamesOneAfterAnotherUntilCancel) {
    // The roster is given out of alphabetical order, and Adams has no first name, to show how both
    // reach the game file.
    openTeam({playerName("Jones", "Mike"), playerName("Adams", "")});
    start();
    gameMenu('A');
    term->type("1/5/95");
    // One Shift-Tab from the date lands on the opponent, so the location and game type keep their
    // initial 0 and 0.
    term->key(kbShiftTab);
    term->type("Central");
    term->key(kbAltO);
    checkpoint([&] {
        EXPECT_EQ(gameInFront(), (shownGame{"", 0, 0, ""})) << "a fresh dialog for the next game";
        EXPECT_EQ(focusedControl(*frontDialog()), 0);
        // The added game is already current while the next dialog is open.
        EXPECT_EQ(trimmed(gameViewText()), " Game: Central");
    });
    term->type("2/14/95");
    term->key(kbShiftTab);
    term->type("Lincoln High");
    // Away and tournament, which the second file holds as "0 2".
    term->keys({kbAltA, kbAltT, kbAltO});
    // A successful add opens another dialog, so Esc is needed to leave the command.
    term->key(kbEsc);
    run();

    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG", "T001G002.CBG"}));
    // The date is written as numbers without slashes, then come opponent, location with game type,
    // score line and team totals. The players follow in name order, Adams before Jones, and the
    // missing first name is an empty line.
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"),
              crlf({"1 5 95", "Central", "1 0", newScoreLine, zeros13, "Adams", "", "1 0", zeros16,
                    "Jones", "Mike", "1 0", zeros16}));
    EXPECT_EQ(fileBytes(dir / "T001G002.CBG"),
              crlf({"2 14 95", "Lincoln High", "0 2", newScoreLine, zeros13, "Adams", "", "1 0",
                    zeros16, "Jones", "Mike", "1 0", zeros16}));
    ASSERT_NE(programSeason().game, nullptr);
    // After several adds the last one stays current; cancelling the empty dialog does not undo
    // that.
    EXPECT_EQ(gameFileNameOf(programSeason().game->path()), "T001G002.CBG");
    EXPECT_EQ(trimmed(gameViewText()), " Game: Lincoln High");
    EXPECT_TRUE(messages.empty());
}

// Enter moves from the date through the location and the game type to the opponent (the
// buttons between them passed over), from the opponent to OK, and the next Enter adds.
TEST_F(AddGameTest, AGameIsEnteredWithEnterAlone) {
    openTeam();
    start();
    gameMenu('A');
    term->type("1/5/95");
    // Enter goes to the location, Down changes 0 to 1, Enter goes to the game type, two Downs
    // change 0 to 2, and the last Enter reaches the opponent. The file therefore holds "0 2".
    term->keys({kbEnter, kbDown, kbEnter, kbDown, kbDown, kbEnter});
    term->type("Central");
    term->key(kbEnter);
    // Enter in the opponent field has not added the game yet; it has just moved the focus to OK.
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        EXPECT_EQ(focusedControl(*frontDialog()), 4) << "the OK button";
    });
    term->key(kbEnter);
    term->key(kbEsc);  // the fresh dialog for the next game
    run();
    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG"}));
    // With an empty roster the file ends after the line of thirteen zeros, with no player blocks.
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"),
              crlf({"1 5 95", "Central", "0 2", newScoreLine, zeros13}));
}

TEST_F(AddGameTest, InvalidDateAndMissingOpponentKeepTheDialogAndTheEntries) {
    openTeam();
    start();
    gameMenu('A');
    // A date that does not exist, with an opponent: the date field refuses it.
    term->type("2/29/95");
    // The opponent is filled in so that the date, 1995 being no leap year, is the one thing wrong.
    term->key(kbShiftTab);
    term->type("Central");
    term->key(kbAltO);
    // The message box has to be answered at this point of the script, before later keys can reach
    // the dialog again.
    expectMessage("Error", "Invalid date.  Please reenter.");
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        EXPECT_EQ(frontDialog()->title, "Add Game to Schedule");
        EXPECT_EQ(focusedControl(*frontDialog()), 0);
        EXPECT_EQ(gameInFront(), (shownGame{"2/29/95", 0, 0, "Central"}));
        EXPECT_TRUE(gameFiles().empty());
    });
    term->type("2/28/95");  // the refused text is selected: typing replaces it
    // This adds the first game and brings up a fresh dialog, which receives the next date.
    term->key(kbAltO);
    // A valid date without an opponent: the command refuses it.
    term->type("3/1/95");
    term->key(kbAltA);
    term->key(kbAltO);
    expectMessage("Error", noOpponentMessage);
    // The location chosen before the refusal is kept as 1, although the focus has returned to the
    // date.
    checkpoint([&] {
        EXPECT_EQ(focusedControl(*frontDialog()), 0) << "focus back on the date";
        EXPECT_EQ(gameInFront(), (shownGame{"3/1/95", 1, 0, ""}));
        EXPECT_EQ(gameFiles().size(), 1u);
    });
    // Just the opponent is supplied now. The kept date and location end up in the second file as
    // "3 1 95" and "0 0".
    term->key(kbShiftTab);
    term->type("Dover");
    term->key(kbAltO);
    term->key(kbEsc);
    run();

    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG", "T001G002.CBG"}));
    EXPECT_EQ(scheduleLines("T001G001.CBG"), crlf({"2 28 95", "Central", "1 0"}));
    EXPECT_EQ(scheduleLines("T001G002.CBG"), crlf({"3 1 95", "Dover", "0 0"}));
    // One message for each refusal; the two successful adds show none.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(AddGameTest, FourDigitYearsInTheWindowAreStoredAsTwoDigits) {
    openTeam();
    start();
    gameMenu('A');
    // The opponent goes in first and Tab returns to the date, so each date below can be retried
    // without touching the rest of the dialog.
    term->key(kbShiftTab);
    term->type("Central");
    term->key(kbTab);
    // Outside 1969 to 2068, and a year the field's ten characters would cut to 20.
    for (const char* refused : {"11/18/1926", "11/18/2069", "011/018/2026"}) {
        term->type(refused);
        term->key(kbAltO);
        expectMessage("Error", "Invalid date.  Please reenter.");
        // The pointer is captured by value because the checkpoint runs inside run(), when the loop
        // variable no longer exists.
        checkpoint([&, refused] {
            ASSERT_NE(frontDialog(), nullptr) << refused;
            // The first two dates have exactly ten characters and stay whole. The third has twelve
            // and is held as "011/018/20", which must be refused and not taken for the year 20.
            EXPECT_EQ(gameInFront().date, std::string(refused).substr(0, 10));
            EXPECT_TRUE(gameFiles().empty());
        });
    }
    term->type("11/18/2026");
    term->key(kbAltO);
    term->key(kbEsc);
    run();

    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG"}));
    // 2026 is stored as 26.
    EXPECT_EQ(scheduleLines("T001G001.CBG"), crlf({"11 18 26", "Central", "1 0"}));
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(AddGameTest, AGameWithTheSameDisplayStringIsRefused) {
    openTeam();
    addGameData(1, 5, 95, "Central", true, gtConference);
    // Taken before the program starts, to prove later that neither the refusal nor the second add
    // touches the first game's file.
    const std::string before = fileBytes(dir / "T001G001.CBG");
    start();
    gameMenu('A');
    // Another year and game type, but the same month, day, opponent and location.
    term->type("1/5/96");
    term->key(kbShiftTab);
    term->type("Central");
    term->keys({kbAltN, kbAltO});
    expectMessage("Information", duplicateMessage);
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        // The chosen game type, 1, survives the refusal along with the text fields.
        EXPECT_EQ(gameInFront(), (shownGame{"1/5/96", 0, 1, "Central"}));
    });
    // Away, it is another game.
    term->key(kbAltA);
    // The same entries are accepted once the location differs, because the location is part of the
    // display string that is compared.
    term->key(kbAltO);
    term->key(kbEsc);
    run();

    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG", "T001G002.CBG"}));
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"), before);
    EXPECT_EQ(scheduleLines("T001G002.CBG"), crlf({"1 5 96", "Central", "0 1"}));
    EXPECT_EQ(trimmed(gameViewText()), " Game: Central");
}

TEST_F(AddGameTest, FortyGamesAreTheLimit) {
    openTeam();
    // Dates run from 1/1 to 4/10, ten to a month: game 37 falls on 4/8 as "Team 37". No two games
    // share a display string, so the limit is what refuses the next one and not the duplicate
    // check.
    for (int game = 0; game < 40; ++game)
        addGameData(1 + game / 10, 1 + game % 10, 95, "Team " + std::to_string(game));
    start();
    gameMenu('A');
    term->type("5/1/95");
    term->key(kbShiftTab);
    term->type("Zephyr");
    term->key(kbAltO);
    expectMessage("Information",
                  "A game cannot be added.  This team already has the maximum number of games.");
    checkpoint([&] { EXPECT_EQ(gameInFront(), (shownGame{"5/1/95", 0, 0, "Zephyr"})); });
    // The refusal leaves the dialog open, so it still has to be cancelled.
    term->key(kbEsc);
    run();

    EXPECT_EQ(gameFiles().size(), 40u);
    // addGameData() leaves no game current, and the refused add must not select one.
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(trimmed(gameViewText()), " Game: NONE");
}

TEST_F(AddGameTest, AGameFileThatCannotBeCreatedKeepsTheDialogAndTheCurrentGame) {
    openTeam();
    makeCurrent(addGameData(1, 5, 95, "Central"));
    start();
    // makeCurrent() sets the season's game and nothing on the screen, so the view is given the
    // matching name here.
    gameView->update("Central");
    gameMenu('A');
    term->type("2/1/95");
    term->key(kbShiftTab);
    term->type("Dover");
    // Armed from a checkpoint, after the dialog is filled in, so that the failure meets the file
    // creation started by OK and nothing earlier.
    checkpoint([] { failNext(fileOp::create); });
    term->key(kbAltO);
    expectMessage("Error", "Unable to add game.  Check the disk.");
    checkpoint([&] { EXPECT_EQ(gameInFront(), (shownGame{"2/1/95", 0, 0, "Dover"})); });
    term->key(kbAltO);  // the disk is well again
    term->key(kbEsc);
    run();
    // The retry gets the number 002, so the failed attempt used up no file name.
    EXPECT_EQ(gameFiles(), (std::vector<std::string>{"T001G001.CBG", "T001G002.CBG"}));
    EXPECT_EQ(gameFileNameOf(programSeason().game->path()), "T001G002.CBG");
    EXPECT_EQ(trimmed(gameViewText()), " Game: Dover");
}

TEST_F(EditGameTest, AFailedWriteKeepsTheDialogAndTheGameAsStored) {
    openTeam();
    makeCurrent(addGameData(1, 5, 95, "Central"));
    const std::string before = fileBytes(dir / "T001G001.CBG");
    start();
    gameView->update("Central");
    gameMenu('E');
    term->type("2/2/95");
    term->key(kbShiftTab);
    term->type("Dover");
    // The failure comes at the rename, and the game's own file must still hold its old bytes
    // afterwards.
    checkpoint([] { failNext(fileOp::rename); });
    term->key(kbAltO);
    expectMessage("Error", "Error updating game information.  Check the disk.");
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        EXPECT_EQ(gameInFront(), (shownGame{"2/2/95", 0, 0, "Dover"}));
    });
    term->key(kbEsc);
    // Opening the dialog again shows what the program holds in memory: the stored game must come
    // back, not the entries that could not be written.
    gameMenu('E');
    checkpoint([&] { EXPECT_EQ(gameInFront(), (shownGame{"1/5/95", 0, 0, "Central"})); });
    term->key(kbEsc);
    run();
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"), before);
    EXPECT_EQ(programSeason().game->schedItem().opponent(), "Central");
    EXPECT_EQ(trimmed(gameViewText()), " Game: Central");
}

TEST_F(EditGameTest, ShowsTheCurrentGameAndCancelChangesNothing) {
    openTeam();
    // Year 3 is shown as "1/5/3", without a leading zero. Away and tournament appear as the values
    // 1 and 2.
    makeCurrent(addGameData(1, 5, 3, "Central", false, gtTournament));
    const std::string before = fileBytes(dir / "T001G001.CBG");
    start();
    gameMenu('E');
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, "Edit Game");
        EXPECT_EQ(d->helpCtx, 25);
        expectLook(*term, *d);
        EXPECT_EQ(focusedControl(*d), 0);
        EXPECT_EQ(gameInFront(), (shownGame{"1/5/3", 1, 2, "Central"}));
    });
    // An entry is changed before Esc, so cancelling has something to discard.
    term->type("2/2/95");
    term->key(kbEsc);
    run();
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"), before);
}

TEST_F(EditGameTest, ANewDateResortsTheSchedule) {
    openTeam();
    const auto central = addGameData(1, 5, 95, "Central");
    addGameData(2, 1, 95, "Dover");
    addGameData(3, 3, 95, "Eagle");
    makeCurrent(central);
    start();
    gameMenu('E');
    // Moves Central from first place to between Dover on 2/1 and Eagle on 3/3.
    term->type("2/20/95");
    term->key(kbAltO);
    gameMenu('S');
    checkpoint([&] {
        // The Select Game list: dialog at (4,4) on the desktop, list at (4,3) in it.
        EXPECT_EQ(listRows(8, 4, 9, 45),
                  (std::vector<std::string>{trimmed(displayOf(2, 1, "Dover")),
                                            trimmed(displayOf(2, 20, "Central")),
                                            trimmed(displayOf(3, 3, "Eagle")), ""}));
    });
    term->key(kbEsc);
    run();

    // The game keeps its file name although its place in the list changes. The rewritten score
    // line ends in a blank that the file of a newly added game does not have.
    EXPECT_EQ(fileBytes(dir / "T001G001.CBG"),
              crlf({"2 20 95", "Central", "1 0", newScoreLine + " ", zeros13}));
    ASSERT_NE(programSeason().game, nullptr);
    EXPECT_EQ(gameFileNameOf(programSeason().game->path()), "T001G001.CBG");
    EXPECT_EQ(trimmed(gameViewText()), " Game: Central");
}

// One row of the table below: keys typed into Edit Game for the home game Central of 1/5/95, with
// the OK key left to the loop, and what must be true afterwards.
struct editCase {
    // Names the case in the output of a failed check.
    const char* what;
    std::function<void(HeadlessTerminal&)> keys;
    std::string title;       // of the message shown, "" for none
    std::string message;     // its text
    std::string firstLines;  // the game file's schedule lines afterwards
    std::string gameView;
};

TEST_F(EditGameTest, KeepsOrRefusesTheEntries) {
    const std::string original = crlf({"1 5 95", "Central", "1 0"});
    const editCase cases[] = {
        {"only the year and the game type change",
         [](HeadlessTerminal& t) {
             // The display string leaves out the year and game type, so it stays equal to the
             // game's own old one. A game must not be refused as a duplicate of itself.
             t.type("1/5/96");
             t.key(kbAltT);
         },
         "", "", crlf({"1 5 96", "Central", "1 2"}), " Game: Central"},
        {"the date and opponent of another game at home",
         [](HeadlessTerminal& t) {
             // The location is still Central's, home, so the result would be a second Dover home
             // game on 2/1.
             t.type("2/1/95");
             t.key(kbShiftTab);
             t.type("Dover");
         },
         "Information",
         "A game with this opponent and date already exists--another cannot be added.", original,
         " Game: Central"},
        {"the other game's date away",
         [](HeadlessTerminal& t) {
             // The same entries as in the case before, but away gives a different display string,
             // so the edit is accepted.
             t.type("2/1/95");
             t.key(kbShiftTab);
             t.type("Dover");
             t.key(kbAltA);
         },
         "", "", crlf({"2 1 95", "Dover", "0 0"}), " Game: Dover"},
        {"no opponent",
         [](HeadlessTerminal& t) {
             // The field's text is selected on arrival, so a single Del empties it.
             t.keys({kbShiftTab, kbDel});
         },
         "Error", noOpponentMessage, original, " Game: Central"},
        {"an opponent of blanks only",
         [](HeadlessTerminal& t) {
             // The typed blanks replace the selected name and count as no name at all.
             t.key(kbShiftTab);
             t.type("   ");
         },
         "Error", noOpponentMessage, original, " Game: Central"},
        {"an invalid date", [](HeadlessTerminal& t) { t.type("1/32/95"); }, "Error",
         "Invalid date.  Please reenter.", original, " Game: Central"},
        {"a long opponent name",
         [](HeadlessTerminal& t) {
             // The name has 25 characters and is stored whole. The view is 29 cells wide and "
             // Game: " takes seven, so 22 characters of the name are visible.
             t.key(kbShiftTab);
             t.type("Northwestern Consolidated");
         },
         "", "", crlf({"1 5 95", "Northwestern Consolidated", "1 0"}),
         " Game: Northwestern Consolida"},
    };
    for (const editCase& c : cases) {
        SCOPED_TRACE(c.what);
        openTeam();
        const auto central = addGameData(1, 5, 95, "Central");
        addGameData(2, 1, 95, "Dover");
        makeCurrent(central);
        start();
        gameView->update("Central");
        gameMenu('E');
        c.keys(*term);
        term->key(kbAltO);
        // A refused edit leaves the dialog open behind the message and needs an Esc. An accepted
        // one has already closed it, and an extra Esc would go elsewhere.
        if (!c.title.empty()) {
            expectMessage(c.title, c.message);
            checkpoint([&] {
                ASSERT_NE(frontDialog(), nullptr) << "the dialog stays open";
                EXPECT_EQ(focusedControl(*frontDialog()), 0);
            });
            term->key(kbEsc);
        }
        checkpoint([&] { EXPECT_EQ(frontDialog(), nullptr); });
        run();
        EXPECT_EQ(scheduleLines("T001G001.CBG"), c.firstLines);
        EXPECT_EQ(trimmed(gameViewText()), c.gameView);
        EXPECT_EQ(messages.size(), c.title.empty() ? 0u : 1u);
        // Emptied by hand so that the count in the next case starts from zero.
        messages.clear();
        // Each case needs its own team and program. Ending with SetUp() also leaves a live fixture
        // for the TearDown() that the test framework calls after the last case.
        TearDown();
        SetUp();
    }
}

}  // namespace

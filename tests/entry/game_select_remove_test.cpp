// Select Game and Remove Game: the single-game dialog, the current game and the game view.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "entry/game_test_support.h"
#include "state/season.h"
#include "tui/dialog.h"

namespace {

using namespace gametest;

using SelectGameTest = GameCommandsTest;
using RemoveGameTest = GameCommandsTest;

// Screen lines of the single-game list: the dialog at (4,4) on the desktop (screen line 5),
// the list at (4,3) in it, each item's text from the cell's second column.
constexpr int firstListLine = 8;
// A screen column, not one relative to the list. A change in the dialog's position moves this and
// the line above.
constexpr int listTextColumn = 9;

// Expected display strings are trimmed because the rows read from the screen come without trailing
// blanks.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Shares one schedule among the tests and remembers each game's file, so a test can tell which
// game was picked or deleted and not merely how many are left.
class ScheduleTest : public GameCommandsTest {
  protected:
    // Three games whose files are not in date order.
    void threeGames() {
        openTeam();
        // Eagle, the latest game, is added first, so a list in order of creation would differ from
        // one in date order.
        eagle = addGameData(3, 3, 95, "Eagle");
        central = addGameData(1, 5, 95, "Central");
        dover = addGameData(2, 1, 95, "Dover", false);
    }
    // Four rows by default: three games and one empty row, which proves that nothing follows them.
    std::vector<std::string> shownList(int rows = 4) const {
        return listRows(firstListLine, rows, listTextColumn, 45);
    }
    // Must match threeGames(): date order, with Dover away, and an empty fourth row.
    std::vector<std::string> allThree() const {
        return {trimmed(displayOf(1, 5, "Central")), trimmed(displayOf(2, 1, "Dover", false)),
                trimmed(displayOf(3, 3, "Eagle")), ""};
    }
    bool exists(const std::filesystem::path& p) const { return std::filesystem::exists(p); }

    std::filesystem::path central, dover, eagle;
};

TEST_F(ScheduleTest, SelectGameListsTheGamesInDateOrderAndEnterPicksTheFirst) {
    threeGames();
    start();
    gameMenu('S');
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, "Select Game");
        EXPECT_EQ(d->helpCtx, 23);
        expectLook(*term, *d);
        EXPECT_EQ(focusedControl(*d), 3) << "the dialog opens on its list";
        EXPECT_EQ(shownList(), allThree());
        EXPECT_TRUE(onScreen("Select game:"));
    });
    // The list has the focus and its first row is selected, so Enter alone picks Central.
    term->key(kbEnter);
    run();
    ASSERT_NE(programSeason().game, nullptr);
    EXPECT_EQ(programSeason().game->path(), central);
    EXPECT_EQ(trimmed(gameViewText()), " Game: Central");
}

TEST_F(ScheduleTest, SelectGameListsASeasonAcrossNewYearInCalendarOrder) {
    openTeam();
    const auto newYear = addGameData(1, 5, 0, "Central");
    // Year 99 counts as earlier than year 0, so December comes before January. Sorting by the bare
    // two-digit year would turn the list around.
    addGameData(12, 15, 99, "Dover");
    addGameData(1, 5, 0, "Eagle");  // the same date: after Central, found first
    start();
    gameMenu('S');
    checkpoint([&] {
        EXPECT_EQ(shownList(), (std::vector<std::string>{trimmed(displayOf(12, 15, "Dover")),
                                                         trimmed(displayOf(1, 5, "Central")),
                                                         trimmed(displayOf(1, 5, "Eagle")), ""}));
    });
    // Down goes to the second row, Central. The path check then shows that it is Central's file
    // and not Eagle's, which has the same date.
    term->keys({kbDown, kbEnter});
    run();
    ASSERT_NE(programSeason().game, nullptr);
    EXPECT_EQ(programSeason().game->path(), newYear);
}

TEST_F(ScheduleTest, SelectGameMakesTheChosenGameCurrent) {
    const struct {
        const char* what;
        std::function<void(HeadlessTerminal&)> keys;
        // An empty string also means that the game view must keep its text.
        std::string opponent;  // "" when the selection stays as it was
    } cases[] = {
        {"arrow in the list",
         [](HeadlessTerminal& t) {
             t.keys({kbDown, kbEnter});
         },
         "Dover"},
        {"click on a game, then OK",
         [](HeadlessTerminal& t) {
             // Two lines below the first row is Eagle. The click selects it, and Alt-O confirms
             // the choice.
             t.click({12, firstListLine + 2});
             t.key(kbAltO);
         },
         "Eagle"},
        {"cancel",
         [](HeadlessTerminal& t) {
             // The highlight has moved to Dover before Esc, so the case shows that moving it alone
             // selects nothing.
             t.keys({kbDown, kbEsc});
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        threeGames();
        makeCurrent(central);
        start();
        // The view has to start out naming Central, or the cancelled case could not show that it
        // was left alone.
        gameView->update("Central");
        gameMenu('S');
        c.keys(*term);
        run();
        const std::string opponent = c.opponent.empty() ? "Central" : c.opponent;
        ASSERT_NE(programSeason().game, nullptr);
        EXPECT_EQ(programSeason().game->schedItem().opponent(), opponent);
        EXPECT_EQ(trimmed(gameViewText()), " Game: " + opponent);
        // A fresh fixture for the next case, and after the last one for the framework's own
        // TearDown().
        TearDown();
        SetUp();
    }
}

TEST_F(ScheduleTest, AGameThatCannotBeReadLeavesNoGameSelected) {
    threeGames();
    makeCurrent(central);
    ASSERT_EQ(programSeason().games->getDFList().size(),
              3u);  // the lists are built: only the game is read
    start();
    gameView->update("Central");
    gameMenu('S');
    // Armed once the list is on the screen, so the open that fails is the one made for the chosen
    // game.
    checkpoint([] { failNext(fileOp::open); });
    term->keys({kbDown, kbEnter});
    expectMessage("Error", "Unable to access game information.  Check the disk.");
    run();
    // Central was current before, but a failed selection does not fall back to it.
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(trimmed(gameViewText()), " Game: NONE");
}

TEST_F(ScheduleTest, WithoutGamesSelectAndRemoveSaySo) {
    openTeam();
    start();
    gameMenu('S');
    // Select Game and Remove Game word this differently, so each text is checked in full.
    expectMessage("Information",
                  "There are no games entered for this team.  Games must be added before they "
                  "can be selected.");
    checkpoint([&] { EXPECT_EQ(frontDialog(), nullptr) << "no game dialog follows"; });
    gameMenu('R');
    expectMessage("Information", "There are no games entered for this team.");
    checkpoint([&] { EXPECT_EQ(frontDialog(), nullptr); });
    run();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(programSeason().game, nullptr);
}

TEST_F(ScheduleTest, RemovingTheCurrentGameAsksFirstAndLeavesNoGameSelected) {
    threeGames();
    makeCurrent(central);
    start();
    gameView->update("Central");
    gameMenu('R');
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, "Remove Game");
        EXPECT_EQ(d->helpCtx, 29);
        expectLook(*term, *d);
        EXPECT_EQ(focusedControl(*d), 3);
        EXPECT_EQ(shownList(), allThree());
    });
    // Picks the first row, Central, which is also the current game.
    term->key(kbEnter);
    // The dialog in front is now the question. This has to be looked at before the next step
    // answers it.
    checkpoint([&] {
        TDialog* box = frontDialog();
        ASSERT_NE(box, nullptr);
        expectLook(*term, *box);  // OK and Cancel
        EXPECT_TRUE(exists(central)) << "nothing deleted before the answer";
    });
    expectMessage("Warning",
                  "All statistics for the game \"Jan 5 Central HOME\" will be removed.  Continue?");
    // The view changes as soon as the game is gone, while the program is still running.
    checkpoint([&] { EXPECT_EQ(trimmed(gameViewText()), " Game: NONE"); });
    // Opening the list again shows that it is refreshed within the same run: two games and an
    // empty row.
    gameMenu('S');
    checkpoint([&] {
        EXPECT_EQ(shownList(3), (std::vector<std::string>{trimmed(displayOf(2, 1, "Dover", false)),
                                                          trimmed(displayOf(3, 3, "Eagle")), ""}));
    });
    term->key(kbEsc);
    run();
    EXPECT_FALSE(exists(central));
    EXPECT_TRUE(exists(dover));
    EXPECT_TRUE(exists(eagle));
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(trimmed(gameViewText()), " Game: NONE");
}

TEST_F(ScheduleTest, RemoveGameOutcomes) {
    const struct {
        const char* what;
        // The keys and expected messages of one case, added to the script between the menu choice
        // and run().
        std::function<void()> script;
        bool centralRemoved;
        bool doverRemoved;
        // Separate from centralRemoved because the two can differ: when the deletion fails, the
        // file remains but the game is no longer selected.
        bool centralStaysCurrent;
    } cases[] = {
        {"another game: the selection stays",
         [this] {
             // Down moves to Dover, which is not current, so removing it must leave Central
             // selected.
             term->keys({kbDown, kbEnter});
             expectMessage("Warning",
                           "All statistics for the game \"Feb 1 Dover AWAY\" will be removed.  "
                           "Continue?");
         },
         false, true, true},
        {"the question cancelled",
         [this] {
             term->key(kbEnter);
             // The last argument is the key that answers the question, here Esc to decline it.
             expectMessage("Warning",
                           "All statistics for the game \"Jan 5 Central HOME\" will be "
                           "removed.  Continue?",
                           kbEsc);
         },
         false, false, true},
        {"the picker cancelled", [this] { term->key(kbEsc); }, false, false, true},
        {"the file cannot be deleted",
         [this] {
             term->key(kbEnter);
             // Armed after the pick and before the question is answered, so it is waiting when the
             // confirmed deletion starts.
             checkpoint([] { failNext(fileOp::remove); });
             expectMessage("Warning",
                           "All statistics for the game \"Jan 5 Central HOME\" will be "
                           "removed.  Continue?");
             // A second box follows the confirmed question, and the script has to answer both.
             expectMessage("Warning", "Unable to remove game.  Check the disk.");
         },
         false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        threeGames();
        makeCurrent(central);
        start();
        gameView->update("Central");
        gameMenu('R');
        c.script();
        run();
        EXPECT_EQ(exists(central), !c.centralRemoved);
        EXPECT_EQ(exists(dover), !c.doverRemoved);
        EXPECT_TRUE(exists(eagle));
        EXPECT_EQ(programSeason().game != nullptr, c.centralStaysCurrent);
        EXPECT_EQ(trimmed(gameViewText()),
                  c.centralStaysCurrent ? " Game: Central" : " Game: NONE");
        // The flags count as 0 or 1: removing Dover gives 3 - 0 - 1 = 2, while a failed deletion
        // still leaves 3.
        EXPECT_EQ(programSeason().games->getDFList().size(), 3u - c.centralRemoved - c.doverRemoved)
            << "the game list follows the directory";
        TearDown();
        SetUp();
    }
}

}  // namespace

// getGames: marking games for a report with keys and the mouse; OK needs a mark.
#include <string>
#include <vector>

#include "entry/game_commands.h"
#include "entry/game_test_support.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/program.h"

namespace {

using namespace gametest;

// The marking list on the screen: the dialog at (7,2) on the desktop (screen line 3), the
// list at (4,3) in it.
constexpr int firstRow = 6;
// The dialog's column 7 plus the list's offset 4 gives 11.
constexpr int listLeft = 11;

// Each test queues its whole session first and then runs it: keys, clicks and checkpoints go into
// the terminal's script, and runGetGames plays them while the dialog is up.
class GetGamesTest : public GameCommandsTest {
  protected:
    void SetUp() override {
        GameCommandsTest::SetUp();
        // Row i of the list holds January i + 1, so row 0 is "Team 1" and row 4 is "Team 5".
        for (int day = 1; day <= 5; ++day)
            games.push_back(displayOf(1, day, "Team " + std::to_string(day)));
        start();
    }
    uint16_t runGetGames() {
        const uint16_t result = getGames(TProgram::deskTop, games);
        // An empty script shows that the dialog stayed open for all the queued input; closing
        // early would leave some of it behind.
        EXPECT_EQ(term->scriptLeft(), 0u);
        return result;
    }
    TPoint row(int item) const { return {listLeft + 3, firstRow + item}; }
    // One cell stands for the whole row: column 11 + 3 = 14 lies inside the month name, so it
    // carries the item's own colour.
    uint8_t rowColour(int item) const { return term->attr(listLeft + 3, firstRow + item); }
    // Takes days, not rows: only({1, 5}) is what remains when rows 0 and 4 were marked.
    std::vector<std::string> only(std::initializer_list<int> items) const {
        std::vector<std::string> out;
        for (int day : items)
            out.push_back(displayOf(1, day, "Team " + std::to_string(day)));
        return out;
    }

    // Both input and output of getGames: cut down to the marked games after OK, unchanged after
    // Cancel.
    schedList games;
};

TEST_F(GetGamesTest, OpensOnTheListWithTheCallersList) {
    // The body runs when the script reaches it, with the dialog open, so it has to be queued ahead
    // of the key that closes the dialog.
    checkpoint([&] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->title, "Select Games for Report");
        EXPECT_EQ(d->helpCtx, 55);
        expectLook(*term, *d);
        EXPECT_EQ(focusedControl(*d), 3);
        // The list shows each display string whole, HOME or AWAY included.
        std::vector<std::string> shown;
        for (int y = 3; y < 19; ++y)
            shown.push_back(term->text(7, y, 66));
        const std::vector<std::string> expected = {
            "╔═[■]═══════════════ Select Games for Report ════════════════════╗",
            "║                                                                ║",
            "║    Select games:                                               ║",
            "║    Jan  1  Team 1                           HOME▲              ║",
            "║    Jan  2  Team 2                           HOME■              ║",
            "║    Jan  3  Team 3                           HOME▒              ║",
            "║    Jan  4  Team 4                           HOME▒      OK   ▄  ║",
            "║    Jan  5  Team 5                           HOME▒    ▀▀▀▀▀▀▀▀  ║",
            "║                                                 ▒              ║",
            "║                                                 ▒    Cancel ▄  ║",
            "║                                                 ▒    ▀▀▀▀▀▀▀▀  ║",
            "║                                                 ▒              ║",
            "║                                                 ▒              ║",
            "║                                                 ▼              ║",
            "║                                                                ║",
            "╚════════════════════════════════════════════════════════════════╝",
        };
        EXPECT_EQ(shown, expected);
    });
    term->key(kbEsc);
    const schedList before = games;
    EXPECT_EQ(runGetGames(), cmCancel);
    EXPECT_EQ(games, before);
}

TEST_F(GetGamesTest, InsDelSpaceAndClicksMarkAndOKKeepsTheMarkedInOrder) {
    // The list opens on row 0, so four times Down reaches row 4. Ins leaves the focus where it is,
    // which is why the next Up arrives at row 3.
    term->keys({kbDown, kbDown, kbDown, kbDown, kbIns});  // mark 4
    term->keys({kbUp, kbIns, kbDel});                     // 3 marked and unmarked again
    term->keys({kbUp, kbIns, kbIns});                     // 2 toggled twice
    term->keys({kbUp, kbSpace});                          // Space on 1 marks nothing
    term->click(row(0));                                  // a click marks 0
    term->click(row(12));                                 // below the last item: no mark
    term->key(kbTab);                                     // the focus leaves the list
    checkpoint([&] {
        // Row 0 was marked by a click and row 4 by Ins; both must end in the same colour.
        const uint8_t marked = rowColour(0);
        EXPECT_EQ(rowColour(4), marked);
        for (int item : {1, 2, 3}) {
            EXPECT_NE(rowColour(item), marked) << item;
            EXPECT_EQ(rowColour(item), rowColour(1)) << item;
        }
    });
    term->key(kbEnter);
    EXPECT_EQ(runGetGames(), cmOK);
    // Row 4 was marked before row 0, but the result follows the list: day 1, then day 5.
    EXPECT_EQ(games, only({1, 5}));
}

TEST_F(GetGamesTest, OKWithoutMarksIsRefusedAndTheListGetsTheFocus) {
    // The focus resting on row 0 does not count as a mark, so OK is refused.
    term->key(kbEnter);
    expectMessage("Information", "No games were selected.  Select games or cancel.");
    checkpoint([&] {
        ASSERT_NE(frontDialog(), nullptr);
        EXPECT_EQ(frontDialog()->title, "Select Games for Report");
        EXPECT_EQ(focusedControl(*frontDialog()), 3);
    });
    term->keys({kbDown, kbIns, kbEnter});
    EXPECT_EQ(runGetGames(), cmOK);
    EXPECT_EQ(games, only({2}));
}

TEST_F(GetGamesTest, CancelKeepsTheListWhateverIsMarked) {
    term->keys({kbShiftTab, kbIns, kbDown, kbIns, kbEsc});
    const schedList before = games;
    EXPECT_EQ(runGetGames(), cmCancel);
    EXPECT_EQ(games, before);
}

TEST_F(GetGamesTest, AnEmptyListShowsEmptyAndOnlyCancelLeaves) {
    // Clearing after start() is in time, since the dialog gets the list only when runGetGames
    // calls getGames.
    games.clear();
    checkpoint([&] { EXPECT_TRUE(onScreen("<empty>")); });
    term->key(kbEnter);
    expectMessage("Information", "No games were selected.  Select games or cancel.");
    term->key(kbEsc);
    EXPECT_EQ(runGetGames(), cmCancel);
    EXPECT_TRUE(games.empty());
}

}  // namespace

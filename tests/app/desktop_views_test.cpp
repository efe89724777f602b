/*
 * Drives the whole program on a test terminal and checks the desktop's fixed texts by column, row
 * and colour entry. Except where the application is destroyed directly, a test calls start(), lays
 * down its keys, resizes and checkpoints in order, and lets run() play them.
 */
#include <string>

#include "app/desktop_views.h"
#include "state/season.h"
#include "support/app_test_support.h"

namespace {

using DesktopViewsTest = AppTest;

TEST_F(DesktopViewsTest, FirstScreenShowsMenusStatusLineViewsAndTitle) {
    start();
    checkpoint([&] {
        EXPECT_EQ(term->line(0).substr(0, 62),
                  "  Team      Game      Player      Enter      Report      Help ");
        EXPECT_EQ(rawText(0, 24, 21), " F1 Help  Alt-X Exit ");
        EXPECT_EQ(rawText(21, 24, 30), "| Team: NONE                  ");
        EXPECT_EQ(rawText(51, 24, 29), " Game: NONE                  ");
        EXPECT_EQ(rawText(28, 8, 11),
                  "\xB0"
                  "COURTBOOK\xB0");
        EXPECT_EQ(rawText(28, 10, 13),
                  "\xB0"
                  "Version 1.0\xB0");
        EXPECT_EQ(rawText(17, 21, 40),
                  "\xB0"
                  "Basketball team statistics for coaches\xB0");
        EXPECT_EQ(rawText(0, 1, 80), std::string(80, '\xB0'));
    });
    run();
}

// The sampled cells are title letters and background for entry 1, and both ends of the status
// views for entry 2. The palette comes from the running application, so the same checks hold with
// 16 colours and with none.
TEST_F(DesktopViewsTest, ViewsAndBackgroundUseApplicationEntriesOneAndTwo) {
    for (int colors : {16, 0}) {
        start({80, 25}, colors);
        checkpoint([&] {
            const TPalette& p = app->getPalette();
            EXPECT_EQ(term->attr(29, 8), p[1]);
            EXPECT_EQ(term->attr(0, 1), p[1]);
            EXPECT_EQ(term->attr(18, 21), p[1]);
            EXPECT_EQ(term->attr(21, 24), p[2]);
            EXPECT_EQ(term->attr(79, 24), p[2]);
        });
        run();
    }
}

TEST_F(DesktopViewsTest, NamesAreCutToTwentyTwoCharacters) {
    start();
    const std::string team30 = "Abcdefghijklmnopqrstuvwxyz1234";
    const std::string opponent = "Northern Mountain State College";
    // Both names are longer than 22 characters. The 8-character label and 22 letters fill the 30
    // cells from column 21, and 7 and 22 fill the 29 from column 51.
    teamView->update(team30);
    gameView->update(opponent);
    checkpoint([&] {
        EXPECT_EQ(rawText(21, 24, 30), "| Team: " + team30.substr(0, 22));
        EXPECT_EQ(rawText(51, 24, 29), " Game: " + opponent.substr(0, 22));
    });
    run();
}

TEST_F(DesktopViewsTest, ViewsKeepTheirDistanceFromTheRightEdge) {
    start({100, 30});
    checkpoint([&] {
        EXPECT_EQ(rawText(41, 29, 12), "| Team: NONE");
        EXPECT_EQ(rawText(71, 29, 11), " Game: NONE");
    });
    // The views move with the corner: column 41 is 100 - 59 and becomes 120 - 59 = 61. The title
    // stays at column 29.
    term->resizeTo({120, 40});
    checkpoint([&] {
        EXPECT_EQ(rawText(61, 39, 12), "| Team: NONE");
        EXPECT_EQ(rawText(91, 39, 11), " Game: NONE");
        EXPECT_EQ(rawText(29, 8, 9), "COURTBOOK");
    });
    run();
}

TEST_F(DesktopViewsTest, TitleComesBackAfterADialogMovesAway) {
    start();
    term->keys({kbAltT, 'C'});  // the change-directory dialog covers the title
    checkpoint([&] { EXPECT_FALSE(onScreen("Version 1.0")); });
    term->key(kbEsc);
    checkpoint([&] {
        EXPECT_EQ(rawText(29, 8, 9), "COURTBOOK");
        EXPECT_EQ(rawText(29, 10, 11), "Version 1.0");
    });
    run();
}

TEST_F(DesktopViewsTest, DestroyedViewsClearTheirGlobals) {
    start();
    EXPECT_NE(teamView, nullptr);
    EXPECT_NE(gameView, nullptr);
    // Destroying the application must destroy its views too, and null globals keep later code from
    // following dangling pointers.
    app.reset();
    EXPECT_EQ(teamView, nullptr);
    EXPECT_EQ(gameView, nullptr);
}

}  // namespace

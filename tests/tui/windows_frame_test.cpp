// Windows in the demo program: frame, moving and resizing with the mouse, zoom, close.
#include <string>

#include "demo_app.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/scroll_bar.h"
#include "tui_test_support.h"

namespace {

// Plays scripted mouse, key and terminal-size events against the demo program and compares the
// resulting screen text, colours and window bounds. The fixture queues its opening step first; a
// test then queues input and checkpoints, and run() or exec() plays them in order, so results read
// directly in a test body belong after that call. Mouse positions and screen rows count from the
// terminal's top left corner, while getBounds() counts from the desktop, which starts one row
// lower, under the menu bar. The window whose top line is on screen row 3 therefore has y = 2 in
// its bounds.
const char* const windowOpen =
    "  File  Window                                                                  \n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░╔═[■]════════════ Demo ════════════[↑]═╗░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 01 abcdefghijklmnopqrstuvwxyzabcd▲░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 02 bcdefghijklmnopqrstuvwxyzabcde■░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 03 cdefghijklmnopqrstuvwxyzabcdef▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 04 defghijklmnopqrstuvwxyzabcdefg▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 05 efghijklmnopqrstuvwxyzabcdefgh▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 06 fghijklmnopqrstuvwxyzabcdefghi▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 07 ghijklmnopqrstuvwxyzabcdefghij▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 08 hijklmnopqrstuvwxyzabcdefghijk▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 09 ijklmnopqrstuvwxyzabcdefghijkl▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░║Line 10 jklmnopqrstuvwxyzabcdefghijklm▼░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " F1 Help  F5 Zoom  Alt-F3 Close  Alt-X Exit                                     ";

// The picture after a drag of 10 columns and 5 rows: the frame's top left corner goes from column
// 5, row 3 to column 15, row 8, and the cells it left show the background pattern again.
const char* const windowMoved =
    "  File  Window                                                                  \n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░╔═[■]════════════ Demo ════════════[↑]═╗░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 01 abcdefghijklmnopqrstuvwxyzabcd▲░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 02 bcdefghijklmnopqrstuvwxyzabcde■░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 03 cdefghijklmnopqrstuvwxyzabcdef▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 04 defghijklmnopqrstuvwxyzabcdefg▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 05 efghijklmnopqrstuvwxyzabcdefgh▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 06 fghijklmnopqrstuvwxyzabcdefghi▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 07 ghijklmnopqrstuvwxyzabcdefghij▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 08 hijklmnopqrstuvwxyzabcdefghijk▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 09 ijklmnopqrstuvwxyzabcdefghijkl▒░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 10 jklmnopqrstuvwxyzabcdefghijklm▼░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " F1 Help  F5 Zoom  Alt-F3 Close  Alt-X Exit                                     ";

const char* const windowResized =
    "  File  Window                                                                  \n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░╔═[■]═══════════════ Demo ═══════════════[↑]═╗░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 01 abcdefghijklmnopqrstuvwxyzabcdefghij▲░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 02 bcdefghijklmnopqrstuvwxyzabcdefghijk■░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 03 cdefghijklmnopqrstuvwxyzabcdefghijkl▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 04 defghijklmnopqrstuvwxyzabcdefghijklm▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 05 efghijklmnopqrstuvwxyzabcdefghijklmn▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 06 fghijklmnopqrstuvwxyzabcdefghijklmno▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 07 ghijklmnopqrstuvwxyzabcdefghijklmnop▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 08 hijklmnopqrstuvwxyzabcdefghijklmnopq▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 09 ijklmnopqrstuvwxyzabcdefghijklmnopqr▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 10 jklmnopqrstuvwxyzabcdefghijklmnopqrs▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 11 klmnopqrstuvwxyzabcdefghijklmnopqrst▒░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║Line 12 lmnopqrstuvwxyzabcdefghijklmnopqrstu▼░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " F1 Help  F5 Zoom  Alt-F3 Close  Alt-X Exit                                     ";
class WindowTest : public TuiTest {
  protected:
    WindowTest() : demo(makeApp<TDemoApp>()) {
        // Queued in the constructor, so it is played before the steps of the test itself. The
        // empty screen must be saved before openWindow() changes it.
        checkpoint([this] {
            emptyScreen = screen();
            window = demo.openWindow();
        });
    }

    // Looks colours up in the application palette, so the checks follow the palette instead of
    // fixed attribute bytes. The tests use entry 8 for the inactive frame and 9 to 13 for the
    // parts of an active window.
    static uint8_t appColor(int entry) { return TProgram::standardPalette(apColor)[entry]; }
    void mouse(uint16_t what, TPoint where) { term->mouse(what, where); }
    // The release is sent at the same point as the move, so the drag ends exactly where the
    // pointer last was.
    void drag(TPoint from, TPoint to) {
        mouse(evMouseDown, from);
        mouse(evMouseMove, to);
        mouse(evMouseUp, to);
    }
    // The text is copied into the lambda because the checkpoint runs after this helper has
    // returned.
    void expectScreen(std::string expected) {
        checkpoint([this, expected] { EXPECT_EQ(screen(), expected); });
    }
    // Compares only the start of the row, so whatever lies to the right of the given text does not
    // matter. A row shorter than the text fails the comparison.
    void expectLine(int y, std::string text) {
        checkpoint([this, y, text] { EXPECT_EQ(line(y).substr(0, text.size()), text); });
    }

    TDemoApp& demo;
    // Has no value until the constructor's checkpoint has run, so read it inside a later
    // checkpoint or after run(). It is not reset when the window closes; tests then look at
    // desk().current.
    TDemoWindow* window;
    std::string emptyScreen;
};

TEST_F(WindowTest, ShowsItsFrameTitleControlsAndScrollBars) {
    expectScreen(windowOpen);
    checkpoint([this] {
        EXPECT_EQ(attr(5, 3), appColor(9));    // active frame (blue window)
        EXPECT_EQ(attr(7, 3), appColor(9));    // "[" of the close icon
        EXPECT_EQ(attr(8, 3), appColor(10));   // "■": the icon colour
        EXPECT_EQ(attr(21, 3), appColor(9));   // " Demo "
        EXPECT_EQ(attr(44, 4), appColor(12));  // the up arrow
        EXPECT_EQ(attr(44, 6), appColor(11));  // the page area
        EXPECT_EQ(attr(6, 4), appColor(13));   // the scroller's text
        // Column 45 is the first one past the window's right edge at 44, and row 15 in the next
        // check is the first one below its bottom line at 14.
        EXPECT_EQ(attr(45, 4), 0x08);          // the shadow
        EXPECT_EQ(attr(7, 15), 0x08);
    });
    run();
}

TEST_F(WindowTest, DraggingTheTitleMovesItAndTheBackgroundComesBack) {
    drag({20, 3}, {30, 8});
    expectScreen(windowMoved);
    run();
    EXPECT_EQ(window->getBounds(), TRect(15, 7, 55, 19));
}

TEST_F(WindowTest, DraggingTheLowerRightCornerResizesIt) {
    drag({20, 3}, {30, 8});
    // Grabs the corner at its new place. The bounds now end at 55, 19 exclusive, so the last cell
    // is column 54 and desktop row 18, which is screen row 19.
    drag({54, 19}, {60, 21});
    expectScreen(windowResized);
    run();
    EXPECT_EQ(window->getBounds(), TRect(15, 7, 61, 21));
    // The scroll range follows the new interior height of 12 lines.
    EXPECT_EQ(window->interior->vScrollBar->maxVal, TDemoInterior::lineCount - 12);
}

TEST_F(WindowTest, ResizingStopsAtTheMinimumWindowSize) {
    // The target lies left of and above the window's own origin, so following the mouse would give
    // a negative width and height. The size stops at the minimum and the origin must not shift.
    drag({44, 14}, {0, 1});
    run();
    EXPECT_EQ(window->size, TWindow::minWinSize);
    EXPECT_EQ(window->origin, (TPoint{5, 2}));
}

TEST_F(WindowTest, MovingKeepsTheTitleLineInsideTheDesktop) {
    drag({20, 3}, {20, 0});  // above the desktop: the title line stays on its first line
    run();
    // Three rows up from y = 2 would give -1, so the window has to be held at 0.
    EXPECT_EQ(window->origin.y, 0);
}

TEST_F(WindowTest, ZoomIconTogglesBetweenTheDesktopExtentAndTheOldBounds) {
    // The window's last column is 44, which puts the arrow of "[↑]═╗" at column 41.
    click({41, 3});
    expectLine(1, "╔═[■]═");
    checkpoint([this] {
        EXPECT_EQ(window->getBounds(), desk().getExtent());
        // Searched for, because expectLine() checks only the start of a row and this icon is at
        // the far end.
        EXPECT_NE(line(1).find("[↕]═╗"), std::string::npos);
    });
    // Zoomed, the window ends at column 79 and its top line is on row 1, so the same icon is now
    // at column 76.
    click({76, 1});
    checkpoint([this] { EXPECT_EQ(window->getBounds(), TRect(5, 2, 45, 14)); });
    expectScreen(windowOpen);
    run();
}

TEST_F(WindowTest, DoubleClickOnTheTitleZooms) {
    click({20, 3}, true);
    run();
    EXPECT_EQ(window->getBounds(), desk().getExtent());
}

TEST_F(WindowTest, ZoomCommandFromTheStatusLine) {
    key(kbF5);
    checkpoint([this] { EXPECT_EQ(window->getBounds(), desk().getExtent()); });
    key(kbF5);
    run();
    EXPECT_EQ(window->getBounds(), TRect(5, 2, 45, 14));
}

TEST_F(WindowTest, CloseIconDestroysTheWindow) {
    click({8, 3});
    checkpoint([this] {
        EXPECT_EQ(screen(), emptyScreen);
        EXPECT_EQ(desk().current, nullptr);
    });
    run();
}

TEST_F(WindowTest, CloseIconActsOnlyWhenReleasedOnIt) {
    // The press lands on the icon but the release does not, so the window must stay open and
    // current.
    mouse(evMouseDown, {8, 3});
    mouse(evMouseMove, {12, 6});
    mouse(evMouseUp, {12, 6});
    checkpoint([this] { EXPECT_EQ(desk().current, window); });
    run();
}

TEST_F(WindowTest, InactiveWindowHasASingleFrameAndNoControlsOrScrollBars) {
    // Filled in by a checkpoint and captured by reference, so it has to stay in scope until run()
    // returns.
    TDemoWindow* second = nullptr;
    checkpoint([this, &second] {
        // Covers screen columns 30 to 69 and rows 9 to 20, which overlaps the lower right part of
        // the first window but leaves its title on row 3 free to be clicked.
        second = new TDemoWindow(TRect(30, 8, 70, 20), "Second");
        desk().insert(second);
    });
    expectLine(3, "░░░░░┌──────────────── Demo ────────────────┐");
    checkpoint([this] {
        // Row 5 is above the second window, so this cell still belongs to the first one. charAt()
        // is compared with code page 437 values.
        EXPECT_EQ(charAt(44, 5), 0xB3);  // │ where the scroll bar was
        EXPECT_EQ(attr(5, 3), appColor(8));
        EXPECT_FALSE(window->interior->vScrollBar->getState(sfVisible));
    });
    click({20, 3});  // a click on the first one brings it back to the front
    expectLine(3, "░░░░░╔═[■]════════════ Demo ════════════[↑]═╗");
    checkpoint([this, &second] {
        EXPECT_EQ(desk().current, window);
        EXPECT_EQ(charAt(44, 10), 0xB1);  // its scroll bar is back, over the second window
        EXPECT_TRUE(window->interior->vScrollBar->getState(sfVisible));
        EXPECT_FALSE(second->interior->vScrollBar->getState(sfVisible));
    });
    run();
}

TEST_F(WindowTest, WindowCommandsFollowTheSelectedWindow) {
    checkpoint([] {
        EXPECT_TRUE(TView::commandEnabled(cmClose));
        EXPECT_TRUE(TView::commandEnabled(cmZoom));
    });
    // Closes the only window. With none selected, both commands must become disabled.
    key(kbAltF3);
    checkpoint([] {
        EXPECT_FALSE(TView::commandEnabled(cmClose));
        EXPECT_FALSE(TView::commandEnabled(cmZoom));
    });
    run();
}

}  // namespace

namespace {

// A window that refuses to close while it has unsaved work.
class TStubbornWindow : public TDemoWindow {
  public:
    using TDemoWindow::TDemoWindow;
    // Only cmClose can be refused; other commands are answered with true. The base class's own
    // valid() is not consulted.
    bool valid(uint16_t command) override { return command != cmClose || mayClose; }
    bool mayClose = false;
};

TEST_F(WindowTest, CloseAsksValidFirst) {
    TStubbornWindow* stubborn = nullptr;
    checkpoint([this, &stubborn] {
        stubborn = new TStubbornWindow(TRect(30, 8, 70, 20), "Stubborn");
        desk().insert(stubborn);
    });
    // The window starts at column 30 and desktop row 8, so its icon is three columns in, on screen
    // row 9.
    click({33, 9});  // its close icon: refused
    checkpoint([this, &stubborn] {
        EXPECT_EQ(desk().current, stubborn);
        stubborn->mayClose = true;
    });
    click({33, 9});
    checkpoint([this] { EXPECT_EQ(desk().current, window); });
    run();
}

TEST_F(WindowTest, MenuBarAndStatusLineStretchWithTheTerminal) {
    // The desktop goes from 80x23 to 100x28. Scaled, x runs from 5 to 6.25 and 45 to 56.25, and y
    // from 2 to 2.4 and 14 to 17.04; the expected bounds are the whole parts.
    term->resizeTo({100, 30});
    checkpoint([this] {
        EXPECT_EQ(TProgram::menuBar->size, (TPoint{100, 1}));
        EXPECT_EQ(line(29).substr(0, 8), " F1 Help");
        EXPECT_EQ(TProgram::statusLine->size, (TPoint{100, 1}));
        // The window grows in proportion with the desktop (80x23 to 100x28).
        EXPECT_EQ(window->getBounds(), TRect(6, 2, 56, 17));
        EXPECT_EQ(term->text(6, 3, 5), "╔═[■]");
    });
    run();
}

// A window moved to the far corner of a large terminal, and a dialog running there, come
// back onto the screen whole when the terminal shrinks again.
TEST_F(WindowTest, AResizeMovesWindowsAndDialogsPartlyOutsideBackOntoTheScreen) {
    term->resizeTo({120, 40});
    // The larger desktop has made the window 60x20, so it now reaches to 130, 40 and hangs over
    // the right and bottom edges. Shrinking to 80x23 scales that to about 46, 12, 86, 24; moving
    // it 6 left and 1 up then gives the bounds expected below.
    checkpoint([this] { window->moveTo(70, 20); });  // the desktop is 120 x 38
    term->resizeTo({80, 25});
    checkpoint([this] {
        // Shrunk with the desktop as it grows with it, and moved back inside.
        EXPECT_EQ(window->getBounds(), TRect(40, 11, 80, 23));
        EXPECT_EQ(text(40, 12, 5), "╔═[■]");
        EXPECT_EQ(text(78, 23, 2), "─┘") << "its lower right corner";
    });
    run();

    // These bounds lie outside the 80x25 terminal, so the resize to 120x40 has to be played before
    // the first check.
    auto* dialog = new TDialog(TRect(80, 26, 110, 34), "Far");
    term->resizeTo({120, 40});
    checkpoint([dialog] { EXPECT_EQ(dialog->getBounds(), TRect(80, 26, 110, 34)); });
    term->resizeTo({80, 25});
    checkpoint([this, dialog] {
        // Unlike the window, the dialog keeps its 30x8 size and is only moved: 80 - 30 = 50 and 23
        // - 8 = 15.
        EXPECT_EQ(dialog->getBounds(), TRect(50, 15, 80, 23));
        EXPECT_EQ(text(78, 23, 2), "═╝");
    });
    // Queued ahead of exec(), which returns only once the dialog has ended; without it nothing in
    // the script would end the dialog.
    key(kbEsc);
    EXPECT_EQ(exec(dialog), cmCancel);
    // The dialog still exists after exec() returns, so the test has to destroy it.
    TView::destroy(dialog);
}

}  // namespace

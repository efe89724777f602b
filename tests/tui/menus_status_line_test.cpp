// The status line in the demo program: its keys and clicks, definitions by help context.
#include <string>

#include "demo_app.h"
#include "tui/status_line.h"
#include "tui_test_support.h"

namespace {

// Runs the demo program from a script and checks its status line, the bottom row of the 25-line
// screen: what it shows for each help context, how items react to the mouse and what their keys
// do. Expectations are queued between the keys as checkpoints, and run() then plays everything in
// order. Tests of quitting leave a surplus key in the script and count it afterwards.
constexpr int statusY = 24;

class StatusLineTest : public TuiTest {
  protected:
    // The base class has already built a plain application; makeApp replaces it along with the
    // terminal. The reference stays valid as long as the base class keeps that application.
    StatusLineTest() : demo(makeApp<TDemoApp>()) {}

    static uint8_t appColor(int entry) { return TProgram::standardPalette(apColor)[entry]; }
    void expectStatus(std::string text) {
        // The text is captured by value because the check runs later, inside run(), when the
        // argument is gone.
        checkpoint([this, text] { EXPECT_EQ(line(statusY), text); });
    }

    TDemoApp& demo;
};

std::string padded(std::string text) {
    // A line read from the screen is compared at its full width of 80, so leftovers of a longer
    // status text would be noticed.
    text.resize(80, ' ');
    return text;
}

TEST_F(StatusLineTest, ShowsTheItemsOfTheDefinitionForTheContextInFocus) {
    expectStatus(padded(" F1 Help  Alt-X Exit"));
    checkpoint([this] {
        EXPECT_EQ(attr(1, statusY), appColor(4));  // "F1": the key in the shortcut colour
        EXPECT_EQ(attr(3, statusY), appColor(2));
        EXPECT_EQ(attr(4, statusY), appColor(2));
    });
    key(kbF3);  // a window (help context hcDemoWindow) takes the focus
    expectStatus(padded(" F1 Help  F5 Zoom  Alt-F3 Close  Alt-X Exit"));
    key(kbAltF3);  // closes it again
    expectStatus(padded(" F1 Help  Alt-X Exit"));
    run();
}

TEST_F(StatusLineTest, AClickOnAnItemSendsItsCommand) {
    click({12, statusY});  // "Alt-X Exit"
    key(kbF3);             // never reached: the program has ended
    run();
    // The unread F3 proves that the click ended the program; otherwise the script would have been
    // used up.
    EXPECT_EQ(term->scriptLeft(), 1u);
}

TEST_F(StatusLineTest, PressingAnItemHighlightsItUntilTheRelease) {
    term->mouse(evMouseDown, {2, statusY});
    // Column 3 is the blank between "F1" and "Help", which has the normal text colour and not the
    // shortcut one.
    checkpoint([this] { EXPECT_EQ(attr(3, statusY), appColor(5)); });
    term->mouse(evMouseMove, {40, statusY});  // moved off: nothing chosen
    checkpoint([this] { EXPECT_EQ(attr(3, statusY), appColor(2)); });
    term->mouse(evMouseUp, {40, statusY});
    run();
    EXPECT_TRUE(demo.lastBoxText.empty());
}

TEST_F(StatusLineTest, TheInvisibleF10ItemOpensTheMenu) {
    key(kbF10);
    key(kbEnter);
    checkpoint([this] { EXPECT_NE(line(2).find("New window"), std::string::npos); });
    run();
}

TEST_F(StatusLineTest, F1ReachesTheApplicationInsideAModalDialog) {
    key(kbAltF);
    type("m");  // the message box
    key(kbF1);
    checkpoint([this] { EXPECT_NE(screen().find("Help context"), std::string::npos); });
    key(kbEsc);  // closes the help box
    checkpoint([this] { EXPECT_NE(screen().find("Hello from the demo."), std::string::npos); });
    key(kbEnter);
    run();
    // The help box closed earlier, so the message box is the last one recorded.
    EXPECT_EQ(demo.lastBoxText, "Hello from the demo.");
    EXPECT_EQ(demo.lastBoxResult, cmOK);
}

TEST_F(StatusLineTest, DisabledCommandIsDrawnDisabledAndItsKeyDoesNothing) {
    TView::disableCommand(cmQuit);
    checkpoint([this] {
        EXPECT_EQ(attr(10, statusY), appColor(3));  // "Alt-X"
        EXPECT_EQ(attr(16, statusY), appColor(3));  // "Exit"
    });
    key(kbAltX);
    click({12, statusY});
    // Enabled again from inside the script, so that the next Alt-X quits. Had the earlier key or
    // click quit, more than one entry would be left.
    checkpoint([] { TView::enableCommand(cmQuit); });
    key(kbAltX);
    key(kbF3);  // not reached
    run();
    EXPECT_EQ(term->scriptLeft(), 1u);
}

TEST(StatusDef, CollectsItemsInOrder) {
    TStatusDef def = TStatusDef(0, 0xFFFF) + TStatusItem({}, kbF10, cmMenu) +
                     TStatusItem("~F1~ Help", kbF1, cmHelp) +
                     TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit);
    ASSERT_EQ(def.items.size(), 3u);
    // An item without text takes no room but still counts and keeps its key.
    EXPECT_EQ(def.items[0].text.width(), 0);
    EXPECT_EQ(def.items[1].text.plain(), "F1 Help");
    EXPECT_EQ(def.items[2].command, cmQuit);
}

}  // namespace

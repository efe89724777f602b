// The menu bar and its boxes in the demo program: keys, hot letters, disabled items, mouse.
#include <string>

#include "demo_app.h"
#include "tui/menu_view.h"
#include "tui_test_support.h"

namespace {

// The whole 80 x 25 screen with the File box open. The box's shadow does not show here because it
// changes attributes and leaves the characters alone, so the colour checks cover it separately.
const char* const fileMenuOpen =
    "  File  Window                                                                  \n"
    " ┌────────────────┐ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " │ New window  F3 │ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " │ Message...     │ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " ├────────────────┤ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " │ Save           │ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " │ Statistics...  │ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " ├────────────────┤ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " │ Exit     Alt-X │ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " └────────────────┘ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
    " F1 Help  Alt-X Exit                                                            ";

// The expect helpers check nothing when called: they queue checkpoints between the scripted keys
// and mouse events, and run() plays everything in that order. Statements after run() see the final
// state of the program.
class MenuBarTest : public TuiTest {
  protected:
    // The base constructor has already built a plain application. makeApp replaces it and its
    // terminal, so the checkpoint must be queued after that. Being first in the script, it records
    // the screen before any key of a test acts.
    MenuBarTest() : demo(makeApp<TDemoApp>()) {
        checkpoint([this] { initialScreen = screen(); });
    }

    // Expected colours are looked up by palette entry, so the tests state which role a cell has
    // and not a fixed attribute byte.
    static uint8_t appColor(int entry) { return TProgram::standardPalette(apColor)[entry]; }
    // The text is captured by value because the lambda runs later, in run(), when the caller's
    // argument is gone.
    void expectScreen(std::string expected) {
        checkpoint([this, expected] { EXPECT_EQ(screen(), expected); });
    }
    // Reads initialScreen through this when the checkpoint runs; while the script is being written
    // the string is still empty.
    void expectInitialScreen() {
        checkpoint([this] { EXPECT_EQ(screen(), initialScreen); });
    }
    // Compares only the start of the line. The length is in bytes, not columns: a box or shade
    // character takes three bytes in UTF-8, which works because both sides use the same encoding.
    void expectLine(int y, std::string text) {
        checkpoint([this, y, text] { EXPECT_EQ(line(y).substr(0, text.size()), text); });
    }
    // Looks for the text anywhere, so a test need not know where the box is placed; a failure
    // prints the whole screen.
    void expectBoxShowing(const std::string& text) {
        checkpoint([this, text] { EXPECT_NE(screen().find(text), std::string::npos) << screen(); });
    }
    void mouse(uint16_t what, TPoint where) { term->mouse(what, where); }

    TDemoApp& demo;
    std::string initialScreen;
};

TEST_F(MenuBarTest, AltLetterOpensTheSubmenuWithItsColours) {
    key(kbAltF);
    expectScreen(fileMenuOpen);
    checkpoint([this] {
        EXPECT_EQ(attr(2, 0), appColor(7));  // "F" of the open title: selected hot letter
        EXPECT_EQ(attr(3, 0), appColor(5));  // selected title
        EXPECT_EQ(attr(8, 0), appColor(4));  // "W" of Window: hot letter
        EXPECT_EQ(attr(3, 2), appColor(7));  // "N" of the first item, highlighted
        EXPECT_EQ(attr(4, 2), appColor(5));
        EXPECT_EQ(attr(3, 3), appColor(4));  // "M" of Message
        EXPECT_EQ(attr(3, 5), appColor(3));  // Save: disabled, no hot letter colour
        EXPECT_EQ(attr(1, 1), appColor(2));  // frame
        EXPECT_EQ(charAt(20, 2), 0xB0);      // the shadow right of the box dims the desktop
        EXPECT_EQ(attr(20, 2), 0x08);
        // The shadow is two columns wide: 20 and 21 are dimmed, and 22 has the desktop colour
        // again.
        EXPECT_EQ(attr(21, 2), 0x08);
        EXPECT_EQ(attr(22, 2), appColor(1));
    });
    run();
}

// Save stands above Statistics in the box, so reaching Statistics proves that the search for a hot
// letter passes over disabled items. Choosing the item has already closed the menu, which is why a
// single Esc restores the initial screen.
TEST_F(MenuBarTest, HotLetterChoosesTheFirstEnabledItemAndEscAnswersTheBox) {
    // "Save" (disabled) and "Statistics..." share the hot letter S.
    key(kbAltF);
    type("s");
    expectBoxShowing("Statistics");
    key(kbEsc);
    expectInitialScreen();
    run();
    EXPECT_EQ(demo.lastBoxText, "Statistics");
    EXPECT_EQ(demo.lastBoxResult, cmCancel);
}

// Arrow keys do stop on a disabled item, unlike hot letters; Enter there must leave the menu open,
// so the next Down continues from Save to Statistics.
TEST_F(MenuBarTest, DisabledItemIsHighlightedButCannotBeChosen) {
    key(kbAltF);
    keys({kbDown, kbDown});  // the separator is skipped: Save
    checkpoint([this] {
        EXPECT_EQ(attr(3, 5), appColor(6));  // selected disabled
    });
    key(kbEnter);
    expectLine(5, " │ Save           │");  // still open, nothing chosen
    key(kbDown);
    key(kbEnter);
    expectBoxShowing("Statistics");
    // The script ends with the message box still open, and run() has to close it and return all
    // the same.
    run();
    EXPECT_EQ(demo.lastBoxText, "Statistics");
}

// The bar has two titles, so the second Right already passes the end. The six desktop cells before
// the Window box also prove that the File box, which covers columns 0 to 19, is gone.
TEST_F(MenuBarTest, ArrowsMoveAlongTheBarAndWrap) {
    key(kbAltF);
    key(kbRight);
    expectLine(2, "░░░░░░ │ Zoom       F5 │");
    key(kbRight);  // wraps to File
    expectLine(2, " │ New window  F3 │");
    key(kbLeft);  // wraps back to Window
    expectLine(2, "░░░░░░ │ Zoom       F5 │");
    // One Esc leaves the box and the bar together.
    key(kbEsc);
    expectInitialScreen();
    run();
}

TEST_F(MenuBarTest, UpAndDownWrapInsideABoxAndSkipSeparators) {
    key(kbAltF);
    key(kbUp);  // from the first item to Exit
    // Column 3 holds the E of Exit, which is not its hot letter, so it has the plain selected
    // colour. The next check uses column 4 because the N in column 3 is a hot letter.
    checkpoint([this] { EXPECT_EQ(attr(3, 8), appColor(5)); });
    key(kbDown);  // back to the first
    checkpoint([this] { EXPECT_EQ(attr(4, 2), appColor(5)); });
    key(kbEnd);
    key(kbEnter);  // Exit ends the program
    // Queued to stay unread: Exit must stop the loop, leaving exactly this one entry in the
    // script.
    key(kbAltF);
    run();
    EXPECT_EQ(term->scriptLeft(), 1u);
}

TEST_F(MenuBarTest, F10SelectsTheBarAndDownOpensTheBox) {
    key(kbF10);
    checkpoint([this] {
        EXPECT_EQ(attr(3, 0), appColor(5));
        // With the File box open, column 0 would be a space. The byte tested starts the UTF-8 form
        // of ░ but also of the frame characters, so the next line rules out a corner as well.
        EXPECT_EQ(line(1)[0], '\xE2');  // the desktop (░), no box yet
        EXPECT_EQ(line(1).find("┌"), std::string::npos);
    });
    key(kbDown);
    expectScreen(fileMenuOpen);
    key(kbEsc);
    expectInitialScreen();
    run();
}

TEST_F(MenuBarTest, NestedSubmenuOpensWithItsHotLetter) {
    key(kbAltW);
    // The outer box stays open beneath the nested one, whose frame begins two columns further
    // right and on the line below More.
    type("m");
    expectLine(6, "░░░░░░ │ More        ► │");
    expectLine(8, "░░░░░░░░ │ About... │");
    type("a");
    expectBoxShowing("A demo of the framework");
    key(kbEnter);
    run();
    EXPECT_EQ(demo.lastBoxText, "A demo of the framework");
    EXPECT_EQ(demo.lastBoxResult, cmOK);
}

TEST_F(MenuBarTest, AltLetterInsideABoxSwitchesToThatTitle) {
    key(kbAltF);
    key(kbAltW);
    expectLine(2, "░░░░░░ │ Zoom       F5 │");
    run();
}

TEST_F(MenuBarTest, ShortCutKeyOfAnItemWorksWithoutTheMenu) {
    key(kbF3);
    checkpoint([this] { EXPECT_NE(line(3).find(" Demo "), std::string::npos); });
    run();
}

TEST_F(MenuBarTest, DragFromTheTitleAndReleaseOnAnItemChoosesIt) {
    mouse(evMouseDown, {3, 0});
    expectLine(2, " │ New window  F3 │");
    mouse(evMouseMove, {5, 2});
    mouse(evMouseMove, {5, 3});
    checkpoint([this] { EXPECT_EQ(attr(5, 3), appColor(5)); });
    mouse(evMouseUp, {5, 3});
    expectBoxShowing("Hello from the demo.");
    key(kbEsc);
    expectInitialScreen();
    run();
    EXPECT_EQ(demo.lastBoxText, "Hello from the demo.");
}

TEST_F(MenuBarTest, DraggingAcrossTheBarOpensTheOtherBox) {
    mouse(evMouseDown, {3, 0});
    // Column 9 lies in the Window title, which starts at column 8.
    mouse(evMouseMove, {9, 0});
    expectLine(2, "░░░░░░ │ Zoom       F5 │");
    mouse(evMouseUp, {9, 0});  // released on the title: the box stays open
    expectLine(2, "░░░░░░ │ Zoom       F5 │");
    click({20, 15});  // a click elsewhere closes everything
    expectInitialScreen();
    run();
}

TEST_F(MenuBarTest, ClickOnTitleThenClickOnItem) {
    click({3, 0});
    click({5, 6});
    expectBoxShowing("Statistics");
    run();
    EXPECT_EQ(demo.lastBoxText, "Statistics");
}

TEST_F(MenuBarTest, ReleaseOnADisabledItemKeepsTheBoxOpen) {
    click({3, 0});
    click({5, 5});  // Save
    expectLine(5, " │ Save           │");
    key(kbEsc);
    expectInitialScreen();
    run();
    EXPECT_TRUE(demo.lastBoxText.empty());
}

TEST_F(MenuBarTest, HelpContextIsThatOfTheHighlightedItem) {
    key(kbAltF);
    key(kbDown);  // Message..., help context 12
    key(kbF1);
    expectBoxShowing("Help context 12");
    key(kbEsc);
    expectLine(3, " │ Message...     │");  // back in the open menu
    // The Esc before closed just the help box; this one closes the menu, so the next F1 reports
    // context 0 instead of the item's 12.
    key(kbEsc);
    key(kbF1);
    expectBoxShowing("Help context 0");
    run();
}

TEST(MenuBuilder, StringsSubmenusAndItemsTogether) {
    // An item or separator added with + goes into the submenu named last, and another TSubMenu
    // starts a new title. The chain therefore gives two titles, the first with three entries and
    // the second with one.
    std::unique_ptr<TMenu> menu =
        (TSubMenu("~T~eam    ", kbAltT) + TMenuItem("~S~elect...", 200, kbNoKey, 11, "  ") +
         newLine() + TMenuItem("E~x~it", cmQuit, kbNoKey, 21, "Alt-X") +
         TSubMenu("~H~elp", kbAltH) + TMenuItem("~I~ndex...", 222, kbNoKey, 1))
            .toMenu();
    ASSERT_EQ(menu->items.size(), 2u);
    const TMenuItem& team = menu->items[0];
    EXPECT_EQ(team.name.plain(), "Team    ");
    // hotChar() is upper case whatever the label holds: the x marked in "E~x~it" comes back as X
    // below. plain() drops the tildes but keeps trailing spaces.
    EXPECT_EQ(team.name.hotChar(), 'T');
    ASSERT_TRUE(team.isSubMenu());
    ASSERT_EQ(team.subMenu->items.size(), 3u);
    EXPECT_EQ(team.subMenu->items[0].command, 200);
    EXPECT_EQ(team.subMenu->items[0].helpCtx, 11);
    EXPECT_EQ(team.subMenu->items[0].param, "  ");
    EXPECT_TRUE(team.subMenu->items[1].isSeparator());
    EXPECT_EQ(team.subMenu->items[2].name.hotChar(), 'X');
    EXPECT_EQ(menu->items[1].subMenu->items.size(), 1u);
}

}  // namespace

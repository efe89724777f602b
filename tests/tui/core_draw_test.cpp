// Drawing: painter's order, clipping, palettes through owners, shadows, the background, resizing.
#include <string>

#include "tui/input_line.h"
#include "tui_test_support.h"

namespace {

// A view that fills itself with one character in its colour 1.
class Fill : public TView {
  public:
    Fill(TRect r, char c) : TView(r), c_(c) {}
    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, c_, getColor(1), size.x);
        writeLine(0, 0, size.x, size.y, b);
    }

  private:
    char c_;
};

// A group with a palette of its own mapping 1 -> 2 and 2 -> 37 (a dialog-like block).
class Panel : public TGroup {
  public:
    using TGroup::TGroup;
    const TPalette& getPalette() const override {
        static const TPalette p{2, 37};
        return p;
    }
};

// A view whose colour 1 maps through its own palette {2}.
class Tinted : public Fill {
  public:
    using Fill::Fill;
    const TPalette& getPalette() const override {
        static const TPalette p{2};
        return p;
    }
};

class Drawing : public TuiTest {};

TEST_F(Drawing, LaterViewsPaintOverEarlierOnesAndChildrenAreClipped) {
    auto* panel = new Panel({2, 2, 12, 5});  // screen (2,3)-(12,6): desktop starts at line 1
    desk().insert(new Fill({0, 1, 6, 3}, 'a'));
    desk().insert(panel);
    panel->insert(new Fill({-3, 0, 20, 1}, 'b'));  // wider than its owner
    redraw();
    EXPECT_EQ(text(0, 2, 14), "aaaaaa░░░░░░░░");
    EXPECT_EQ(text(0, 3, 20), "aabbbbbbbbbb░░░░░░░░");
    EXPECT_EQ(text(0, 4, 14), "░░░░░░░░░░░░░░");
}

TEST_F(Drawing, ColoursMapThroughEveryOwnersPalette) {
    auto* panel = new Panel({0, 0, 20, 5});
    desk().insert(panel);
    panel->insert(new Fill({0, 0, 1, 1}, 'x'));    // 1 -> panel 2 -> app 2
    panel->insert(new Tinted({1, 0, 2, 1}, 'y'));  // 1 -> own 2 -> panel 37 -> app 37
    struct Case {
        const TView* view;
        uint8_t index;
        uint8_t expected;
    } cases[] = {
        {panel->subviews()[0], 1, 0x70},
        {panel->subviews()[1], 1, TProgram::standardPalette(apColor)[37]},
        {panel->subviews()[1], 2, errorAttr},  // beyond the view's palette
        {panel, 3, errorAttr},                 // beyond the panel's palette
        {panel->subviews()[0], 0, errorAttr},
        {&desk(), 1, 0x71},  // no palette of its own: the application's entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.view->mapColor(c.index), c.expected) << int(c.index);
    EXPECT_EQ(panel->getColor(0x0201), 0x7070);
    redraw();
    EXPECT_EQ(attr(0, 1), 0x70);
    EXPECT_EQ(attr(1, 1), TProgram::standardPalette(apColor)[37]);
}

TEST_F(Drawing, ShadowDimsTheCellsRightAndBelow) {
    auto* v = new Fill({10, 5, 20, 8}, 'x');
    v->state |= sfShadow;
    desk().insert(v);
    redraw();
    // View on screen at (10,6)-(20,9); shadow two columns to the right from line 7, one below.
    EXPECT_EQ(attr(20, 6), 0x71);
    EXPECT_EQ(attr(20, 7), 0x08);
    EXPECT_EQ(attr(21, 9), 0x08);
    EXPECT_EQ(attr(11, 9), 0x71);
    EXPECT_EQ(attr(12, 9), 0x08);
    EXPECT_EQ(charAt(12, 9), 0xB0);  // the character stays
}

TEST_F(Drawing, BackgroundReturnsWhereAMovedViewWas) {
    auto* v = new Fill({0, 0, 5, 2}, 'x');
    desk().insert(v);
    checkpoint([&] {
        EXPECT_EQ(text(0, 1, 5), "xxxxx");
        v->moveTo(30, 10);
    });
    checkpoint([&] {
        EXPECT_EQ(text(0, 1, 5), "░░░░░");
        EXPECT_EQ(text(30, 11, 5), "xxxxx");
    });
    run();
}

TEST_F(Drawing, HiddenViewsAreNotDrawn) {
    auto* v = new Fill({0, 0, 5, 1}, 'x');
    desk().insert(v);
    v->hide();
    redraw();
    EXPECT_EQ(text(0, 1, 5), "░░░░░");
}

TEST_F(Drawing, CursorFollowsTheFocusedViewUnlessCovered) {
    auto* a = new Fill({0, 0, 10, 1}, 'a');
    a->options |= ofSelectable;
    desk().insert(a);
    a->setCursor(3, 0);
    a->showCursor();
    redraw();
    EXPECT_TRUE(term->cursorVisible());
    EXPECT_EQ(term->cursor(), (TPoint{3, 1}));
    desk().insert(new Fill({2, 0, 5, 1}, 'b'));  // covers the cursor cell
    redraw();
    EXPECT_FALSE(term->cursorVisible());
}

class SmallScreen : public TuiTest {
  protected:
    SmallScreen() : TuiTest({100, 30}) {}
};

TEST_F(SmallScreen, ResizeLaysOutAgainAndTooSmallShowsANotice) {
    auto* right = new Fill({90, 0, 100, 1}, 'r');
    right->growMode = gfGrowLoX | gfGrowHiX;  // keeps its distance from the right edge
    desk().insert(right);
    std::vector<std::string> keysSeen;
    struct Keys : TView {
        std::vector<std::string>& seen;
        Keys(std::vector<std::string>& s) : TView({0, 0, 1, 1}), seen(s) {
            options |= ofSelectable;
        }
        void handleEvent(TEvent& e) override {
            if (e.what == evKeyDown) seen.push_back(std::string(1, char(e.keyDown.charCode)));
        }
    };
    desk().insert(new Keys(keysSeen));
    term->resizeTo({60, 20});
    type("a");
    checkpoint([&] {
        EXPECT_EQ(line(10), std::string(8, ' ') + "Terminal too small: at least 80 x 25 needed" +
                                std::string(9, ' '));
    });
    term->resizeTo({120, 40});
    type("b");
    checkpoint([&] {
        EXPECT_EQ(desk().size, (TPoint{120, 38}));
        EXPECT_EQ(right->origin.x, 110);
        EXPECT_EQ(text(110, 1, 10), "rrrrrrrrrr");
    });
    run();
    EXPECT_EQ(keysSeen, std::vector<std::string>{"b"});  // nothing reached the views meanwhile
}

class Monochrome : public TuiTest {
  protected:
    Monochrome() : TuiTest({80, 25}, 0) {}
};

TEST_F(Monochrome, NoColoursGiveTheMonochromePaletteAndMarkers) {
    redraw();
    EXPECT_EQ(TProgram::appPalette, apMonochrome);
    EXPECT_TRUE(TProgram::showMarkers);
    EXPECT_EQ(attr(0, 1), TProgram::standardPalette(apMonochrome)[1]);
}

TEST(Palettes, EveryModeHasTheStandardEntries) {
    for (int mode : {apColor, apBlackWhite, apMonochrome})
        EXPECT_EQ(TProgram::standardPalette(mode).size(), size_t(appPaletteSize));
    EXPECT_EQ(TProgram::standardPalette(apColor)[1], 0x71);
    EXPECT_EQ(TProgram::standardPalette(apColor)[2], 0x70);
}

}  // namespace

namespace {

TEST_F(Drawing, DragViewMovesAndGrowsWithinItsLimits) {
    auto* v = new Fill({10, 5, 20, 8}, 'x');
    desk().insert(v);
    const TRect limits = desk().getExtent();
    const TPoint minSize{3, 2}, maxSize{40, 10};
    auto drag = [&](TEvent e, uint8_t mode) {
        app->requestExit(false);
        v->dragView(e, mode, limits, minSize, maxSize);
        return v->getBounds();
    };
    const TEvent byKeys = keyDownEvent(kbNoKey);
    // Keyboard: arrows move, Shift+arrows grow down to the smallest size, Enter keeps.
    keys({kbLeft, kbLeft, kbShiftRight, kbUp, kbShiftUp, kbShiftUp, kbEnter});
    EXPECT_EQ(drag(byKeys, dmDragMove | dmDragGrow), TRect(8, 4, 19, 6));
    // Esc puts the view back.
    keys({kbDown, kbShiftDown, kbEsc});
    EXPECT_EQ(drag(byKeys, dmDragMove | dmDragGrow), TRect(8, 4, 19, 6));
    // Mouse: the view follows the pointer from where it was taken, kept inside the limits.
    term->mouse(evMouseMove, {20, 10});
    term->mouse(evMouseMove, {-30, 7});
    term->mouse(evMouseUp, {-30, 7}, 0);
    TEvent press;
    press.what = evMouseDown;
    press.mouse.where = {10, 5};  // two cells right of the view's top left corner (8, 5)
    EXPECT_EQ(drag(press, dmDragMove | dmLimitAll), TRect(0, 6, 11, 8));
}

class Repaint : public TuiTest {};

// A key typed into an input line repaints the line's area only: a cell elsewhere that the test
// marks on the program's screen stays marked (a whole repaint would paint it over).
TEST_F(Repaint, OnlyTheAreaThatChangedIsPainted) {
    term->setChecksRepaints(false);  // the check repaints the whole screen
    auto* line = new TInputLine({10, 5, 30, 6}, 20);
    desk().insert(line);
    redraw();
    app->screen().at(0, 20).ch = 'X';
    for (char c : {'a', 'b'}) {
        TEvent e = keyDownEvent(static_cast<uint16_t>(c));
        line->handleEvent(e);
        app->redraw();
    }
    EXPECT_EQ(text(10, 6, 4), " ab ");
    EXPECT_EQ(charAt(0, 20), 'X');
}

// An input line's draw places the cursor; that shows the frame but does not ask for another
// repaint, so with nothing changed the next redraw shows nothing.
TEST_F(Repaint, ADrawDoesNotMakeTheScreenDirtyAgain) {
    desk().insert(new TInputLine({10, 5, 30, 6}, 20));
    redraw();
    const int frames = term->framesShown();
    app->redraw();
    EXPECT_EQ(term->framesShown(), frames);
}

// A view that moves or goes lets what lay under it draw again.
TEST_F(Repaint, WhatAViewUncoversIsPaintedAgain) {
    auto* view = new Fill({0, 1, 6, 3}, 'a');
    desk().insert(view);
    redraw();
    view->moveTo(10, 1);
    app->redraw();
    EXPECT_EQ(text(0, 2, 16), "░░░░░░░░░░aaaaaa");
    view->hide();
    app->redraw();
    EXPECT_EQ(text(0, 2, 16), "░░░░░░░░░░░░░░░░");
}

}  // namespace

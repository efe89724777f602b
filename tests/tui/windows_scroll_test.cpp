// Scroll bars and scrollers: the demo window's interior moved by mouse, wheel and keys, and the
// scroll bar's own rules.
#include <initializer_list>
#include <string>
#include <vector>

#include "demo_app.h"
#include "tui/scroll_bar.h"
#include "tui_test_support.h"

namespace {

// The demo window's parts on the screen.
constexpr TPoint upArrow{44, 4};
constexpr TPoint downArrow{44, 13};
constexpr TPoint leftArrow{7, 14};
constexpr TPoint rightArrow{42, 14};
constexpr int interiorHeight = 10;
constexpr int interiorWidth = 38;
constexpr int maxY = TDemoInterior::lineCount - interiorHeight;
constexpr int maxX = TDemoInterior::lineWidth - interiorWidth;

class ScrollTest : public TuiTest {
  protected:
    ScrollTest() : demo(makeApp<TDemoApp>()) {
        window = demo.openWindow();
        interior = window->interior;
    }

    void mouse(uint16_t what, TPoint where) { term->mouse(what, where); }
    void expectDelta(TPoint delta) {
        checkpoint([this, delta] { EXPECT_EQ(interior->delta, delta); });
    }
    // The first interior line, as the screen shows it.
    void expectFirstLine(int line, int column) {
        checkpoint([this, line, column] {
            std::string text = TDemoInterior::lineText(line).substr(column, interiorWidth);
            EXPECT_EQ(term->text(6, 4, interiorWidth), text);
        });
    }

    TDemoApp& demo;
    TDemoWindow* window;
    TDemoInterior* interior;
};

TEST_F(ScrollTest, ArrowClicksMoveOneLineOrColumn) {
    click(downArrow);
    expectDelta({0, 1});
    expectFirstLine(1, 0);
    click(upArrow);
    click(upArrow);  // stops at the top
    expectDelta({0, 0});
    click(rightArrow);
    expectDelta({1, 0});
    expectFirstLine(0, 1);
    click(leftArrow);
    expectDelta({0, 0});
    run();
}

TEST_F(ScrollTest, PageAreaClickMovesAPageKeepingOneLine) {
    click({44, 10});
    expectDelta({0, interiorHeight - 1});
    click({20, 14});  // right of the horizontal thumb
    expectDelta({interiorWidth - 1, interiorHeight - 1});
    run();
}

TEST_F(ScrollTest, HoldingAnArrowRepeats) {
    mouse(evMouseDown, downArrow);
    for (int i = 0; i < 5; ++i)
        term->wait(100);  // each pause past the delay repeats
    mouse(evMouseUp, downArrow);
    term->wait(100);  // released: no more steps
    run();
    EXPECT_GE(interior->delta.y, 4);
    EXPECT_LE(interior->delta.y, 6);
}

TEST_F(ScrollTest, DraggingTheThumbScrollsInProportion) {
    mouse(evMouseDown, {44, 5});  // the thumb, at the top
    mouse(evMouseMove, {44, 9});
    checkpoint([this] {
        EXPECT_EQ(charAt(44, 9), 0xFE);   // the thumb follows the mouse
        EXPECT_EQ(interior->delta.y, 0);  // the value changes on release
    });
    mouse(evMouseMove, {44, 12});
    mouse(evMouseUp, {44, 12});
    expectDelta({0, maxY});
    expectFirstLine(maxY, 0);
    run();
}

TEST_F(ScrollTest, ThumbReleasedFarAwayKeepsTheValue) {
    click(downArrow);
    mouse(evMouseDown, {44, 5});
    mouse(evMouseMove, {44, 12});
    mouse(evMouseMove, {70, 12});  // too far from the bar: the thumb goes back
    mouse(evMouseUp, {70, 12});
    expectDelta({0, 1});
    run();
}

TEST_F(ScrollTest, WheelOverTheInteriorOrTheBarScrollsThreeLines) {
    term->wheel({20, 8}, true);
    expectDelta({0, 3});
    term->wheel({44, 8}, true);
    expectDelta({0, 6});
    term->wheel({20, 8}, false);
    expectDelta({0, 3});
    run();
}

struct KeyCase {
    std::vector<uint16_t> keys;
    TPoint delta;
};

TEST_F(ScrollTest, KeysReachTheScrollBarsFromAnywhereInTheWindow) {
    const KeyCase cases[] = {
        {{kbDown}, {0, 1}},
        {{kbDown, kbUp}, {0, 0}},
        {{kbPgDn}, {0, interiorHeight - 1}},
        {{kbPgDn, kbPgUp}, {0, 0}},
        {{kbCtrlPgDn}, {0, maxY}},
        {{kbCtrlPgDn, kbCtrlPgUp}, {0, 0}},
        {{kbRight}, {1, 0}},
        {{kbCtrlRight}, {interiorWidth - 1, 0}},
        {{kbEnd}, {maxX, 0}},
        {{kbEnd, kbHome}, {0, 0}},
        {{kbCtrlX}, {0, 1}},  // WordStar down
    };
    for (const KeyCase& c : cases) {
        checkpoint([this] { interior->scrollTo(0, 0); });
        for (uint16_t k : c.keys)
            key(k);
        checkpoint([this, &c] { EXPECT_EQ(interior->delta, c.delta) << c.keys.size(); });
    }
    run();
}

// A line up or down after a frame is shown: the interior's cells move on the terminal, and
// only the line that came in and the cells the thumb left and reached are sent.
TEST_F(ScrollTest, ALineScrolledSendsOnlyTheLineThatCameInAndTheMovedThumb) {
    struct Case {
        int from;
        uint16_t key;
        std::vector<int> rows;  // sent
    };
    const Case cases[] = {
        {0, kbDown, {13}},        // the thumb stays
        {3, kbDown, {5, 6, 13}},  // the thumb moves a cell down
        {4, kbUp, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        checkpoint([this, &c] { interior->scrollTo(0, c.from); });
        term->wait(0);  // shows the frame before the key (a checkpoint would repaint all)
        key(c.key);
        const int to = c.key == kbDown ? c.from + 1 : c.from - 1;
        checkpoint([this, &c, to] {
            EXPECT_EQ(term->rowsSent(), c.rows) << "from " << c.from;
            EXPECT_EQ(term->lastMoveDy(), c.from - to);
            EXPECT_EQ(term->lastMoveArea(), TRect(6, 4, 6 + interiorWidth, 4 + interiorHeight));
            for (int row = 0; row < interiorHeight; ++row)
                EXPECT_EQ(term->text(6, 4 + row, interiorWidth),
                          TDemoInterior::lineText(to + row).substr(0, interiorWidth));
        });
    }
    run();
}

TEST_F(ScrollTest, ScrollToMovesTheBarsAndTheView) {
    checkpoint([this] { interior->scrollTo(5, 20); });
    expectFirstLine(20, 5);
    checkpoint([this] {
        EXPECT_EQ(interior->hScrollBar->value, 5);
        EXPECT_EQ(interior->vScrollBar->value, 20);
    });
    run();
}

// A view that counts the scroll bar broadcasts it hears.
class Listener : public TView {
  public:
    explicit Listener(const TRect& r) : TView(r) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& event) override {
        if (event.what == evBroadcast && event.message.command == cmScrollBarChanged)
            changed.push_back(static_cast<TScrollBar*>(event.message.infoPtr)->value);
        if (event.what == evBroadcast && event.message.command == cmScrollBarClicked) ++clicked;
    }
    std::vector<int> changed;
    int clicked = 0;
};

class ScrollBarTest : public TuiTest {
  protected:
    ScrollBarTest() {
        group = new TGroup(TRect(10, 5, 30, 15));
        bar = new TScrollBar(TRect(0, 0, 1, 10));
        listener = new Listener(TRect(1, 0, 10, 10));
        group->insert(bar);
        group->insert(listener);
        desk().insert(group);
    }

    TGroup* group;
    TScrollBar* bar;
    Listener* listener;
};

TEST_F(ScrollBarTest, SetParamsClampsAndTellsTheOwnerOnlyOfValueChanges) {
    bar->setParams(5, 0, 20, 4, 1);
    bar->setParams(50, 0, 20, 4, 1);  // clamped to 20
    bar->setRange(0, 10);             // the value follows the smaller range
    bar->setParams(10, 0, 10, 4, 1);  // nothing changes: no broadcast
    bar->setParams(0, 3, 1, 4, 1);    // max below min: the range is just 3
    EXPECT_EQ(listener->changed, (std::vector<int>{5, 20, 10, 3}));
    EXPECT_EQ(bar->minVal, 3);
    EXPECT_EQ(bar->maxVal, 3);
}

TEST_F(ScrollBarTest, ClicksAreAnnouncedBeforeTheyMoveTheValue) {
    bar->setParams(0, 0, 100, 10, 1);
    click({10, 15});  // the down arrow, in screen coordinates (group at 10,5 on the desktop)
    click({10, 12});  // the page area below the thumb
    run();
    EXPECT_EQ(listener->clicked, 2);
    EXPECT_EQ(listener->changed, (std::vector<int>{1, 11}));
}

TEST_F(ScrollBarTest, ThumbPositionFollowsTheValue) {
    bar->setParams(0, 0, 80, 10, 1);
    checkpoint([this] { EXPECT_EQ(charAt(10, 7), 0xFE); });  // just below the up arrow
    checkpoint([this] { bar->setValue(80); });
    checkpoint([this] {
        EXPECT_EQ(charAt(10, 14), 0xFE);  // just above the down arrow
        EXPECT_EQ(charAt(10, 15), 0x1F);
    });
    checkpoint([this] { bar->setParams(0, 0, 0, 10, 1); });
    checkpoint([this] { EXPECT_EQ(charAt(10, 8), 0xB2); });  // an empty range: no thumb
    run();
}

}  // namespace

// Event routing: pre-process, focused chain and post-process; mouse to the topmost view;
// broadcasts.
#include <string>
#include <vector>

#include "tui_test_support.h"

namespace {

std::vector<std::string> heard;

// A view that notes every event it is given and, if told to, clears it.
class Recorder : public TView {
  public:
    Recorder(TRect r, std::string name, uint16_t opts, bool eats = false)
        : TView(r), name_(std::move(name)), eats_(eats) {
        options |= opts;
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && e.message.command != 200) return;
        heard.push_back(name_);
        if (eats_) clearEvent(e);
    }

  private:
    std::string name_;
    bool eats_;
};

class Routing : public TuiTest {
  protected:
    Routing() { heard.clear(); }
    // A group on the desktop holding views made by the test.
    TGroup* group() {
        auto* g = new TGroup({10, 5, 50, 15});
        desk().insert(g);
        return g;
    }
};

TEST_F(Routing, FocusedEventsGoPreThenCurrentThenPost) {
    TGroup* g = group();
    g->insert(new Recorder({0, 0, 5, 1}, "post", ofPostProcess));
    g->insert(new Recorder({0, 1, 5, 2}, "current", ofSelectable));
    g->insert(new Recorder({0, 2, 5, 3}, "pre", ofPreProcess));
    g->insert(new Recorder({0, 3, 5, 4}, "other", ofSelectable));
    TEvent e = keyDownEvent('a');
    g->handleEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"pre", "current", "post"}));
}

TEST_F(Routing, AViewThatClearsTheEventStopsTheChain) {
    TGroup* g = group();
    g->insert(new Recorder({0, 0, 5, 1}, "current", ofSelectable, true));
    g->insert(new Recorder({0, 1, 5, 2}, "post", ofPostProcess));
    TEvent e = messageEvent(evCommand, 300);
    g->handleEvent(e);
    EXPECT_EQ(heard, std::vector<std::string>{"current"});
    EXPECT_EQ(e.what, evNothing);
}

TEST_F(Routing, BroadcastsReachEveryViewAndDisabledViewsGetNoKeys) {
    TGroup* g = group();
    g->insert(new Recorder({0, 0, 5, 1}, "a", ofPostProcess));
    auto* b = new Recorder({0, 1, 5, 2}, "b", ofPostProcess);
    g->insert(b);
    b->setState(sfDisabled, true);
    message(g, evBroadcast, 200, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();
    TEvent e = keyDownEvent('x');
    g->handleEvent(e);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
}

TEST_F(Routing, MouseGoesToTheTopmostVisibleViewUnderIt) {
    TGroup* g = group();
    g->insert(new Recorder({0, 0, 10, 5}, "bottom", 0));
    g->insert(new Recorder({5, 0, 15, 5}, "top", 0));
    auto* hidden = new Recorder({0, 0, 20, 5}, "hidden", 0);
    g->insert(hidden);
    hidden->hide();
    struct Case {
        TPoint where;
        std::vector<std::string> expected;
    } cases[] = {
        {{12, 6}, {"bottom"}},  // the group's (0, 0) is the screen's (10, 6)
        {{16, 6}, {"top"}},     // the overlap belongs to the later view
        {{24, 6}, {"top"}},
        {{28, 6}, {}},  // only the hidden view is there
    };
    for (const Case& c : cases) {
        heard.clear();
        TEvent e;
        e.what = evMouseDown;
        e.mouse.where = c.where;
        e.mouse.buttons = mbLeftButton;
        g->handleEvent(e);
        EXPECT_EQ(heard, c.expected) << c.where.x;
    }
}

TEST_F(Routing, AClickSelectsFirstAndActsOnlyWithFirstClick) {
    TGroup* g = group();
    auto* a = new Recorder({0, 0, 5, 1}, "a", ofSelectable);
    auto* b = new Recorder({0, 1, 5, 2}, "b", ofSelectable);
    auto* c = new Recorder({0, 2, 5, 3}, "c", ofSelectable | ofFirstClick);
    g->insert(a);
    g->insert(b);
    g->insert(c);
    ASSERT_EQ(g->current, a);
    click({10, 7});  // on b: selects it, the press itself is spent
    click({10, 7});  // b again: now it hears it
    click({10, 8});  // on c: selects it and acts at once
    run();
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(g->current, c);
    EXPECT_TRUE(c->getState(sfFocused));
    EXPECT_FALSE(a->getState(sfFocused | sfSelected));
}

}  // namespace

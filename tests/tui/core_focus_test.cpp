// Focus order, data transfer order, and the shared command set.
#include <cstring>
#include <string>
#include <vector>

#include "tui_test_support.h"

namespace {

// A view with a two-byte data field holding a letter and its insertion number.
class Field : public TView {
  public:
    // Without ofSelectable, selectNext would pass over the field and it could not become current.
    Field(TRect r, char name) : TView(r), name_(name) { options |= ofSelectable; }
    size_t dataSize() override { return 2; }
    void getData(void* rec) override { std::memcpy(rec, value, 2); }
    void setData(const void* rec) override { std::memcpy(value, rec, 2); }
    char name() const { return name_; }
    // The dashes differ from the data the transfer test sends, so a field that setData missed
    // would show up.
    char value[2] = {'-', '-'};

  private:
    char name_;
};

// Listens for the command set broadcast.
class Listener : public TView {
  public:
    Listener() : TView({0, 0, 1, 1}) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) {
            ++heard;
            // Notes the state at the moment of the broadcast, since a later look could not tell
            // whether the set had already changed when listeners were told.
            enabledThen = commandEnabled(150);
        }
    }
    int heard = 0;
    bool enabledThen = true;
};

class Focus : public TuiTest {
  protected:
    // Six fields, a to f, one per row. The first one inserted is current at the start, and the
    // vector keeps insertion order even when the Z order changes.
    Focus() {
        group = new TGroup({0, 0, 40, 10});
        desk().insert(group);
        for (char c : std::string("abcdef")) {
            fields.push_back(new Field({0, c - 'a', 10, c - 'a' + 1}, c));
            group->insert(fields.back());
        }
    }
    // Needs a current view that is a Field: the cast is unchecked, so don't call it while a nested
    // group is current.
    char currentName() const { return static_cast<Field*>(group->current)->name(); }
    TGroup* group;
    std::vector<Field*> fields;
};

// With b hidden, c unselectable and d disabled, a, e and f remain. Forwards from a gives e, f, a,
// e; backwards from that e gives a, f, e, a, so both directions wrap round.
TEST_F(Focus, SelectNextSkipsHiddenUnselectableAndDisabledViews) {
    fields[1]->hide();
    fields[2]->options &= ~ofSelectable;
    fields[3]->setState(sfDisabled, true);
    ASSERT_EQ(currentName(), 'a');
    std::string forwards, backwards;
    for (int i = 0; i < 4; ++i) {
        group->selectNext(true);
        forwards += currentName();
    }
    for (int i = 0; i < 4; ++i) {
        group->selectNext(false);
        backwards += currentName();
    }
    EXPECT_EQ(forwards, "efae");
    EXPECT_EQ(backwards, "afea");
    EXPECT_TRUE(group->current->getState(sfFocused));
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(),
                            [](Field* f) { return f->getState(sfSelected); }),
              1);
}

TEST_F(Focus, HidingOrRemovingTheCurrentViewMovesTheFocusOn) {
    fields[0]->hide();
    EXPECT_EQ(currentName(), 'b');
    TView::destroy(fields[1]);
    EXPECT_EQ(currentName(), 'c');
    EXPECT_TRUE(fields[2]->getState(sfFocused));
}

// Two fields are brought to the front first, so a transfer that followed the Z order would hand
// the pairs to the wrong fields. The size is 6 fields of 2 bytes, 12.
TEST_F(Focus, DataTransfersInInsertionOrderWhateverTheZOrder) {
    fields[4]->makeFirst();
    fields[0]->makeFirst();
    EXPECT_EQ(group->dataSize(), 12u);
    const char in[] = "a1b2c3d4e5f6";
    group->setData(in);
    for (Field* f : fields)
        EXPECT_EQ(f->value[0], f->name());
    // One byte more than the 12 transferred, zeroed, so that the result ends as a C string for the
    // comparison.
    char out[13] = {};
    group->getData(out);
    EXPECT_STREQ(out, in);
}

TEST_F(Focus, ChangedCommandSetIsBroadcastOnceAtTheNextIdle) {
    auto* listener = new Listener;
    desk().insert(listener);
    checkpoint([&] {
        EXPECT_EQ(listener->heard, 0);
        TView::disableCommand(150);
        TView::disableCommand(150);  // no change: no second broadcast
        TView::disableCommand(300);  // above 255: always enabled
    });
    // The idle time between the two checkpoints delivers the first broadcast. Changing a copy of
    // the set and storing it back is a second change, which brings heard to 2 by the end of the
    // run.
    checkpoint([&] {
        EXPECT_EQ(listener->heard, 1);
        EXPECT_FALSE(listener->enabledThen);
        EXPECT_TRUE(TView::commandEnabled(300));
        TCommandSet s = TView::getCommands();
        s += 150;
        TView::setCommands(s);
    });
    run();
    EXPECT_EQ(listener->heard, 2);
    EXPECT_TRUE(listener->enabledThen);
}

}  // namespace

namespace {

TEST_F(Focus, DeletingFocusedViewsAndTheirOwnersInAnyOrderIsSafe) {
    // From here fields[0] dangles; the rest of the test must not touch it.
    delete fields[0];  // the focused view itself, without destroy()
    EXPECT_EQ(currentName(), 'b');
    EXPECT_TRUE(fields[1]->getState(sfFocused));
    auto* inner = new TGroup({0, 6, 20, 9});
    group->insert(inner);
    inner->insert(new Field({0, 0, 5, 1}, 'x'));
    inner->select();
    ASSERT_TRUE(inner->current->getState(sfFocused));
    delete inner;  // a group with a focused child
    // Six fields less the deleted one; inner has left the list too.
    EXPECT_EQ(group->subviews().size(), 5u);
    EXPECT_NE(group->current, nullptr);
    redraw();
    TView::destroy(group);
    EXPECT_EQ(desk().current, nullptr);
}

}  // namespace

// Modal loops: execView/endModal, nested loops fetching through the program, requestExit.
#include <string>
#include <vector>

#include "tui_test_support.h"

namespace {

// An application whose event fetch is overridden, as a real program's is.
class CountingApp : public TApplication {
  public:
    using TApplication::TApplication;
    void getEvent(TEvent& e) override {
        TApplication::getEvent(e);
        if (e.what == evKeyDown) ++keysFetched;
        if (e.what == evKeyDown && e.keyDown.keyCode == kbF2) {
            e = messageEvent(evCommand, 300);  // a program-wide key, also inside dialogs
        }
    }
    int keysFetched = 0;
};

// A modal group that ends on Enter (cmOK), Esc (cmCancel), and opens a nested one on 'n'.
class Box : public TGroup {
  public:
    explicit Box(TRect r, std::vector<std::string>& log, std::string name)
        : TGroup(r), log_(log), name_(std::move(name)) {}
    void handleEvent(TEvent& e) override {
        TGroup::handleEvent(e);
        if (e.what == evCommand && e.message.command == 300) {
            log_.push_back(name_ + ":300");
            clearEvent(e);
        }
        if (e.what != evKeyDown) return;
        switch (e.keyDown.keyCode) {
            case kbEnter:
                endModal(cmOK);
                break;
            case kbEsc:
                endModal(cmCancel);
                break;
            case 'n': {
                auto* inner = new Box({5, 5, 20, 10}, log_, name_ + ">inner");
                uint16_t r = TProgram::deskTop->execView(inner);
                log_.push_back(name_ + ">inner=" + std::to_string(r));
                TView::destroy(inner);
                break;
            }
            default:
                log_.push_back(name_ + ":" + std::string(1, char(e.keyDown.charCode)));
        }
        clearEvent(e);
    }
    bool valid(uint16_t command) override { return command != cmOK || acceptOK; }
    bool acceptOK = true;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class Modal : public TuiTest {
  protected:
    Modal() { counting = &makeApp<CountingApp>(); }
    CountingApp* counting;
    std::vector<std::string> log;
};

TEST_F(Modal, NestedLoopsFetchThroughTheProgramAndEndInTurn) {
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    type("an");
    type("b");
    key(kbF2);
    key(kbEnter);  // ends the inner box
    type("c");
    key(kbEnter);  // ends the outer box
    type("zzz");   // left for whoever runs next
    uint16_t r = exec(box);
    EXPECT_EQ(r, cmOK);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:a", "outer>inner:b", "outer>inner:300",
                                             "outer>inner=10", "outer:c"}));
    EXPECT_EQ(counting->keysFetched, 7);
    EXPECT_EQ(box->owner, nullptr);  // removed again, not deleted
    EXPECT_FALSE(box->getState(sfModal));
    TView::destroy(box);
    EXPECT_EQ(term->scriptLeft(), 3u);
}

TEST_F(Modal, ExhaustedScriptEndsEveryLoopWithCancel) {
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    type("n");  // opens the inner box, then the script runs out
    EXPECT_EQ(exec(box), cmCancel);
    EXPECT_EQ(log, std::vector<std::string>{"outer>inner=11"});
    TView::destroy(box);
}

TEST_F(Modal, InvalidEndKeepsTheLoopRunning) {
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    box->acceptOK = false;
    key(kbEnter);
    checkpoint([&] { box->acceptOK = true; });
    type("x");
    key(kbEnter);
    EXPECT_EQ(exec(box), cmOK);
    EXPECT_EQ(log, std::vector<std::string>{"outer:x"});
    TView::destroy(box);
}

TEST_F(Modal, CommandSetIsRestoredAfterAModalView) {
    TView::enableCommand(150);
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    checkpoint([] { TView::disableCommand(150); });
    key(kbEnter);
    exec(box);
    EXPECT_TRUE(TView::commandEnabled(150));
    TView::destroy(box);
}

TEST_F(Modal, QuitEndsTheApplicationLoop) {
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    desk().insert(box);
    type("a");
    term->event(messageEvent(evCommand, cmQuit));
    type("b");
    run();
    EXPECT_EQ(log, std::vector<std::string>{"outer:a"});
    EXPECT_EQ(term->scriptLeft(), 1u);
}

}  // namespace

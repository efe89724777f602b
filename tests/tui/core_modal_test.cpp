// Modal loops: execView/endModal, nested loops fetching through the program, requestExit.
#include <string>
#include <vector>

#include "tui/status_line.h"
#include "tui_test_support.h"

namespace {

// An application whose event fetch is overridden, as a real program's is.
class CountingApp : public TApplication {
  public:
    using TApplication::TApplication;
    void getEvent(TEvent& e) override {
        TApplication::getEvent(e);
        // Counts before the replacement below; after it the event is a command and F2 would be
        // missed.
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
    // Children get the event first through TGroup, so whatever they clear is no longer seen here.
    // Commands and keys that reach the box are cleared after use.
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
            // Runs a whole modal loop inside this call: the outer box handles nothing more until
            // the inner one ends, so the inner entries come before the ">inner=" line. execView
            // does not delete the view, hence the destroy().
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
    // Refuses cmOK alone; a cancel gets through whatever acceptOK says, so a box that refuses OK
    // can still be ended.
    bool valid(uint16_t command) override { return command != cmOK || acceptOK; }
    bool acceptOK = true;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class Modal : public TuiTest {
  protected:
    // Replaces the fixture's program with one whose getEvent counts, which shows whether the modal
    // loops fetch through the override.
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
    // a, n, b, F2, Enter, c and Enter make 7. The inner box's keys are among them, so both loops
    // went through the overridden getEvent.
    EXPECT_EQ(counting->keysFetched, 7);
    EXPECT_EQ(box->owner, nullptr);  // removed again, not deleted
    EXPECT_FALSE(box->getState(sfModal));
    TView::destroy(box);
    // The three z keys: the loop stops reading as soon as the outer box ends.
    EXPECT_EQ(term->scriptLeft(), 3u);
}

// One "n" leaves two loops open with nothing to read. Both end with cmCancel, the inner one first,
// which is the 11 in the log.
TEST_F(Modal, ExhaustedScriptEndsEveryLoopWithCancel) {
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    type("n");  // opens the inner box, then the script runs out
    EXPECT_EQ(exec(box), cmCancel);
    EXPECT_EQ(log, std::vector<std::string>{"outer>inner=11"});
    TView::destroy(box);
}

// The first Enter asks for cmOK and valid() turns it down. The "x" in the log proves that the loop
// went on, and the second Enter ends it once the checkpoint has lifted the refusal.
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

TEST_F(Modal, AWindowInsertedDuringAModalLoopDoesNotTakeTheFocus) {
    auto* box = new Box({10, 3, 60, 20}, log, "box");
    auto* window = new TGroup({0, 0, 10, 5});
    // Makes the window one that would normally come to the front and take the focus, so the check
    // inside the checkpoint has something to resist.
    window->options |= ofTopSelect;
    checkpoint([&] {
        desk().insert(window);
        EXPECT_EQ(desk().current, box);
    });
    type("a");
    key(kbEnter);
    EXPECT_EQ(exec(box), cmOK);
    EXPECT_EQ(log, std::vector<std::string>{"box:a"});
    EXPECT_TRUE(window->getState(sfSelected));  // the loop gave the focus back to the window
    TView::destroy(box);
}

TEST_F(Modal, CommandSetIsRestoredAfterAModalView) {
    // Gives the command a known state before the loop; the checkpoint disables it while the box is
    // modal, and the check after exec() sees the earlier set again.
    TView::enableCommand(150);
    auto* box = new Box({10, 3, 60, 20}, log, "outer");
    checkpoint([] { TView::disableCommand(150); });
    key(kbEnter);
    exec(box);
    EXPECT_TRUE(TView::commandEnabled(150));
    TView::destroy(box);
}

// The box is inserted, not executed, so the application's own loop is what cmQuit ends. The "b"
// behind it stays unread, as the one script entry left.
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

namespace {

// Notes every press it is given.
class Pad : public TView {
  public:
    // Pads may share one counter: the sum tells how many presses got through, whichever pad took
    // them.
    Pad(TRect r, int& presses) : TView(r), presses_(presses) {}
    void handleEvent(TEvent& e) override {
        if (e.what == evMouseDown) ++presses_;
    }

  private:
    int& presses_;
};

// Serves as the factory for the program's status line. Its one item turns both F2 and a click on
// it into command 300.
TStatusLine* hintLine(TRect r) {
    return new TStatusLine(r, TStatusDef(0, 0xFFFF) + TStatusItem("~F2~ Go", kbF2, 300));
}

class ModalWithStatusLine : public TuiTest {
  protected:
    // Uses the plain TApplication, which has no F2 translation as CountingApp does, so a 300 in
    // the log can come from the status line alone.
    ModalWithStatusLine() {
        makeApp<TApplication>(&hintLine, &TProgram::initMenuBar, &TProgram::initDeskTop);
    }
    std::vector<std::string> log;
};

// One pad fills the desktop and one lies in the box, both counting into presses. The click beside
// the box would make the sum 2 if the desktop's pad heard it. The two 300 entries are F2 and the
// click on row 24, the last of the 25.
TEST_F(ModalWithStatusLine, OnlyTheModalViewAndTheStatusLineHearTheUser) {
    int presses = 0;
    desk().insert(new Pad({0, 0, 80, 23}, presses));
    auto* box = new Box({10, 3, 60, 20}, log, "box");
    box->insert(new Pad({0, 0, 50, 17}, presses));
    click({2, 2});   // beside the box: dropped
    click({12, 6});  // inside the box
    key(kbF2);       // the status line's key, inside the modal box
    click({1, 24});  // on the status line's item: its command
    key(kbEnter);
    EXPECT_EQ(exec(box), cmOK);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"box:300", "box:300"}));
    TView::destroy(box);
}

// A view with one byte of data that can refuse cmValid.
class Datum : public TGroup {
  public:
    // The flag lives outside the view because a deleted view can't be asked whether it is gone.
    Datum(bool ok, bool& deleted) : TGroup({0, 0, 10, 3}), ok_(ok), deleted_(deleted) {}
    ~Datum() override { deleted_ = true; }
    // Refuses cmValid alone, the question asked before a view is used; closing with OK or Cancel
    // is accepted in any case.
    bool valid(uint16_t command) override { return command != cmValid || ok_; }
    size_t dataSize() override { return 1; }
    void getData(void* rec) override { *static_cast<char*>(rec) = value; }
    void setData(const void* rec) override { value = *static_cast<const char*>(rec); }
    void handleEvent(TEvent& e) override {
        if (e.what == evKeyDown) {
            if (e.keyDown.keyCode == kbEnter) endModal(cmOK);
            if (e.keyDown.keyCode == kbEsc) endModal(cmCancel);
            // Enter and Esc have codes below 'a', so they end the loop without changing the value.
            if (e.keyDown.charCode >= 'a') value = char(e.keyDown.charCode);
            clearEvent(e);
        }
    }
    char value = '?';

  private:
    bool ok_;
    bool& deleted_;
};

// Both rounds start from 'a' and type an x into the dialog. Enter copies it back to data; Esc
// leaves the caller's 'a' alone. The view is deleted either way.
TEST_F(Modal, ExecuteDialogTransfersDataOnOKAndDestroysTheDialog) {
    struct Case {
        std::vector<uint16_t> keys;
        uint16_t result;
        char data;
    } cases[] = {
        {{'x', kbEnter}, cmOK, 'x'},
        {{'x', kbEsc}, cmCancel, 'a'},
    };
    for (const Case& c : cases) {
        bool deleted = false;
        char data = 'a';
        for (uint16_t k : c.keys)
            key(k);
        // Both rounds use the same program, so an exit request from an earlier loop is withdrawn
        // before the next one starts.
        app->requestExit(false);
        EXPECT_EQ(app->executeDialog(new Datum(true, deleted), &data), c.result);
        EXPECT_EQ(data, c.data);
        EXPECT_TRUE(deleted);
    }
}

TEST_F(Modal, InvalidViewsAreDestroyedByValidView) {
    bool deleted = false;
    EXPECT_EQ(app->validView(new Datum(false, deleted)), nullptr);
    EXPECT_TRUE(deleted);
    // Needed before the second check, which would otherwise pass on the flag left by the first
    // view.
    deleted = false;
    char data = 'a';
    // The caller sees a refused view as a cancel, and the view is destroyed here too, so there is
    // nothing left to free.
    EXPECT_EQ(app->executeDialog(new Datum(false, deleted), &data), cmCancel);
    EXPECT_TRUE(deleted);
    auto* fine = new Datum(true, deleted);
    EXPECT_EQ(app->insertWindow(fine), fine);
    EXPECT_EQ(fine->owner, &desk());
}

}  // namespace

// Dialogs: closing commands, Enter and the default button, Esc, validation, focus order,
// hot keys, labels, disabled buttons and the transfer record.
#include <cstring>
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/static_text.h"

namespace {

// An input line that refuses to let its dialog close while it holds "bad".
class PickyLine : public TInputLine {
  public:
    using TInputLine::TInputLine;
    // Notes each command it is asked about before answering, so a test can tell how often the
    // dialog asked. cmValid passes whatever the text is; any other command, even cmCancel, is
    // refused while the text is "bad".
    bool valid(uint16_t command) override {
        asked.push_back(command);
        return command == cmValid || data != "bad";
    }
    std::vector<uint16_t> asked;
};

// A line that refuses the way the number and date fields do: it selects itself, says why in
// a message box and selects its whole text.
class TellingLine : public TInputLine {
  public:
    using TInputLine::TInputLine;
    // Only a closing command other than cmCancel is refused. The order of the steps matters:
    // select() makes this the current control before the box opens, so the focus is here again
    // when the box closes, and the text is selected last, ready to be typed over. messageBox runs
    // its own modal loop, so the test's script needs a key to close it.
    bool valid(uint16_t command) override {
        if (command == cmValid || command == cmCancel || data != "bad") return true;
        select();
        messageBox("Number must contain numeric characters only.", mfError | mfOKButton);
        selectAll(true);
        return false;
    }
};

// Adds the line, OK and Cancel in that order, which is also the Tab order the scripts below count
// on. Each test queues its keys, calls run and destroys the dialog itself.
class DialogTest : public ControlsTest {
  protected:
    // line, then OK (default unless told otherwise), Cancel.
    void build(uint8_t okFlags = bfDefault) {
        d = dialog();
        line = new PickyLine(TRect(3, 2, 23, 3), 11);
        d->insert(line);
        ok = new TButton(TRect(3, 5, 13, 7), "~O~K", cmOK, okFlags);
        d->insert(ok);
        cancel = new TButton(TRect(15, 5, 25, 7), "~C~ancel", cmCancel, bfNormal);
        d->insert(cancel);
    }
    // endState stays 0 until a command ends the dialog, so a checkpoint can tell that a key has
    // not closed it.
    bool open() const { return d->endState == 0; }

    TDialog* d = nullptr;
    PickyLine* line = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
};

// One script for a fresh dialog. okFlags decides whether OK is the default button, which changes
// what Enter does in the line.
struct CloseCase {
    const char* name;
    uint8_t okFlags;
    std::vector<uint16_t> keys;
    uint16_t result;  // cmCancel also when the script ran out with the dialog open
};

TEST_F(DialogTest, KeysThatCloseIt) {
    // Tab goes from the line to OK, to Cancel and back to the line. Three Tabs and Enter therefore
    // press the default OK, while two Tabs and Enter press Cancel. In the second case the "x" is
    // no hot letter, so the dialog stays open until the script runs out, which gives cmCancel.
    const std::vector<CloseCase> cases = {
        {"Enter in the line presses the default button", bfDefault, {kbEnter}, cmOK},
        {"Enter moves from the only field to OK", bfNormal, {kbEnter, 'x'}, cmCancel},
        {"Enter on the OK it moved to presses it", bfNormal, {kbEnter, kbEnter}, cmOK},
        {"Esc cancels", bfDefault, {kbEsc}, cmCancel},
        {"a focused button takes over Enter", bfDefault, {kbTab, kbTab, kbEnter}, cmCancel},
        {"the default comes back when the focus leaves",
         bfDefault,
         {kbTab, kbTab, kbTab, kbEnter},
         cmOK},
        {"a focused normal button is pressed by Enter", bfNormal, {kbTab, kbEnter}, cmOK},
        {"Space presses the focused button", bfNormal, {kbTab, kbTab, ' '}, cmCancel},
        {"Alt+hot letter from the line", bfNormal, {kbAltC}, cmCancel},
        {"the plain letter is typed into the line", bfDefault, {'c', 'o', kbEnter}, cmOK},
        {"the plain letter presses when a button has the focus", bfNormal, {kbTab, 'c'}, cmCancel},
        {"the plain letter in either case", bfNormal, {kbTab, kbTab, 'O'}, cmOK},
    };
    for (const CloseCase& c : cases) {
        build(c.okFlags);
        keys(c.keys);
        uint16_t result = run(d);
        EXPECT_EQ(result, c.result) << c.name;
        TView::destroy(d);
    }
}

// Without a default button Enter moves through the fields in Tab order, passing over the
// buttons between them, then to OK; Enter on the focused OK presses it.
TEST_F(DialogTest, EnterMovesOnThroughTheFieldsWithoutADefaultButton) {
    build(bfNormal);
    // Added after both buttons, so the Tab order is line, OK, Cancel, second. Enter in the line
    // has to pass two buttons to get here, and Enter here goes round to OK.
    auto* second = new TInputLine(TRect(3, 3, 23, 4), 11);
    d->insert(second);
    type("ab");
    key(kbEnter);
    checkpoint([&] {
        EXPECT_TRUE(open());
        EXPECT_TRUE(second->getState(sfFocused)) << "Cancel is passed over";
    });
    type("cd");
    key(kbEnter);
    checkpoint([&] {
        EXPECT_TRUE(open());
        EXPECT_TRUE(ok->getState(sfFocused)) << "from the last field to OK";
    });
    key(kbEnter);
    EXPECT_EQ(run(d), cmOK);
    EXPECT_EQ(line->data, "ab");
    EXPECT_EQ(second->data, "cd");
    TView::destroy(d);
}

TEST_F(DialogTest, TheCloseIconCancels) {
    build();
    click(at(d, {3, 0}));  // the frame's [■]
    EXPECT_EQ(run(d), cmCancel);
    TView::destroy(d);
}

TEST_F(DialogTest, ARefusingControlKeepsItOpenWithTheFocus) {
    build();
    // Enter on OK makes the dialog ask the line, which refuses "bad"; the focus goes back to it
    // with all three characters selected. "good" therefore replaces the text, and the next Enter
    // presses the default OK from within the line.
    type("bad");
    key(kbTab);  // the focus on OK
    key(kbEnter);
    checkpoint([&] {
        EXPECT_TRUE(line->getState(sfFocused));
        EXPECT_EQ(line->selEnd - line->selStart, 3);  // the focus selected the text
        EXPECT_FALSE(ok->getState(sfFocused));
    });
    type("good");
    key(kbEnter);
    EXPECT_EQ(run(d), cmOK);
    EXPECT_EQ(line->data, "good");
    // One entry for the refused OK and one for the accepted one. Moving the focus with Tab asks
    // nothing.
    EXPECT_EQ(line->asked, (std::vector<uint16_t>{cmOK, cmOK}));
    TView::destroy(d);
}

TEST_F(DialogTest, CancelAsksNoControl) {
    build();
    type("bad");
    key(kbEsc);
    EXPECT_EQ(run(d), cmCancel);
    // The result alone would not prove this, since a script that runs out with the dialog open
    // gives cmCancel too. The empty list shows that the line was not asked.
    EXPECT_TRUE(line->asked.empty());
    TView::destroy(d);
}

TEST_F(DialogTest, TabFollowsInsertionOrderAndSkipsWhatCannotBeFocused) {
    d = dialog();
    auto* b1 = new TButton(TRect(40, 2, 50, 4), "One", 201, bfNormal);
    auto* text = new TStaticText(TRect(2, 8, 30, 9), "Some text");
    auto* l1 = new TInputLine(TRect(3, 2, 23, 3), 11);
    auto* label = new TLabel(TRect(2, 1, 20, 2), "~N~ame", l1);
    auto* off = new TInputLine(TRect(3, 6, 23, 7), 11);
    auto* l2 = new TInputLine(TRect(3, 4, 23, 5), 11);
    // This order, not the places on the screen, decides where Tab goes: b1 comes first although it
    // lies to the right of the lines.
    for (TView* v : std::vector<TView*>{b1, text, l1, label, off, l2})
        d->insert(v);
    off->setState(sfDisabled, true);
    std::vector<TView*> order;
    // Queues a checkpoint that adds the control then in focus to `order`. It is called once before
    // the keys and once after each, which gives six entries.
    auto note = [&] {
        checkpoint([&] {
            for (TView* v : d->subviews())
                if (v->getState(sfFocused)) order.push_back(v);
        });
    };
    note();
    for (uint16_t k : {kbTab, kbTab, kbTab, kbShiftTab, kbShiftTab}) {
        key(k);
        note();
    }
    run(d);
    // The static text, the label and the disabled line are passed over. Three Tabs go to l1, l2
    // and round to b1; two Shift-Tabs go back to l2 and l1.
    EXPECT_EQ(order, (std::vector<TView*>{b1, l1, l2, b1, l2, l1}));
    TView::destroy(d);
}

TEST_F(DialogTest, ARefusingControlMayExplainInAMessageBox) {
    d = dialog();
    auto* first = new TInputLine(TRect(3, 2, 23, 3), 11);
    d->insert(first);
    auto* number = new TellingLine(TRect(3, 4, 23, 5), 11);
    d->insert(number);
    d->insert(new TButton(TRect(3, 6, 13, 8), "~O~K", cmOK, bfDefault));
    keys({kbTab});
    type("bad");
    // Shift-Tab moves the focus back to the first line, so the refusing line is not in focus when
    // Enter presses the default OK. It has to fetch the focus itself.
    keys({kbShiftTab, kbEnter});
    checkpoint([&] {
        EXPECT_NE(screen().find("Number must contain numeric characters only."), std::string::npos);
    });
    key(kbEnter);  // OK in the message box
    checkpoint([&] {
        EXPECT_EQ(screen().find("Number must contain"), std::string::npos);
        EXPECT_TRUE(number->getState(sfFocused));
        EXPECT_EQ(number->selEnd - number->selStart, 3);
    });
    type("7");  // replaces the refused text
    key(kbEnter);
    EXPECT_EQ(run(d), cmOK);
    EXPECT_EQ(number->data, "7");
    TView::destroy(d);
}

TEST_F(DialogTest, TheProgramMayChooseTheFirstFocus) {
    build();
    // Set before the dialog runs, and kept when it starts. OK is the default button here, but a
    // focused button takes over Enter, so Cancel is pressed.
    cancel->focus();
    key(kbEnter);
    EXPECT_EQ(run(d), cmCancel);
    TView::destroy(d);
}

TEST_F(DialogTest, TheFirstFocusMayBeChosenBeforeTheDialogIsOnTheDesktop) {
    // Created directly, so it has no owner yet when the focus is chosen. Its controls can then be
    // selected within the dialog, and the selected one gets the real focus once the dialog runs.
    auto* own = new TDialog(TRect(10, 5, 50, 15), "Options");
    auto* okButton = new TButton(TRect(3, 5, 13, 7), "~O~K", cmOK, bfNormal);
    own->insert(okButton);
    auto* boxes = new TCheckBoxes(TRect(3, 2, 20, 4), {"~S~creen", "~P~rinter"});
    own->insert(boxes);
    EXPECT_TRUE(okButton->getState(sfSelected));  // the first selectable control
    // Replaces the choice made when the button was inserted. Without it the Space would press OK
    // and not turn Screen on.
    boxes->focus();
    key(' ');
    checkpoint([&] { EXPECT_TRUE(boxes->getState(sfFocused)); });
    EXPECT_EQ(run(own), cmCancel);
    EXPECT_EQ(boxes->value, 0x1);
    // run takes the dialog off the desktop again but does not delete it, so its values can still
    // be read and the test must destroy it.
    EXPECT_EQ(own->owner, nullptr);
    TView::destroy(own);
}

TEST_F(DialogTest, ALabelFocusesItsControlAndLightsUpWithIt) {
    build();
    auto* other = new TInputLine(TRect(3, 9, 23, 10), 11);
    d->insert(other);
    auto* label = new TLabel(TRect(2, 8, 20, 9), "~T~eam name:", other);
    d->insert(label);
    // The label is drawn in 0x70 with its hot letter in 0x74. When its control gets the focus, the
    // label lights up and the text changes to 0x7F.
    checkpoint([&] {
        EXPECT_FALSE(label->light());
        EXPECT_EQ(cells(label, 0, 0, 13), " Team name:  ");
        EXPECT_EQ(attrAt(label, 2, 0), 0x70);
        EXPECT_EQ(attrAt(label, 1, 0), 0x74);  // the hot letter
    });
    key(kbAltT);
    checkpoint([&] {
        EXPECT_TRUE(other->getState(sfFocused));
        EXPECT_TRUE(label->light());
        EXPECT_EQ(attrAt(label, 2, 0), 0x7F);
    });
    key(kbShiftTab);  // back to Cancel: a plain letter now reaches the label
    // In an input line this letter would be typed as text; a button has no use for it, so it gets
    // through to the label.
    key('t');
    checkpoint([&] { EXPECT_TRUE(other->getState(sfFocused)); });
    // Moves the focus away first; without this click the next check would pass even if the label
    // did nothing.
    click(at(line, {1, 0}));
    click(at(label, {4, 0}));
    checkpoint([&] { EXPECT_TRUE(other->getState(sfFocused)); });
    run(d);
    TView::destroy(d);
}

TEST_F(DialogTest, AButtonWhoseCommandIsDisabledIsGreyAndCannotBePressed) {
    constexpr uint16_t cmGo = 150;
    // The set of enabled commands is shared by all views, not kept in the dialog. The command is
    // disabled before the button is made, so the button is grey from the start.
    TView::disableCommand(cmGo);
    d = dialog();
    auto* go = new TButton(TRect(3, 2, 13, 4), "~G~o", cmGo, bfNormal);
    auto* ok = new TButton(TRect(15, 2, 25, 4), "~O~K", cmOK, bfNormal);
    d->insert(go);
    d->insert(ok);
    checkpoint([&] {
        EXPECT_TRUE(go->getState(sfDisabled));
        EXPECT_TRUE(ok->getState(sfFocused));  // the disabled one cannot have the focus
        EXPECT_EQ(attrAt(go, 2, 0), 0x78);
    });
    // Alt-G must not press the grey button, and Tab finds no other control to go to, so the focus
    // ends on OK again.
    keys({kbAltG, kbTab});
    checkpoint([&] {
        EXPECT_TRUE(open());
        EXPECT_TRUE(ok->getState(sfFocused));  // Tab passes it by
        TView::enableCommand(cmGo);            // as the program would at its next idle
        // The broadcast tells the button to look at the commands again; after it the button is no
        // longer disabled and the next Tab can reach it.
        message(d, evBroadcast, cmCommandSetChanged, nullptr);
        EXPECT_FALSE(go->getState(sfDisabled));
    });
    key(kbTab);
    checkpoint([&] { EXPECT_TRUE(go->getState(sfFocused)); });
    run(d);
    TView::destroy(d);
    // Enabled once more here, so that later tests find the command on even if the checkpoint above
    // was not reached.
    TView::enableCommand(cmGo);
}

TEST_F(DialogTest, ButtonsSendTheirCommandToTheProgram) {
    d = dialog();
    auto* go = new TButton(TRect(3, 2, 13, 4), "~G~o", 151, bfNormal);
    d->insert(go);
    std::vector<uint16_t> commands;
    // Sees the events that are still open after the focused control has had its turn, and notes
    // the commands without clearing them. It keeps a reference to the test's vector, which must
    // outlive the dialog that holds this view.
    struct Spy : TView {
        explicit Spy(std::vector<uint16_t>& c) : TView(TRect(0, 0, 1, 1)), seen(c) {
            options |= ofPostProcess;
        }
        void handleEvent(TEvent& e) override {
            if (e.what == evCommand) seen.push_back(e.message.command);
        }
        std::vector<uint16_t>& seen;
    };
    d->insert(new Spy(commands));
    key(' ');
    key(kbEnter);  // the focused button is the default one
    click(at(go, {3, 0}));
    run(d);
    // One entry each for Space, Enter and the click. Command 151 does not close the dialog, so all
    // three presses happen in a single run.
    EXPECT_EQ(commands, (std::vector<uint16_t>{151, 151, 151}));
    TView::destroy(d);
}

#pragma pack(push, 1)
// The controls write their data one after another without gaps, so the record must have none
// either: 11 + 2 + 2 + 31 = 46 bytes. Without the packing a byte would follow the name and another
// the opponent, making 48.
struct Record {
    char name[11];
    uint16_t destinations;
    uint16_t players;
    char opponent[31];
};
#pragma pack(pop)

TEST_F(DialogTest, TransferRecordWalksTheControlsInInsertionOrder) {
    d = dialog();
    // The limits 11 and 31 match the char arrays of Record, closing zero included. A control
    // added, removed or moved below changes the layout, and Record must change with it.
    auto* name = new TInputLine(TRect(3, 2, 23, 3), 11);
    auto* boxes = new TCheckBoxes(TRect(3, 4, 20, 7), {"~S~creen", "~P~rinter", "~F~ile..."});
    auto* radios = new TRadioButtons(TRect(22, 4, 40, 7), {"~A~ll", "~P~layed", "~S~elect..."});
    auto* opponent = new TInputLine(TRect(3, 9, 40, 10), 31);
    d->insert(name);
    d->insert(new TLabel(TRect(2, 1, 20, 2), "Name:", name));
    d->insert(boxes);
    d->insert(radios);
    d->insert(new TButton(TRect(45, 2, 55, 4), "~O~K", cmOK, bfDefault));
    d->insert(opponent);
    // The label and the button between the fields add nothing to the size.
    EXPECT_EQ(d->dataSize(), sizeof(Record));

    // Both records start zeroed because memcmp also compares the bytes behind the end of each
    // string.
    Record in{};
    std::strcpy(in.name, "Eagles");
    in.destinations = 0x5;
    in.players = 2;
    std::strcpy(in.opponent, "Hawks");
    d->setData(&in);
    Record back{};
    d->getData(&back);
    EXPECT_EQ(std::memcmp(&in, &back, sizeof in), 0);

    type("Owls");                // replaces the selected name
    keys({kbTab, kbDown, ' '});  // Printer on
    keys({kbTab, kbUp});         // Played
    keys({kbTab, kbTab});        // past OK to the opponent
    // Enter in the opponent's line presses OK, the default button, and ends the run.
    keys(textKeys("Ravens") + std::vector<uint16_t>{kbEnter});
    EXPECT_EQ(run(d), cmOK);
    Record out{};
    d->getData(&out);
    EXPECT_STREQ(out.name, "Owls");
    const uint16_t destinations = out.destinations;  // packed: copy before binding a reference
    const uint16_t players = out.players;
    // The boxes started at 0x5, and Printer adds 0x2. The radio choice went from 2 up to 1.
    EXPECT_EQ(destinations, 0x7);
    EXPECT_EQ(players, 1);
    EXPECT_STREQ(out.opponent, "Ravens");
    TView::destroy(d);
}

}  // namespace

// The program's own input controls: number and date fields, the marking list, the notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/date_input_line.h"
#include "entry/msg.h"
#include "entry/num_input_line.h"
#include "entry/sel_list_box.h"
#include "tui/tui_test_support.h"

namespace {

// Each check puts a control on the test desktop, drives it through the terminal's queued script
// and compares its data and the drawn screen afterwards.
class InputControlsTest : public TuiTest {
  protected:
    // Runs valid(command) on the field with text; returns the message box text shown, or "".
    template <class Field>
    std::string validate(Field* field, const std::string& text, uint16_t command, bool& result) {
        // The text goes straight into data, past the field's key handling, so valid() is tested on
        // its own.
        field->data = text;
        std::string shown;
        checkpoint([&] { shown = screen(); });
        app->requestExit(false);
        result = field->valid(command);
        // The checkpoint runs only when something fetches events, which a message box does while
        // it waits. If it is still queued here, it must be used up now: it holds a reference to
        // the local shown, and the next event fetched after this method returns would write
        // through it.
        if (term->scriptLeft() > 0) {  // no box came up: take the checkpoint back
            app->requestExit(false);
            TEvent nothing{};
            TProgram::application->getEvent(nothing);
            // The late checkpoint has just copied a screen without a box, so that text must not be
            // returned.
            shown.clear();
        }
        return shown;
    }
};

// One row of the number field test: the text put in, the allowed range, and what must be seen,
// left and handed out afterwards. value is checked for refused rows too, since getData() converts
// whatever text stands in the field.
struct NumCase {
    const char* text;
    int min, max;
    bool accepted;
    const char* message;  // part of the box's text, "" for none
    const char* textAfter;
    int16_t value;
};

TEST_F(InputControlsTest, NumberFieldChecksCharactersThenRange) {
    // Empty text becomes "0" before the range check, so it passes 0 to 99 but fails 1 to 4. The
    // character check refuses a blank but takes a minus anywhere: "1-2" passes, and its conversion
    // stops at the minus, giving 1.
    const NumCase cases[] = {
        {"", 0, 99, true, "", "0", 0},
        {"", 1, 4, false, "Number must be from 1 to 4.", "0", 0},
        {" 5", 0, 99, false, "Number must contain numeric characters only.", " 5", 5},
        {"-", 0, 99, true, "", "-", 0},
        {"1-2", 0, 99, true, "", "1-2", 1},
        {"12", 0, 99, true, "", "12", 12},
        {"100", 0, 99, false, "Number must be from 0 to 99.", "100", 100},
        {"-1", 0, 99, false, "Number must be from 0 to 99.", "-1", -1},
        {"-5", -9, 0, true, "", "-5", -5},
        {"5", -9, 0, false, "Number must be from -9 to 0.", "5", 5},
        {"a", 0, 99, false, "Number must contain numeric characters only.", "a", 0},
    };
    for (const NumCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        auto* field = new TNumInputLine(TRect(10, 5, 16, 6), 4, c.min, c.max);
        desk().insert(field);
        bool accepted = false;
        const std::string shown = validate(field, c.text, cmOK, accepted);
        EXPECT_EQ(accepted, c.accepted);
        if (*c.message)
            EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        else
            EXPECT_EQ(shown, "");
        EXPECT_EQ(field->data, c.textAfter);
        // 0xFFFF reads as -1 when signed, so a getData() that wrote nothing would fail every row
        // except the one that expects -1.
        uint16_t word = 0xFFFF;
        field->getData(&word);
        EXPECT_EQ(static_cast<int16_t>(word), c.value);
        // A refused field takes the focus with its whole text selected, so the next typed
        // character replaces the wrong entry.
        if (!c.accepted) {
            EXPECT_TRUE(field->getState(sfSelected));
            EXPECT_EQ(field->selStart, 0);
            EXPECT_EQ(field->selEnd, static_cast<int>(field->data.size()));
        }
        TView::destroy(field);
    }
}

// Both texts would be refused under cmOK: "x" is not numeric and "13/1/95" has a thirteenth month.
// Leaving by Cancel must not trap the user in a bad field.
TEST_F(InputControlsTest, CancelAndTheRunQueryNeverCheck) {
    for (uint16_t command : {cmCancel, cmValid}) {
        auto* number = new TNumInputLine(TRect(10, 5, 16, 6), 4, 1, 4);
        auto* date = new TDateInputLine(TRect(10, 7, 20, 8), 9);
        desk().insert(number);
        desk().insert(date);
        bool accepted = false;
        EXPECT_EQ(validate(number, "x", command, accepted), "");
        EXPECT_TRUE(accepted);
        EXPECT_EQ(number->data, "x");
        EXPECT_EQ(validate(date, "13/1/95", command, accepted), "");
        EXPECT_TRUE(accepted);
        TView::destroy(number);
        TView::destroy(date);
    }
}

TEST_F(InputControlsTest, NumberFieldTransfersOneSignedWord) {
    TNumInputLine field(TRect(0, 0, 6, 1), 4, -9, 0);
    EXPECT_EQ(field.dataSize(), 2u);
    // The word is unsigned in transfer but read as signed: -3 travels as 0xFFFD and comes back as
    // "-3".
    const uint16_t minusThree = static_cast<uint16_t>(-3);
    field.setData(&minusThree);
    EXPECT_EQ(field.data, "-3");
    EXPECT_EQ(field.selEnd - field.selStart, 2);  // all selected: typing replaces it
    // Too large a number keeps its low 16 bits: 99999 is 0x1869F, which leaves 0x869F, or -31073
    // as a signed word.
    EXPECT_EQ(textToNumber("99999"), static_cast<int16_t>(99999 & 0xFFFF));
    EXPECT_EQ(textToNumber("12abc"), 12);
    EXPECT_EQ(textToNumber(""), 0);
}

// 1996 is a leap year and 1995 is not, which decides the two February rows. Leading zeros are
// taken, a leading blank is not, and an empty date is refused, unlike an empty number field.
TEST_F(InputControlsTest, DateFieldRefusesWhatValidDateRefuses) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"2/29/96", true}, {"2/29/95", false}, {" 1/5/95", false}, {"01/05/95", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* field = new TDateInputLine(TRect(10, 5, 20, 6), 9);
        desk().insert(field);
        bool accepted = false;
        const std::string shown = validate(field, c.text, cmOK, accepted);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(shown.find("Invalid date.  Please reenter.") != std::string::npos, !c.accepted);
        TView::destroy(field);
    }
}

// Adds a list of five names in a box four rows high, so the last name is reached only by
// scrolling. names is handed over by address and is a member so that it lives as long as the test
// uses the list.
class SelListBoxTest : public InputControlsTest {
  protected:
    void SetUp() override {
        names = {"Adams, Al", "Baker, Bo", "Clark, Cy", "Dunn, Di", "Ellis, Ed"};
        list = new SelListBox(TRect(10, 5, 40, 9), 1, nullptr, static_cast<uint16_t>(names.size()));
        list->newList(&names);
        desk().insert(list);
        list->select();
    }
    // The point is worked out when the click is queued, not when it is played, so it fits only
    // while topItem stays as it is at that moment.
    TPoint itemPoint(int item) const { return list->makeGlobal({3, item - list->topItem}); }
    std::vector<uint16_t> marks() const { return list->getSelData(); }
    // Stands in for a dialog's event loop: it fetches and handles events through the list's owner
    // until the script is used up.
    void runScript() {
        TEvent e{};
        app->requestExit(false);
        while (term->scriptLeft() > 0) {
            list->owner->getEvent(e);
            list->owner->handleEvent(e);
        }
    }

    std::vector<std::string> names;
    SelListBox* list = nullptr;
};

TEST_F(SelListBoxTest, InsTogglesDelClearsSpaceMarksNothing) {
    // Items 0 and 1 get a mark, item 2 is marked and cleared, and item 3 ignores Space and is
    // toggled on and off. Three Downs leave the focus on 3, so no other key here moves it.
    keys({kbIns, kbDown, kbIns, kbDown, kbIns, kbDel, kbDown, kbSpace, kbIns, kbIns});
    runScript();
    EXPECT_EQ(marks(), (std::vector<uint16_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(list->focused, 3);
}

// Clark's mark is set by the single click and taken off by the later double click call, so only
// Baker and Dunn stay marked.
TEST_F(SelListBoxTest, ClicksToggleDoubleClickLeavesTheMark) {
    term->setStepMs(20);
    click(itemPoint(1));  // marks Baker
    click(itemPoint(2));  // marks Clark
    term->wait(500);
    click(itemPoint(2), true);        // second click of a double click on Clark
    click(list->makeGlobal({3, 3}));  // Dunn
    runScript();
    EXPECT_EQ(marks(), (std::vector<uint16_t>{0, 1, 0, 1, 0}));
}

TEST_F(SelListBoxTest, ReleaseOutsideTheItemsChangesNoMark) {
    // Press on the first item, drag above the list and hold until it scrolls past the top.
    term->mouse(evMouseDown, itemPoint(0));
    term->mouse(evMouseMove, itemPoint(0) + TPoint{0, -2});
    // Holds the button down above the list for 600 ms of script time before the release.
    for (int i = 0; i < 6; ++i)
        term->wait(100);
    term->mouse(evMouseUp, itemPoint(0) + TPoint{0, -2});
    runScript();
    EXPECT_EQ(marks(), (std::vector<uint16_t>{0, 0, 0, 0, 0}));

    // A list of two items: a click on the empty row below them.
    names.resize(2);
    // The list must be given the names again after the vector has shrunk. Row 3 then lies below
    // the last item, which is on row 1.
    list->newList(&names);
    click(list->makeGlobal({3, 3}));
    runScript();
    EXPECT_EQ(marks()[0] + marks()[1], 0);
}

// The placeholder row is only drawn: it is no item, so the marks have length 0 and not 1.
TEST_F(SelListBoxTest, EmptyListShowsEmptyAndHandsOutNoMarks) {
    auto* empty = new SelListBox(TRect(10, 12, 40, 14), 1, nullptr, 0);
    std::vector<std::string> none;
    empty->newList(&none);
    desk().insert(empty);
    redraw();
    EXPECT_EQ(text(11, 13, 7), "<empty>");
    EXPECT_TRUE(empty->getSelData().empty());
}

TEST_F(SelListBoxTest, MarkedItemsUseTheSelectedColourFocusedItemTheFocusedOne) {
    keys({kbIns, kbDown});
    runScript();
    // There is no active dialog in this test, so the active state is set by hand. Item 0 is then
    // marked, item 1 focused and item 2 neither.
    list->setState(sfActive, true);  // as the focused control of the active dialog
    redraw();
    const TPoint marked = list->makeGlobal({1, 0});
    const TPoint focusedCell = list->makeGlobal({1, 1});
    const TPoint plain = list->makeGlobal({1, 2});
    EXPECT_EQ(attr(marked.x, marked.y), list->getColor(4));
    EXPECT_EQ(attr(focusedCell.x, focusedCell.y), list->getColor(3));
    EXPECT_EQ(attr(plain.x, plain.y), list->getColor(1));
}

TEST_F(InputControlsTest, NoticeDrawsItsFrameAndText) {
    auto* notice = new msg(TRect(25, 10, 54, 14));
    desk().insert(notice);
    redraw();
    const TPoint o = notice->makeGlobal({0, 0});
    EXPECT_EQ(text(o.x, o.y + 1, 29), "║ One moment please.  The   ║");
    EXPECT_EQ(text(o.x, o.y + 2, 29), "║ report is being prepared. ║");
    // The width of 29 counts screen cells: two corners and 27 bars. The bars are appended one by
    // one because each takes several bytes in a std::string.
    EXPECT_EQ(
        text(o.x, o.y, 29), "╔" + [] {
            std::string s;
            for (int i = 0; i < 27; ++i)
                s += "═";
            return s;
        }() + "╗");
    EXPECT_EQ(attr(o.x, o.y), notice->getColor(1));
}

}  // namespace

namespace {

// How far one wheel step goes is left open; it must move the focus down and touch no mark.
TEST_F(SelListBoxTest, TheWheelScrollsWithoutMarking) {
    term->wheel(itemPoint(0), true);
    runScript();
    EXPECT_GT(list->focused, 0);
    EXPECT_EQ(marks(), (std::vector<uint16_t>{0, 0, 0, 0, 0}));
}

}  // namespace

/*
 * Drives a list box inside a modal dialog on a headless terminal and checks its focus, scrolling,
 * drawing and data transfer. A typical test calls build, queues keys, mouse events and
 * checkpoints, and then runs the dialog; nothing queued takes effect before that run. State is
 * either checked inside a checkpoint, while the dialog is on the screen, or copied by runAndRecord
 * into fixture fields and compared afterwards. Tests that need several dialogs call TearDown
 * between builds.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/list_box.h"
#include "tui/scroll_bar.h"
#include "tui_test_support.h"

namespace {

// Names "Name 01" .. "Name nn".
std::vector<std::string> names(int count) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i) {
        // Large enough for any positive int: five characters of prefix, at most ten digits and the
        // terminator make 16.
        char text[16];
        std::snprintf(text, sizeof text, "Name %02d", i);
        list.emplace_back(text);
    }
    return list;
}

// Records the items the list reports as chosen (the cmListItemSelected broadcast).
class RecordingDialog : public TDialog {
  public:
    using TDialog::TDialog;
    void handleEvent(TEvent& event) override {
        // The focus is read at the moment of the broadcast, so later moves do not alter what was
        // recorded. The cast relies on the sender passing the list itself in infoPtr.
        if (event.what == evBroadcast && event.message.command == cmListItemSelected)
            chosen.push_back(static_cast<TListViewer*>(event.message.infoPtr)->focused);
        TDialog::handleEvent(event);
    }
    std::vector<int> chosen;
};

// A dialog on the desktop with a 20 x 7 list box, its scroll bar just right of it, and an OK
// button; listX, listY: the list's top left corner on the screen.
class ListBoxTest : public TuiTest {
  protected:
    // Shared by the list and its scroll bar; the expected focus and top items in the tests are
    // worked out from these seven rows.
    static constexpr int rows = 7;

    // With the default order the list takes the keys from the start, which the keyboard tests rely
    // on. buttonFirst is for checking that a click selects the list, which would prove nothing if
    // it were selected already.
    void build(int count, int columns = 1, bool buttonFirst = false) {
        items = names(count);
        dialog = new RecordingDialog(TRect(10, 2, 50, 16), "Names");
        scrollBar = new TScrollBar(TRect(23, 2, 24, 2 + rows));
        listBox = new TListBox(TRect(3, 2, 23, 2 + rows), columns, scrollBar);
        auto* ok = new TButton(TRect(26, 2, 36, 4), "~O~K", cmOK, bfDefault);
        if (buttonFirst) dialog->insert(ok);
        dialog->insert(scrollBar);
        dialog->insert(listBox);
        if (!buttonFirst) dialog->insert(ok);
        // The list keeps this address rather than a copy, so the strings live in the fixture and
        // must not go away before the list does.
        listBox->newList(&items);
        desk().insert(dialog);
        // Asked for only after the dialog is on the desktop, since the screen position depends on
        // the whole chain of owners.
        listX = listBox->makeGlobal({0, 0}).x;
        listY = listBox->makeGlobal({0, 0}).y;
    }
    // Also called by hand between cases. Clearing the pointer keeps the call that the test
    // framework makes at the end from destroying the same dialog twice.
    void TearDown() override {
        TView::destroy(dialog);
        dialog = nullptr;
    }
    // The raw code page 437 characters of n screen cells from (x, y).
    std::string cells(int x, int y, int n) const {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += static_cast<char>(charAt(x + i, y));
        return text;
    }

    // Runs the dialog through the script queued so far and records the list's state at its end.
    void runAndRecord() {
        // Queued last, so it sees the effect of the whole script while the dialog is still
        // running.
        checkpoint([this] {
            focused = listBox->focused;
            topItem = listBox->topItem;
            barValue = scrollBar->value;
            selected = listBox->getState(sfSelected);
        });
        exec(dialog);
    }

    std::vector<std::string> items;
    RecordingDialog* dialog = nullptr;
    TScrollBar* scrollBar = nullptr;
    TListBox* listBox = nullptr;
    int listX = 0;
    int listY = 0;
    // The -1 values are not valid results, so a checkpoint that never ran shows up as a failed
    // comparison.
    int focused = -1;
    int topItem = -1;
    int barValue = -1;
    bool selected = false;
};

TEST_F(ListBoxTest, KeysMoveTheFocusAndScrollTheList) {
    struct Case {
        std::vector<uint16_t> keys;
        int focused;
        int topItem;
    };
    // End goes to the last visible row and Home to the top one, not to the ends of the list. Two
    // page downs give focus 7 with top 1, then 14 with top 8, so Home lands on 8. Ctrl-PgDn
    // reaches item 29, with top 29 - 6 = 23.
    const Case cases[] = {
        {{kbDown}, 1, 0},
        {{kbUp}, 0, 0},
        {{kbEnd}, 6, 0},
        {{kbEnd, kbDown}, 7, 1},
        {{kbPgDn}, 7, 1},
        {{kbPgDn, kbPgDn, kbHome}, 8, 8},
        {{kbCtrlPgDn}, 29, 23},
        {{kbCtrlPgDn, kbDown, kbPgDn}, 29, 23},
        {{kbCtrlPgDn, kbCtrlPgUp}, 0, 0},
        {{kbCtrlX, kbCtrlX, kbCtrlE}, 1, 0},  // WordStar down, down, up
        {{kbCtrlC}, 7, 1},                    // WordStar page down
        {{kbRight}, 0, 0},                    // one column: not a focus move
    };
    for (const auto& c : cases) {
        build(30);
        for (uint16_t k : c.keys)
            key(k);
        runAndRecord();
        EXPECT_EQ(focused, c.focused) << "case ending " << c.keys.back();
        EXPECT_EQ(topItem, c.topItem) << "case ending " << c.keys.back();
        EXPECT_EQ(barValue, c.focused) << "the scroll bar follows the focus";
        TearDown();
    }
}

TEST_F(ListBoxTest, DrawsItemsFromTheTopItemWithTheFocusedOneHighlighted) {
    build(30);
    // Items count from 0 and names from 1, so focus 8 is "Name 09" on the bottom row, 8 - 2 = 6.
    keys({kbPgDn, kbDown});  // focus 8, top 2
    checkpoint([this] {
        EXPECT_EQ(cells(listX, listY, 9), " Name 03 ");
        EXPECT_EQ(cells(listX, listY + rows - 1, 9), " Name 09 ");
        const uint8_t focusedAttr = static_cast<uint8_t>(listBox->getColor(3));
        const uint8_t normalAttr = static_cast<uint8_t>(listBox->getColor(1));
        // Without this difference the attribute checks below could not tell the focused row from
        // the others.
        EXPECT_NE(focusedAttr, normalAttr);
        EXPECT_EQ(attr(listX + 1, listY + 6), focusedAttr);
        EXPECT_EQ(attr(listX + 19, listY + 6), focusedAttr) << "the whole row is focused";
        EXPECT_EQ(attr(listX + 1, listY + 5), normalAttr);
        EXPECT_EQ(listBox->cursor, (TPoint{1, 6})) << "the cursor at the focused item's text";
    });
    key(kbTab);  // the list loses the focus: no focused row, inactive colour
    checkpoint([this] {
        const uint8_t inactive = static_cast<uint8_t>(listBox->getColor(2));
        EXPECT_EQ(attr(listX + 1, listY + 6), inactive);
    });
    exec(dialog);
}

// A key after a frame is shown: only the rows whose look changed are sent (the one the focus
// left and the one it reached); a scroll moves the others on the terminal.
TEST_F(ListBoxTest, AFocusMoveSendsOnlyTheRowsItChanges) {
    struct Case {
        std::vector<uint16_t> before;
        uint16_t key;
        int focused;
        int topItem;
        std::vector<int> rows;  // sent, from the list's top
        int dy;                 // the list's move
    };
    // In the second case the focus goes from 6 to 7 and the top from 0 to 1: the rows shift up by
    // one, item 6 loses its highlight on row 5 and item 7 appears on row 6. The third is the
    // mirror image, from focus 1 and top 1 to 0 and 0.
    const Case cases[] = {
        {{}, kbDown, 1, 0, {0, 1}, 0},
        {{kbEnd}, kbDown, 7, 1, {5, 6}, -1},
        {{kbEnd, kbDown, kbHome}, kbUp, 0, 0, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        build(30);
        for (uint16_t k : c.before)
            key(k);
        term->wait(0);  // shows the frame before the key (a checkpoint would repaint all)
        key(c.key);
        // Capturing the case by reference is fine because runAndRecord runs this checkpoint within
        // the same loop pass.
        checkpoint([this, &c] {
            std::vector<int> rowsSent;
            for (int y : term->rowsSent())
                rowsSent.push_back(y - listY);
            EXPECT_EQ(rowsSent, c.rows) << "after " << c.key;
            EXPECT_EQ(term->lastMoveDy(), c.dy);
            if (c.dy != 0) {
                EXPECT_EQ(term->lastMoveArea(), TRect(listX, listY, listX + 20, listY + rows));
            }
            const uint8_t focusedAttr = static_cast<uint8_t>(listBox->getColor(3));
            // Rows that were moved and not sent are compared too, so a wrong shift shows up even
            // when the list of sent rows is right.
            for (int row = 0; row < rows; ++row) {
                EXPECT_EQ(cells(listX, listY + row, 9),
                          " " + items[static_cast<size_t>(c.topItem + row)] + " ")
                    << "row " << row;
                EXPECT_EQ(attr(listX + 1, listY + row) == focusedAttr, c.topItem + row == c.focused)
                    << "row " << row;
            }
        });
        runAndRecord();
        EXPECT_EQ(focused, c.focused);
        TearDown();
    }
}

TEST_F(ListBoxTest, ScrollBarClicksSelectTheListAndMoveTheFocus) {
    build(30, 1, true);
    // The scroll bar stands in the column just right of the 20-wide list, and its bottom cell is
    // the down arrow. Each click moves the focus by one item.
    const TPoint downArrow{listX + 20, listY + rows - 1};
    click(downArrow);
    click(downArrow);
    runAndRecord();
    EXPECT_TRUE(selected) << "a click on its scroll bar selects the list";
    EXPECT_EQ(focused, 2);
    EXPECT_EQ(barValue, 2);
}

TEST_F(ListBoxTest, MouseWheelMovesTheFocus) {
    build(30);
    term->wheel({listX + 2, listY + 1}, true);
    term->wheel({listX + 2, listY + 1}, true);
    term->wheel({listX + 2, listY + 1}, false);
    runAndRecord();
    // One wheel step is worth three items, not one.
    EXPECT_EQ(focused, 3);
}

TEST_F(ListBoxTest, ClickAndDragFocusTheItemUnderThePointer) {
    build(30);
    click({listX + 4, listY + 3});
    runAndRecord();
    EXPECT_EQ(focused, 3);
    EXPECT_TRUE(dialog->chosen.empty()) << "a single click chooses nothing";
    TearDown();

    build(30);
    term->mouse(evMouseDown, {listX + 4, listY + 1});
    term->mouse(evMouseMove, {listX + 4, listY + 5});
    term->mouse(evMouseUp, {listX + 4, listY + 5}, 0);
    runAndRecord();
    EXPECT_EQ(focused, 5);
}

// Pressing on row 6 focuses item 6, and eight repeats below the list add two items: focus 8, top
// 2. In the second half the press on the top row focuses item 23, and four repeats above it give
// 22.
TEST_F(ListBoxTest, DraggingBelowTheListScrollsOneItemEveryFourthRepeat) {
    build(30);
    term->mouse(evMouseDown, {listX + 4, listY + 6});
    term->mouse(evMouseMove, {listX + 4, listY + rows + 2});
    for (int i = 0; i < 8; ++i)
        term->wait(100);
    term->mouse(evMouseUp, {listX + 4, listY + rows + 2}, 0);
    runAndRecord();
    EXPECT_EQ(focused, 8);
    EXPECT_EQ(topItem, 2);

    TearDown();
    build(30);
    key(kbCtrlPgDn);
    term->mouse(evMouseDown, {listX + 4, listY});
    term->mouse(evMouseMove, {listX + 4, listY - 1});
    for (int i = 0; i < 4; ++i)
        term->wait(100);
    term->mouse(evMouseUp, {listX + 4, listY - 1}, 0);
    runAndRecord();
    EXPECT_EQ(focused, 22) << "above the list: one item up";
}

TEST_F(ListBoxTest, DoubleClickAndSpaceChooseTheFocusedItem) {
    build(30);
    // The double click chooses item 2 on its own; the Down key then moves to item 3, which the
    // space bar chooses.
    click({listX + 4, listY + 2}, true);
    key(kbDown);
    key(' ');
    runAndRecord();
    EXPECT_EQ(dialog->chosen, (std::vector<int>{2, 3}));
}

TEST_F(ListBoxTest, AnEmptyListShowsEmptyAndChoosesNothing) {
    build(0);
    click({listX + 2, listY}, true);
    key(' ');
    key(kbDown);
    runAndRecord();
    EXPECT_TRUE(dialog->chosen.empty());
    // The focus is 0 even with no items, so it must be checked against the range before it is used
    // as an index.
    EXPECT_EQ(focused, 0);
    checkpoint([this] {
        EXPECT_EQ(cells(listX, listY, 8), " <empty>");
        EXPECT_EQ(attr(listX + 1, listY), static_cast<uint8_t>(listBox->getColor(1)));
    });
    exec(dialog);
}

TEST_F(ListBoxTest, ColumnsDividersAndMonochromeMarkers) {
    // The divider takes the last column of the first cell, column 10, so the second cell starts at
    // 11 and its text at 12.
    build(30, 2);  // 20 wide, 2 columns: cells of 11, item 7 at the top of the second column
    key(kbRight);
    checkpoint([this] {
        EXPECT_EQ(listBox->focused, 7);
        EXPECT_EQ(cells(listX, listY, 20), " Name 01  \xB3 Name 08 ");
        EXPECT_EQ(charAt(listX + 10, listY), 0xB3);
        EXPECT_EQ(attr(listX + 10, listY), static_cast<uint8_t>(listBox->getColor(5)));
        EXPECT_EQ(attr(listX + 12, listY), static_cast<uint8_t>(listBox->getColor(3)));
    });
    // The second Left has no column to go to and leaves the focus at 0. End then reaches the last
    // visible item, 2 * 7 - 1 = 13.
    keys({kbLeft, kbLeft});
    checkpoint([this] { EXPECT_EQ(listBox->focused, 0); });
    key(kbEnd);
    checkpoint([this] { EXPECT_EQ(listBox->focused, 13); });
    checkpoint([] { TProgram::showMarkers = true; });
    key(kbHome);
    checkpoint([this] {
        EXPECT_EQ(charAt(listX, listY), 0xAF) << "» before the focused item";
        EXPECT_EQ(charAt(listX + 9, listY), 0xAE) << "« at the cell's second-to-last column";
        EXPECT_EQ(charAt(listX + 11, listY), ' ') << "no marker on a normal item";
        // The flag is shared by the whole program, so leaving it on would put markers into the
        // screens of later tests.
        TProgram::showMarkers = false;
    });
    exec(dialog);
}

TEST_F(ListBoxTest, TransferRecordCarriesTheListAndTheFocus) {
    build(30);
    std::vector<std::string> other = names(5);
    TListBoxRec rec{&other, 3};
    // Stops the test on a mismatch, because setData and getData work on a bare pointer and trust
    // the record to have this size.
    ASSERT_EQ(listBox->dataSize(), sizeof rec);
    listBox->setData(&rec);
    EXPECT_EQ(listBox->range, 5);
    EXPECT_EQ(listBox->focused, 3);
    TListBoxRec back{nullptr, 0};
    listBox->getData(&back);
    EXPECT_EQ(back.items, &other);
    EXPECT_EQ(back.selection, 3);
    // A null list empties the box whatever the selection says: 7 points at nothing here. It also
    // detaches the box from the local vector, which is gone by the time TearDown destroys the
    // list.
    rec = {nullptr, 7};
    listBox->setData(&rec);
    EXPECT_EQ(listBox->range, 0);
    EXPECT_EQ(listBox->getText(0, 10), "");
}

}  // namespace

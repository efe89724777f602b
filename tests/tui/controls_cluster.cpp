// Check boxes and radio buttons: values after keys, hot letters and clicks; drawing; data.
#include <cstdint>
#include <vector>

#include "controls_support.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/input_line.h"

namespace {

// One script for a fresh dialog, and the values both clusters must have after it. Bit i of
// `checks` belongs to box i, so 0x6 means Printer and File... are on.
struct ClusterCase {
    const char* name;
    std::vector<uint16_t> keys;
    uint16_t checks;  // bit set of the check boxes
    uint16_t choice;  // index of the radio button
};

class ClusterTest : public ControlsTest {
  protected:
    // Check boxes (focused first), radio buttons, a button.
    void build() {
        // The insertion order is also the Tab order: one Tab leads from the boxes to the radio
        // buttons, and Shift-Tab from the boxes goes round to the button. The pointers hold until
        // the test destroys d; the next build sets them anew.
        d = dialog();
        boxes = new TCheckBoxes(TRect(2, 2, 20, 5), {"~S~creen", "~P~rinter", "~F~ile..."});
        d->insert(boxes);
        radios = new TRadioButtons(TRect(2, 7, 20, 10), {"~A~ll", "~P~layed", "~S~elect..."});
        d->insert(radios);
        d->insert(new TButton(TRect(30, 2, 40, 4), "~G~o", 200, bfNormal));
    }
    TDialog* d = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radios = nullptr;
};

TEST_F(ClusterTest, KeysAndHotLetters) {
    // Both values are checked in every case, so a key that also changed the other cluster would
    // show. In the last case Alt-F turns File... on (0x4) and moves the focus there, and Space
    // turns it off again, which gives 0.
    const std::vector<ClusterCase> cases = {
        {"Space toggles the focused box", {' '}, 0x1, 0},
        {"Space twice clears it", {' ', ' '}, 0x0, 0},
        {"Down then Space", {kbDown, ' '}, 0x2, 0},
        {"Up wraps to the last item", {kbUp, ' '}, 0x4, 0},
        {"Down wraps to the first item", {kbDown, kbDown, kbDown, ' '}, 0x1, 0},
        {"arrows alone change no box", {kbDown, kbDown}, 0x0, 0},
        {"the plain letter of the focused cluster", {'p', 'F'}, 0x6, 0},
        {"Alt+letter from another control", {kbTab, kbAltF}, 0x4, 0},
        {"radio arrows choose as they move", {kbTab, kbDown}, 0x0, 1},
        {"radio Down wraps", {kbTab, kbDown, kbDown, kbDown}, 0x0, 0},
        {"radio Up wraps", {kbTab, kbUp}, 0x0, 2},
        {"the focused radio cluster takes its own letter", {kbTab, 's'}, 0x0, 2},
        {"Alt+letter reaches the cluster added last that has it", {kbTab, kbAltS}, 0x0, 2},
        {"Alt+letter from a button reaches the same cluster", {kbShiftTab, kbAltS}, 0x0, 2},
        {"plain letters reach clusters when a button is focused", {kbShiftTab, 'a', 'f'}, 0x4, 0},
        {"Space keeps the radio button chosen", {kbTab, kbDown, ' '}, 0x0, 1},
        {"after Alt+letter Space acts on that cluster", {kbTab, kbAltF, ' '}, 0x0, 0},
    };
    // Each case gets its own dialog, since values, focus and the item under the cursor would
    // otherwise carry over.
    for (const ClusterCase& c : cases) {
        build();
        keys(c.keys);
        checkpoint([&] {
            EXPECT_EQ(boxes->value, c.checks) << c.name;
            EXPECT_EQ(radios->value, c.choice) << c.name;
        });
        run(d);
        TView::destroy(d);
    }
}

TEST_F(ClusterTest, ClicksToggleAndChoose) {
    build();
    // The boxes go 0x2, 0x6 and, with the second click on Printer, 0x4. That last click also
    // brings the focus back from the radio buttons.
    click(at(boxes, {3, 1}));   // Printer
    click(at(boxes, {10, 2}));  // File..., on its text
    click(at(radios, {1, 2}));  // Select...
    click(at(boxes, {3, 1}));   // Printer again
    checkpoint([&] {
        EXPECT_EQ(boxes->value, 0x4);
        EXPECT_EQ(radios->value, 2);
        EXPECT_TRUE(boxes->getState(sfFocused));
    });
    run(d);
    TView::destroy(d);
}

TEST_F(ClusterTest, PlainLettersGoToAFocusedInputLine) {
    d = dialog();
    auto* line = new TInputLine(TRect(2, 2, 20, 3), 11);
    d->insert(line);
    boxes = new TCheckBoxes(TRect(2, 4, 20, 6), {"~S~creen", "~P~rinter"});
    d->insert(boxes);
    // Both letters are hot letters of the boxes, yet they end up in the line because it has the
    // focus. Alt-P is no text, so it passes the line, turns Printer on (bit 1, 0x2) and takes the
    // focus along.
    keys(textKeys("sp"));
    keys({kbAltP});
    checkpoint([&] {
        EXPECT_EQ(line->data, "sp");
        EXPECT_EQ(boxes->value, 0x2);
        EXPECT_TRUE(boxes->getState(sfFocused));
    });
    run(d);
    TView::destroy(d);
}

TEST_F(ClusterTest, DrawsMarksAndTheFocusedItem) {
    build();
    // 0x5 has bits 0 and 2 set, for Screen and File...; the 1 chooses Played. The Down that
    // follows only moves the cursor to Printer and leaves its box empty.
    uint16_t rec[2] = {0x5, 1};
    d->setData(rec);
    key(kbDown);
    checkpoint([&] {
        EXPECT_EQ(cells(boxes, 0, 0, 18), " [X] Screen       ");
        EXPECT_EQ(cells(boxes, 0, 1, 18), " [ ] Printer      ");
        EXPECT_EQ(cells(boxes, 0, 2, 18), " [X] File...      ");
        EXPECT_EQ(cells(radios, 0, 0, 18), " ( ) All          ");
        EXPECT_EQ(cells(radios, 0, 1, 18), " (\u2022) Played       ");
        // In a row such as " [ ] Printer" the mark is at column 2, the hot letter at column 5 and
        // ordinary text at column 7. Focus changes the ordinary text from 0x30 to 0x3F, while the
        // hot letter keeps 0x3E.
        EXPECT_EQ(attrAt(boxes, 7, 1), 0x3F);  // the focused item's text
        EXPECT_EQ(attrAt(boxes, 5, 1), 0x3E);  // its hot letter
        EXPECT_EQ(attrAt(boxes, 7, 0), 0x30);  // another item's text
        EXPECT_EQ(attrAt(boxes, 5, 0), 0x3E);
        EXPECT_EQ(term->cursor(), at(boxes, {2, 1}));
    });
    run(d);
    TView::destroy(d);
}

TEST_F(ClusterTest, TransferRecordIsOneWordEach) {
    build();
    EXPECT_EQ(boxes->dataSize(), 2u);
    EXPECT_EQ(radios->dataSize(), 2u);
    // The words follow the insertion order: 0x3 for the boxes, 2 for the radio buttons. The button
    // adds no data.
    uint16_t in[2] = {0x3, 2};
    d->setData(in);
    EXPECT_EQ(radios->sel, 2);  // the cursor starts on the chosen button
    // Down and Space clear Printer, which turns 0x3 into 0x1; Tab and Up move the choice from 2 to
    // 1.
    keys({kbDown, ' ', kbTab, kbUp});
    run(d);
    uint16_t out[2] = {};
    // The controls keep their values after the dialog has ended, so the record can be read until d
    // is destroyed.
    d->getData(out);
    EXPECT_EQ(out[0], 0x1);
    EXPECT_EQ(out[1], 1);
    TView::destroy(d);
}

TEST_F(ClusterTest, SixteenCheckBoxesFillTheWord) {
    std::vector<std::string> items;
    for (int i = 0; i < 16; ++i)
        items.push_back("Item " + std::to_string(i));
    // Sixteen items need sixteen rows, more than the usual dialog is asked to hold here, hence the
    // larger rectangle.
    d = dialog("Many", TRect(0, 0, 40, 20));
    boxes = new TCheckBoxes(TRect(2, 1, 30, 17), items);
    d->insert(boxes);
    std::vector<uint16_t> k;
    // Each pair sets a box and steps on, so the sixteenth Down wraps to Item 0 with the value at
    // 0xFFFF. Up then goes back to Item 15, and Space clears bit 15, leaving 0x7FFF.
    for (int i = 0; i < 16; ++i)
        k.insert(k.end(), {' ', kbDown});
    keys(k);
    keys({kbUp, ' '});  // clears the last one again
    checkpoint([&] { EXPECT_EQ(boxes->value, 0x7FFF); });
    run(d);
    TView::destroy(d);
}

}  // namespace

namespace {

// Where a check box and the OK button added after it share the letter O, Alt-O presses OK.
TEST_F(ClusterTest, ButtonsAddedLastWinASharedHotLetter) {
    TDialog* d = dialog();
    auto* boxes = new TCheckBoxes(TRect(2, 2, 24, 4), {"~O~pponent Record", "~Q~uarters"});
    d->insert(boxes);
    d->insert(new TButton(TRect(30, 2, 40, 4), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(30, 5, 40, 7), "~C~ancel", cmCancel, bfNormal));
    keys({kbAltO});
    EXPECT_EQ(run(d), cmOK);
    // The value shows that the key was used once: it pressed the button and did not toggle the box
    // as well.
    EXPECT_EQ(boxes->value, 0);
    TView::destroy(d);
}

// Two columns of boxes that both use the letter A: the column in focus takes Alt-A and A.
TEST_F(ClusterTest, TheClusterInFocusTakesALetterItSharesWithALaterOne) {
    TDialog* d = dialog();
    auto* first = new TCheckBoxes(TRect(2, 2, 20, 4), {"~A~ssists", "~S~teals"});
    d->insert(first);
    auto* second = new TCheckBoxes(TRect(22, 2, 38, 3), {"~A~bbr Key"});
    d->insert(second);
    // Three presses toggle Assists on, off and on again. The 1 in the first column and the 0 in
    // the second show that all three stayed in the column with the focus.
    keys({kbAltA, 'a', 'a'});
    checkpoint([&] {
        EXPECT_EQ(first->value, 1);
        EXPECT_EQ(second->value, 0);
    });
    keys({kbTab, kbAltA});
    checkpoint([&] {
        EXPECT_EQ(first->value, 1);
        EXPECT_EQ(second->value, 1);
    });
    run(d);
    TView::destroy(d);
}

}  // namespace

// Whole dialogs as the user sees them: buttons with shadows, labels, input lines, check boxes
// and radio buttons, and a button held down by the mouse.
#include <string>
#include <vector>

#include "controls_support.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

class SnapshotTest : public ControlsTest {
  protected:
    // Gives one string for each row of the view, top to bottom; the width passed on counts cells,
    // not bytes.
    std::vector<std::string> rows(const TView* v) const {
        std::vector<std::string> out;
        for (int y = 0; y < v->size.y; ++y)
            out.push_back(cells(v, 0, y, v->size.x));
        return out;
    }
};

TEST_F(SnapshotTest, ButtonsLabelAndInputLine) {
    TDialog* d = dialog("Add Team", TRect(20, 6, 60, 14));
    // The 10 by 2 button includes its shadow: the face is in columns 1 to 8 of row 0, the shadow
    // in column 9 and in columns 2 to 9 of row 1.
    auto* ok = new TButton(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault);
    d->insert(ok);
    auto* cancel = new TButton(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal);
    d->insert(cancel);
    auto* name = new TInputLine(TRect(4, 3, 36, 4), 31);
    // Insertion order is the Tab order: OK, Cancel, then the line. That is why Shift+Tab from the
    // line reaches Cancel.
    d->insert(name);
    auto* label = new TLabel(TRect(4, 2, 24, 3), "Team ~N~ame", name);
    d->insert(label);
    // Alt with the label's hot letter focuses the line linked to it, so the text typed next lands
    // there and not on OK.
    keys({kbAltN});
    type("Lions");
    checkpoint([&] {
        EXPECT_EQ(rows(d), (std::vector<std::string>{
                               "╔═[■]══════════ Add Team ══════════════╗",
                               "║                                      ║",
                               "║    Team Name                         ║",
                               "║    Lions                             ║",
                               "║                                      ║",
                               "║         OK   ▄        Cancel ▄       ║",
                               "║       ▀▀▀▀▀▀▀▀        ▀▀▀▀▀▀▀▀       ║",
                               "╚══════════════════════════════════════╝",
                           }));
        EXPECT_EQ(attrAt(label, 2, 0), 0x7F);   // lit: its line has the focus
        EXPECT_EQ(attrAt(name, 3, 0), 0x1F);    // the line's text
        EXPECT_EQ(attrAt(ok, 1, 0), 0x2B);      // the default button's face
        EXPECT_EQ(attrAt(ok, 4, 0), 0x2E);      // its hot letter
        EXPECT_EQ(attrAt(ok, 9, 0), 0x78);      // the shadow beside it
        EXPECT_EQ(attrAt(ok, 4, 1), 0x78);      // and below it
        EXPECT_EQ(attrAt(cancel, 1, 0), 0x20);  // a normal button
        EXPECT_EQ(term->cursor(), at(name, {6, 0}));
    });
    key(kbShiftTab);  // Cancel takes the focus and with it the default
    checkpoint([&] {
        // The label is no longer lit once its line loses the focus. OK had the default colour only
        // while no other button was focused, and now falls back to the normal 0x20.
        EXPECT_EQ(attrAt(label, 2, 0), 0x70);
        EXPECT_EQ(attrAt(ok, 1, 0), 0x20);
        EXPECT_EQ(attrAt(cancel, 1, 0), 0x2F);
    });
    run(d);
    TView::destroy(d);
}

TEST_F(SnapshotTest, RadioButtonsWithLabels) {
    TDialog* d = dialog("Add Game to Schedule", TRect(17, 4, 63, 17));
    // The control inserted first starts with the focus, though Opponent stands above it on the
    // screen; the date typed below depends on that.
    auto* date = new TInputLine(TRect(20, 4, 31, 5), 9);
    d->insert(date);
    d->insert(new TLabel(TRect(2, 4, 19, 5), "Date (MM/DD/YY):", date));
    auto* where = new TRadioButtons(TRect(6, 6, 16, 8), {"~H~ome", "~A~way"});
    d->insert(where);
    d->insert(new TRadioButtons(TRect(20, 6, 40, 9),
                                {"~C~onference", "~N~onconference", "~T~ournament"}));
    d->insert(new TButton(TRect(10, 10, 20, 12), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(26, 10, 36, 12), "~C~ancel", cmCancel, bfNormal));
    auto* opponent = new TInputLine(TRect(13, 2, 43, 3), 31);
    d->insert(opponent);
    d->insert(new TLabel(TRect(2, 2, 12, 3), "Opponent:", opponent));
    type("1/5/94");
    // Tab moves from the date to the Home and Away group, and Down chooses Away as it moves, which
    // clears Home. Alt+T then focuses the other group and chooses Tournament in one step, leaving
    // Away chosen.
    keys({kbTab, kbDown, kbAltT});
    checkpoint([&] {
        EXPECT_EQ(rows(d), (std::vector<std::string>{
                               "╔═[■]═══════ Add Game to Schedule ═══════════╗",
                               "║                                            ║",
                               "║  Opponent:                                 ║",
                               "║                                            ║",
                               "║  Date (MM/DD/YY):  1/5/94                  ║",
                               "║                                            ║",
                               "║      ( ) Home      ( ) Conference          ║",
                               "║      (•) Away      ( ) Nonconference       ║",
                               "║                    (•) Tournament          ║",
                               "║                                            ║",
                               "║             OK   ▄        Cancel ▄         ║",
                               "║           ▀▀▀▀▀▀▀▀        ▀▀▀▀▀▀▀▀         ║",
                               "╚════════════════════════════════════════════╝",
                           }));
        // Column 7 is the second a of Away, past its hot letter in column 5.
        EXPECT_EQ(attrAt(where, 7, 1), 0x30);  // Away: chosen, but its cluster lost the focus
    });
    run(d);
    TView::destroy(d);
}

TEST_F(SnapshotTest, CheckBoxesWithAStaticTextHeading) {
    TDialog* d = dialog("Report Options", TRect(10, 3, 60, 14));
    auto* dest = new TCheckBoxes(TRect(2, 3, 20, 6), {"~S~creen", "~P~rinter", "~F~ile..."});
    d->insert(dest);
    d->insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", dest));
    // The leading \x03 centres the text: it starts (22 - 6) / 2 = 8 columns in, at column 32 of
    // the dialog.
    d->insert(new TStaticText(TRect(24, 2, 46, 3), "\x03Totals"));
    d->insert(new TCheckBoxes(TRect(24, 3, 46, 5), {"~T~eam", "~O~pponent"}));
    d->insert(new TButton(TRect(24, 7, 34, 9), "~O~K", cmOK, bfDefault));
    // Each group of check boxes takes one 16-bit word, in insertion order, with bit 0 for its
    // first item. 0x5 has bits 0 and 2 set, Screen and File...; 0x2 has bit 1, Opponent. The
    // label, static text and button take no part of the record.
    uint16_t rec[2] = {0x5, 0x2};
    d->setData(rec);
    // Unlike in radio buttons, Down only moves to Printer; its box stays empty.
    key(kbDown);
    checkpoint([&] {
        EXPECT_EQ(rows(d), (std::vector<std::string>{
                               "╔═[■]════════════ Report Options ════════════════╗",
                               "║                                                ║",
                               "║  Destination:                 Totals           ║",
                               "║  [X] Screen            [ ] Team                ║",
                               "║  [ ] Printer           [X] Opponent            ║",
                               "║  [X] File...                                   ║",
                               "║                                                ║",
                               "║                           OK   ▄               ║",
                               "║                         ▀▀▀▀▀▀▀▀               ║",
                               "║                                                ║",
                               "╚════════════════════════════════════════════════╝",
                           }));
        EXPECT_EQ(attrAt(dest, 1, 1), 0x3F);  // the focused item, its whole row
        EXPECT_EQ(attrAt(dest, 1, 0), 0x30);
        // The cursor sits on the place of the mark, between the brackets.
        EXPECT_EQ(term->cursor(), at(dest, {2, 1}));
    });
    run(d);
    TView::destroy(d);
}

TEST_F(SnapshotTest, AButtonHeldDownLooksPressed) {
    TDialog* d = dialog("Press", TRect(10, 3, 40, 10));
    auto* go = new TButton(TRect(3, 2, 13, 4), "~G~o", cmOK, bfNormal);
    d->insert(go);
    d->insert(new TButton(TRect(15, 2, 25, 4), "~S~top", cmCancel, bfNormal));
    TPoint face = at(go, {4, 0});
    // Only the press is sent, with no release, so the button is still held at the checkpoint.
    term->mouse(evMouseDown, face);
    checkpoint([&] {
        // While pressed, the face stands one column further right, with Go at 5 instead of 4, and
        // neither part of the shadow is drawn.
        EXPECT_EQ(cells(go, 0, 0, 10), "     Go   ");
        EXPECT_EQ(cells(go, 0, 1, 10), "          ");
        EXPECT_EQ(attrAt(go, 1, 0), 0x78);  // the face moved onto its shadow
    });
    term->mouse(evMouseMove, at(go, {4, 3}));  // dragged off: drawn up again, not pressed
    checkpoint([&] { EXPECT_EQ(cells(go, 0, 0, 10), "    Go   ▄"); });
    term->mouse(evMouseUp, at(go, {4, 3}));
    // Letting go away from the button gives no command, so the dialog is still open for the click
    // that follows.
    checkpoint([&] { EXPECT_EQ(d->endState, 0); });
    click(face);
    EXPECT_EQ(run(d), cmOK);
    TView::destroy(d);
}

// A terminal without colours: markers show the focused control and the default button.
class MonochromeTest : public ControlsTest {
  protected:
    MonochromeTest() : ControlsTest(0) {}
};

TEST_F(MonochromeTest, MarkersShowTheFocusAndTheDefault) {
    // Without markers the rows expected below could not appear, so the test stops here.
    ASSERT_TRUE(TProgram::showMarkers);
    TDialog* d = dialog("Add Team", TRect(20, 6, 60, 14));
    d->insert(new TButton(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
    d->insert(new TButton(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
    auto* name = new TInputLine(TRect(4, 3, 36, 4), 31);
    d->insert(name);
    d->insert(new TLabel(TRect(4, 2, 24, 3), "Team Name", name));
    // OK starts with the focus, and going back from the first control wraps round to the line; the
    // label inserted after it is passed over.
    keys({kbShiftTab});
    checkpoint([&] {
        // The mark before the label shows that its line has the focus. The arrows show OK as the
        // default button while no button is focused.
        EXPECT_EQ(cells(d, 0, 2, 40), "║   »Team Name                         ║");
        EXPECT_EQ(cells(d, 0, 5, 40), "║     →[  OK  ]←       [Cancel]        ║");
        // This row would hold the shadows; here brackets outline the buttons and no shadow is
        // drawn.
        EXPECT_EQ(cells(d, 0, 6, 40), "║                                      ║");
    });
    keys({kbShiftTab});
    checkpoint([&] {
        EXPECT_EQ(cells(d, 0, 2, 40), "║    Team Name                         ║");
        // Cancel now has the focus and with it the default, so the arrows round OK are gone.
        EXPECT_EQ(cells(d, 0, 5, 40), "║      [  OK  ]       »[Cancel]«       ║");
    });
    run(d);
    TView::destroy(d);
}

}  // namespace

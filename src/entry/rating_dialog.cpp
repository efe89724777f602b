/*
 * Builds a dialog with one number field per rating weight and runs it over a local copy of the
 * season's weights. One table drives the layout, the ranges and the transfer order, so a row's
 * position decides which weight it edits. The settings are written only after OK, from words the
 * fields have already validated.
 */
#include "entry/rating_dialog.h"

#include <cstddef>
#include <iterator>

#include "entry/help_contexts.h"
#include "entry/num_input_line.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/program.h"

namespace {

// One weight's line: its label, where the label starts, and whether the weight rewards (one
// digit, 0 to 9) or penalises (a minus sign and one digit, -9 to 0).
struct weightLine {
    const char* label;
    int labelLeft;
    bool penalising;
};

// In the order of the weights, from line 2 down.
constexpr weightLine weightLines[] = {
    {"3 Point Made:", 9, false},
    {"3 Point Missed:", 7, true},
    {"2 Point Made:", 9, false},
    {"2 Point Missed:", 7, true},
    {"Free Throw Made:", 6, false},
    {"Free Throw Missed:", 4, true},
    {"Per Point Scored:", 5, false},
    {"Offensive Rebounds:", 3, false},
    {"Defensive Rebounds:", 3, false},
    {"Per Rebound:", 10, false},
    {"Fouls:", 16, true},
    {"Assists:", 14, false},
    {"Steals:", 15, false},
    {"Turnovers:", 12, true},
    {"Blocked Shots:", 8, false},
    {"Charges Taken:", 8, false},
    {"Points Against:", 7, true},
};
// Fields and weights are paired by position alone, so a missing or extra row would make the
// transfer disagree with the array's size.
static_assert(std::size(weightLines) == ratingRecord::wordCount);

TDialog* makeRatingDialog() {
    auto* dialog = new TDialog(TRect(18, 1, 62, 22), "Enter Rating Values");
    int y = 2;
    for (const weightLine& w : weightLines) {
        const TRect bounds(24, y, 29, y + 1);
        auto* field =
            w.penalising ? new TNumInputLine(bounds, 3, -9, 0) : new TNumInputLine(bounds, 2, 0, 9);
        // Insertion order is the transfer order; the labels and buttons in between carry no data.
        dialog->insert(field);
        dialog->insert(new TLabel(TRect(w.labelLeft, y, 23, y + 1), w.label, field));
        ++y;
    }
    dialog->insert(new TButton(TRect(30, 7, 40, 9), "~O~K", cmOK, bfNormal));
    dialog->insert(new TButton(TRect(30, 12, 40, 14), "~C~ancel", cmCancel, bfNormal));
    dialog->helpCtx = hcEnterRating;
    return TProgram::application->validView(dialog);
}

}  // namespace

uint16_t getRating(TDeskTop* deskTop, season& s) {
    TDialog* dialog = makeRatingDialog();
    if (!dialog) return cmOK;
    ratingWeights weights = s.settings.getRteRec().getRatingRecord();
    // Each field takes one 16-bit word, in table order, so the array is passed as the whole
    // transfer record.
    dialog->setData(weights.data());
    const uint16_t result = deskTop->execView(dialog);
    if (result == cmOK) {
        dialog->getData(weights.data());
        ratingRecord rec;
        rec.setRatingRecord(weights);
        s.settings.setRteRec(rec);
    }
    // The dialog is destroyed only now because getData above still reads its fields after execView
    // has returned.
    TView::destroy(dialog);
    return result;
}

#include "reports/play_by_play_report.h"

#include <string>
#include <vector>

#include "entry/help_contexts.h"
#include "report_text/report_text.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/message_box.h"

namespace {

const std::vector<std::string> destinationItems{"~S~creen", "~P~rinter", "~F~ile..."};

// The destinations the options dialog last had, for as long as the program runs (the report
// settings file keeps the other reports' options in a layout of their own).
uint16_t chosenDestinations = 1;

}  // namespace

void playByPlayReport(TDeskTop* deskTop, season& s) {
    if (!s.game || !s.games) return;
    if (s.game->needsReload()) return;  // its file could not be read, which has been told
    // Both forms made at once from one reading of the log, so that a game without plays is
    // told before the options are asked; the destinations only choose between them.
    reportSelection selection(s.team, *s.games);
    selection.game = s.game.get();
    reportOptions options = reportOptions::of(s.settings);
    options.csv = true;
    const reportForms forms = reportText(reportKind::pbp, options, selection);
    if (!forms.nothing.empty()) {
        messageBox(std::string(forms.nothing), mfInformation | mfOKButton);
        return;
    }
    auto* dialog = new TDialog(TRect(25, 6, 55, 15), "Play by Play Report");
    auto* destination = new TCheckBoxes(TRect(3, 3, 20, 6), destinationItems);
    dialog->insert(destination);
    dialog->insert(new TLabel(TRect(3, 2, 16, 3), "Destination:", destination));
    dialog->insert(new TButton(TRect(3, 6, 13, 8), "~O~K", cmOK, bfDefault));
    dialog->insert(new TButton(TRect(15, 6, 25, 8), "~C~ancel", cmCancel, bfNormal));
    dialog->helpCtx = hcPlayByPlayOptions;
    uint16_t destinations = chosenDestinations;
    if (runReportOptions(
            deskTop, dialog, destination, &destinations, [&] { return destinations != 0; },
            [&] { chosenDestinations = destinations; }) != cmOK)
        return;
    const reportDestinations to{(chosenDestinations & 1) != 0, (chosenDestinations & 2) != 0,
                                (chosenDestinations & 4) != 0};
    finishReportCommand(
        deskTop, s, to.file, false, [] { return true; },
        [&](const std::string& fileName) {
            makeReport(deskTop, "Play by Play", to, fileName, forms.text, forms.csv);
        });
}

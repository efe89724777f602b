/*
 * Carries a report command from its options to the finished report, keeping its state in the
 * caller's arguments. runReportOptions repeats a dialog until it is cancelled or has a
 * destination. finishReportCommand then goes through file name, contents, rating weights and
 * making, and a cancelled step ends it before the report is made.
 */
#include "reports/season_report_common.h"

#include "data/report_messages.h"
#include "entry/game_commands.h"
#include "entry/rating_dialog.h"
#include "reports/report_output.h"
#include "state/season.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/message_box.h"
#include "tui/program.h"

uint16_t listGames(TDeskTop* deskTop, season& s, uint16_t choice, schedList& list) {
    if (listChosenGames(*s.games, choice, list)) return cmOK;
    // Reached for a choice that listChosenGames does not fill itself: the list first takes every
    // game, then getGames lets the user narrow it.
    s.games->getDateOpntStrings(list);
    return getGames(deskTop, list);
}

uint16_t runReportOptions(TDeskTop* deskTop, TDialog* dialog, TView* destination, void* data,
                          const std::function<bool()>& destinationChosen,
                          const std::function<void()>& store) {
    if (!TProgram::application->validView(dialog)) return cmError;
    dialog->setData(data);
    destination->select();
    uint16_t result = deskTop->execView(dialog);
    while (result != cmCancel) {
        // destinationChosen and store take no arguments, so the record must hold the dialog's new
        // values before either runs.
        dialog->getData(data);
        if (destinationChosen()) {
            store();
            break;
        }
        messageBox("One or more report destinations must be selected.", mfInformation | mfOKButton);
        destination->select();
        result = deskTop->execView(dialog);
    }
    TView::destroy(dialog);
    return result;
}

bool seasonHasGames(const season& s) {
    if (!s.games) return false;
    if (s.games->getScheduleList().empty()) {
        messageBox(noGamesMessage, mfInformation | mfOKButton);
        return false;
    }
    return true;
}

void finishReportCommand(TDeskTop* deskTop, season& s, bool fileChosen, bool ratingChosen,
                         const std::function<bool()>& choose,
                         const std::function<void(const std::string&)>& make) {
    std::string fileName;
    // Only cmCancel stops here: cmOK with an empty name and cmYes for an agreed replacement both
    // go on.
    if (fileChosen && getFileName(deskTop, fileName) == cmCancel) return;
    if (!choose()) return;
    if (ratingChosen && getRating(deskTop, s) == cmCancel) return;
    showNoticeWhile(deskTop, [&] { make(fileName); });
}

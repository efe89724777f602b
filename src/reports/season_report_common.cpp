/*
 * Holds the steps that season reports share: converting option words, listing games, running the
 * options dialog and finishing the command. A report first runs its dialog through
 * runReportOptions, then hands finishReportCommand one callback that picks the games and one that
 * makes the output. The game lists come from the global currentGFM, which must not be null when
 * listGames is called.
 */
#include "reports/season_report_common.h"

#include "entry/game_commands.h"
#include "entry/rating_dialog.h"
#include "entry/report_messages.h"
#include "reports/report_output.h"
#include "state/globals.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/message_box.h"
#include "tui/program.h"

// Words 1, 0, 2 give 5, as any nonzero word sets its bit. The count may be at most 16, since
// higher bits are lost in the cast, and first + count must stay within the span.
uint16_t optionBits(std::span<const uint16_t> words, std::size_t first, std::size_t count) {
    uint16_t bits = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (words[first + k] != 0) bits |= static_cast<uint16_t>(1u << k);
    return bits;
}

void setOptionWords(std::span<uint16_t> words, std::size_t first, std::size_t count,
                    uint16_t bits) {
    // Bits 5 with a count of 3 write 1, 0, 1; words outside the group keep their values.
    for (std::size_t k = 0; k < count; ++k)
        words[first + k] = (bits >> k) & 1u;
}

bool listChosenGames(gameFileMgr& games, uint16_t choice, schedList& list) {
    switch (choice) {
        case gcAll:
            games.getDateOpntStrings(list);
            return true;
        case gcConference:
            games.getConfDOStrings(list);
            return true;
        case gcNonconference:
            games.getNConfDOStrings(list);
            return true;
        case gcTournament:
            games.getTrmtDOStrings(list);
            return true;
        default:
            // The list is untouched here, and false tells listGames that the user has to mark the
            // games.
            return false;
    }
}

uint16_t listGames(TDeskTop* deskTop, uint16_t choice, schedList& list) {
    if (listChosenGames(*currentGFM, choice, list)) return cmOK;
    // Marking starts from the same full list that the All choice gives.
    currentGFM->getDateOpntStrings(list);
    return getGames(deskTop, list);
}

uint16_t runReportOptions(TDeskTop* deskTop, TDialog* dialog, TView* destination, void* data,
                          const std::function<bool()>& destinationChosen,
                          const std::function<void()>& store) {
    if (!TProgram::application->validView(dialog)) return cmError;
    dialog->setData(data);
    destination->select();
    uint16_t result = deskTop->execView(dialog);
    // The dialog outlives each execView, so a retry keeps the user's ticks, and it is destroyed
    // once after the loop. Cancelling skips store.
    while (result != cmCancel) {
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

bool seasonHasGames() {
    if (!currentGFM) return false;
    if (currentGFM->getScheduleList().empty()) {
        messageBox(noGamesMessage, mfInformation | mfOKButton);
        return false;
    }
    return true;
}

void finishReportCommand(TDeskTop* deskTop, bool fileChosen, bool ratingChosen,
                         const std::function<bool()>& choose,
                         const std::function<void(const std::string&)>& make) {
    std::string fileName;
    // Stays empty when no file is chosen, which makeReport takes as no file.
    if (fileChosen && getFileName(deskTop, fileName) == cmCancel) return;
    if (!choose()) return;
    // Comes after choose, so anything gathered there still has the old weights and make must fetch
    // them again. Cancelling here or earlier means make never runs.
    if (ratingChosen && getRating(deskTop) == cmCancel) return;
    showNoticeWhile(deskTop, [&] { make(fileName); });
}

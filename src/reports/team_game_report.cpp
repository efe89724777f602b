/*
 * Reports on the current game once it has data entered, linking its steps through the stored
 * options. The dialog writes them, teamGameReport reads the player, file and rating choices from
 * them, and makeTGReport reads the destinations from them again. finishReportCommand sets the
 * order in which players are chosen and the report is made.
 */
#include "reports/team_game_report.h"

#include <string>

#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "reports/options_dialog.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/desk_top.h"
#include "tui/message_box.h"

namespace {

// The rows of the report by the players choice; false when there is no report to make.
bool choosePlayers(TDeskTop* deskTop, season& s, uint16_t choice, playerRecordList& players) {
    if (!listChosenGamePlayers(*s.game, choice, players))
        return getPlayers(deskTop, s, players) == cmOK;
    // Only tpPlayed is refused when it gives no players; another choice filled without the dialog
    // goes on even with an empty list.
    if (choice == tpPlayed && players.empty()) {
        messageBox(noPlayedPlayersMessage, mfInformation | mfOKButton);
        return false;
    }
    return true;
}

}  // namespace

uint16_t getReportSpec(TDeskTop* deskTop, season& s) {
    return runOptionsDialog<gameReport>(
        deskTop, tgOptionTable, hcGameReportOptions, s.settings.getGmRpt(),
        [&s](const gameReport& chosen) { s.settings.setGmRpt(chosen); });
}

void makeTGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const playerRecordList& players) {
    reportSelection selection(s.team, *s.games);
    // The selection only borrows the game: s.game keeps ownership and must hold it until
    // makeReport returns.
    selection.game = s.game.get();
    selection.gamePlayers = players;
    makeReport(deskTop, "Game Report", reportDestinations::of(s.settings.getGmRpt().words()),
               fileName, reportKind::tg, reportOptions::of(s.settings), selection);
}

void teamGameReport(TDeskTop* deskTop, season& s) {
    if (!s.game || !s.games) return;
    if (!s.game->dataEntered()) {
        messageBox(noGameStatsMessage, mfInformation | mfOKButton);
        return;
    }
    if (getReportSpec(deskTop, s) != cmOK) return;
    // Read after the dialog has returned cmOK, so these are the choices just stored and not the
    // earlier ones.
    const gameReportWords words = s.settings.getGmRpt().words();
    playerRecordList players;
    finishReportCommand(
        deskTop, s, words[tgWord::file] == 1, words[tgWord::rating] == 1,
        [&] { return choosePlayers(deskTop, s, words[tgWord::players], players); },
        [&](const std::string& fileName) { makeTGReport(deskTop, s, fileName, players); });
}

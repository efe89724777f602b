#include "reports/player_season_report.h"

#include <vector>

#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "report_text/player_season_writer.h"
#include "reports/options_dialog.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/desk_top.h"
#include "tui/message_box.h"

namespace {

// The player chosen from the roster; empty when there is none to report on or the choice was
// cancelled.
std::string choosePlayer(TDeskTop* deskTop, season& s) {
    std::vector<std::string> names;
    s.team.getPlayerNames(names);
    if (names.empty()) {
        tellNoPlayers();
        return {};
    }
    std::string chosen;
    if (getPlayer(deskTop, names, "Player Season Report", hcPlayerSeasonReport, chosen) != cmOK)
        return {};
    return chosen;
}

bool statsEntered(const season& s, const std::string& playerText) {
    const playerName* player = s.team.roster().findByFullName(playerText);
    return player != nullptr && player->dataEntered() != 0;
}

// The chosen games into `games`; false when there is no report to make. The player's rows are
// looked at before a cancelled marking is: a player without a row in any of the listed games
// hears so either way.
bool chooseGames(TDeskTop* deskTop, season& s, uint16_t gamesChoice, const std::string& playerText,
                 schedList& games) {
    const uint16_t listed = listGames(deskTop, s, gamesChoice, games);
    if (gatherPSData(s.team, playerText, *s.games, games, s.settings.getRteRec()).rows.empty()) {
        messageBox(noPlayerStatsInGamesMessage, mfInformation | mfOKButton);
        return false;
    }
    return listed == cmOK;
}

}  // namespace

uint16_t getPSRptSpec(TDeskTop* deskTop, season& s, std::string_view playerText) {
    return runOptionsDialog<PSReport>(
        deskTop, psOptionTable, hcPlayerSeasonReport, s.settings.getPSRpt(),
        [&s](const PSReport& chosen) { s.settings.setPSRpt(chosen); }, playerText);
}

void makePSReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const std::string& playerText, const schedList& games) {
    reportSelection selection(s.team, *s.games);
    selection.player = playerText;
    selection.gameList = games;
    makeReport(deskTop, "Player Season Report",
               reportDestinations::of(s.settings.getPSRpt().words()), fileName, reportKind::ps,
               reportOptions::of(s.settings), selection);
}

void playerSeasonReport(TDeskTop* deskTop, season& s) {
    if (!s.games) return;
    const std::string playerText = choosePlayer(deskTop, s);
    if (playerText.empty()) return;
    if (!statsEntered(s, playerText)) {
        messageBox(noPlayerStatsMessage, mfInformation | mfOKButton);
        return;
    }
    if (getPSRptSpec(deskTop, s, playerText) != cmOK) return;
    const psReportWords words = s.settings.getPSRpt().words();
    schedList games;
    finishReportCommand(
        deskTop, s, words[psWord::file] == 1, words[psWord::rating] == 1,
        [&] { return chooseGames(deskTop, s, words[psWord::games], playerText, games); },
        [&](const std::string& fileName) {
            makePSReport(deskTop, s, fileName, playerText, games);
        });
}

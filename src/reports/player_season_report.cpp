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

// The player's rows in the chosen games; false when there is no report to make. The rows are
// looked at before a cancelled marking is: a player without a row in any of the listed games
// hears so either way.
bool gatherRows(TDeskTop* deskTop, season& s, uint16_t gamesChoice, const std::string& playerText,
                psReportData& data) {
    schedList games;
    const uint16_t listed = listGames(deskTop, s, gamesChoice, games);
    data = gatherPSData(s.team, playerText, *s.games, games, s.settings.getRteRec());
    if (data.rows.empty()) {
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
                  const psReportData& data) {
    const reportDestinations to = reportDestinations::of(s.settings.getPSRpt().getPSReport());
    const std::string csv =
        fileWantsCsv(to, fileName) ? psReportCsv(s.settings.getPSRpt(), data) : std::string();
    makeReport(deskTop, "Player Season Report", to, fileName,
               psReportText(s.settings.getPSRpt(), data), csv);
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
    const psReportWords words = s.settings.getPSRpt().getPSReport();
    psReportData data;
    finishReportCommand(
        deskTop, s, words[psWord::file] == 1, words[psWord::rating] == 1,
        [&] { return gatherRows(deskTop, s, words[psWord::games], playerText, data); },
        [&](const std::string& fileName) {
            data.weights =
                s.settings.getRteRec();  // as the rating dialog may just have changed them
            makePSReport(deskTop, s, fileName, data);
        });
}

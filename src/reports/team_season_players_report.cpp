/*
 * Builds the season's player-by-player report from two lists, games and players, which
 * teamSeasonReport owns. The options dialog stores the choices that decide how each list is
 * filled. finishReportCommand has both lists filled before makeTSReport copies them into the
 * selection and serves the report.
 */
#include "reports/team_season_players_report.h"

#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "reports/options_dialog.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/desk_top.h"

namespace {

// The players the report covers: the whole roster, or those the user marks; false when the
// marking was cancelled.
bool listPlayers(TDeskTop* deskTop, season& s, uint16_t choice, std::vector<std::string>& players) {
    // The marking dialog opens only when listChosenSeasonPlayers returns false; otherwise the list
    // it filled stands, even if it is empty.
    return listChosenSeasonPlayers(s.team, choice, players) ||
           getPlNames(deskTop, s, players) == cmOK;
}

}  // namespace

uint16_t getTSRptSpec(TDeskTop* deskTop, season& s) {
    return runOptionsDialog<TSReport>(
        deskTop, tspOptionTable, hcTeamSeasonPlayersOptions, s.settings.getTSRpt(),
        [&s](const TSReport& chosen) { s.settings.setTSRpt(chosen); });
}

void makeTSReport(TDeskTop* deskTop, season& s, const std::string& fileName, const schedList& games,
                  const std::vector<std::string>& players) {
    reportSelection selection(s.team, *s.games);
    selection.gameList = games;
    selection.players = players;
    makeReport(deskTop, "Team Season Player Report",
               reportDestinations::of(s.settings.getTSRpt().words()), fileName, reportKind::tsp,
               reportOptions::of(s.settings), selection);
}

void teamSeasonReport(TDeskTop* deskTop, season& s) {
    // The order matters: without an open team or any games the options dialog never appears, and
    // past this line s.games is set.
    if (!seasonHasGames(s) || getTSRptSpec(deskTop, s) != cmOK) return;
    const tspReportWords words = s.settings.getTSRpt().words();
    schedList games;
    std::vector<std::string> players;
    finishReportCommand(
        deskTop, s, words[tspWord::file] == 1, words[tspWord::rating] == 1,
        [&] {
            // Games come before players, so cancelling the marking of games ends the command
            // without asking for players.
            return listGames(deskTop, s, words[tspWord::games], games) == cmOK &&
                   listPlayers(deskTop, s, words[tspWord::players], players);
        },
        [&](const std::string& fileName) { makeTSReport(deskTop, s, fileName, games, players); });
}

/*
 * Takes the season's game-by-game report from its options dialog, which stores the choices,
 * through the choice of games to makeTSGReport, which reads the destinations back from the stored
 * options.
 */
#include "reports/team_season_games_report.h"

#include "entry/help_contexts.h"
#include "reports/options_dialog.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/desk_top.h"

uint16_t getTSGRptSpec(TDeskTop* deskTop, season& s) {
    return runOptionsDialog<TSGReport>(
        deskTop, tsgOptionTable, hcTeamSeasonGamesOptions, s.settings.getTSGRpt(),
        [&s](const TSGReport& chosen) { s.settings.setTSGRpt(chosen); });
}

void makeTSGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                   const schedList& games) {
    reportSelection selection(s.team, *s.games);
    selection.gameList = games;
    makeReport(deskTop, "Team Season Games Report",
               reportDestinations::of(s.settings.getTSGRpt().words()), fileName, reportKind::tsg,
               reportOptions::of(s.settings), selection);
}

void teamSeasonGmRpt(TDeskTop* deskTop, season& s) {
    // seasonHasGames must come first: the later steps dereference s.games, which it has found to
    // be set.
    if (!seasonHasGames(s) || getTSGRptSpec(deskTop, s) != cmOK) return;
    const tsgReportWords words = s.settings.getTSGRpt().words();
    schedList games;
    // Both callbacks share games by reference; the first fills it, and the second runs only if the
    // first returned true.
    finishReportCommand(
        deskTop, s, words[tsgWord::file] == 1, words[tsgWord::rating] == 1,
        [&] { return listGames(deskTop, s, words[tsgWord::games], games) == cmOK; },
        [&](const std::string& fileName) { makeTSGReport(deskTop, s, fileName, games); });
}

/*
 * Makes one report in two steps: the kind's gather function collects the data, then the kind's
 * writers turn it into text, CSV or both. The data is gathered once and serves both forms, so they
 * agree. Two kinds can end early with a message in `nothing` instead of a form: ps and pbp.
 */
#include "report_text/report_text.h"

#include <optional>

#include "data/report_messages.h"
#include "report_text/advanced_writer.h"
#include "report_text/play_by_play_writer.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"

namespace {

// Both forms of one report's gathered data, as the options want them.
template <class Text, class Csv>
reportForms formed(const reportOptions& options, Text text, Csv csv) {
    // The writers come as callables, so a form that isn't wanted is never built and its string
    // stays empty.
    reportForms forms;
    if (options.text) forms.text = text();
    if (options.csv) forms.csv = csv();
    return forms;
}

}  // namespace

// Fills only the stored words and weights; `advGames` stays 0, `text` true and `csv` false until
// the caller changes them.
reportOptions reportOptions::of(const reportMgr& settings) {
    reportOptions options;
    options.tg = settings.getGmRpt();
    options.ps = settings.getPSRpt();
    options.tsg = settings.getTSGRpt();
    options.tsp = settings.getTSRpt();
    options.weights = settings.getRteRec();
    return options;
}

// For tg and pbp `s.game` must be set, since it is dereferenced unchecked; the other kinds leave
// it alone.
reportForms reportText(reportKind kind, const reportOptions& options, const reportSelection& s) {
    switch (kind) {
        case reportKind::tg: {
            const tgReportData data =
                gatherTGData(s.team, *s.game, s.games, s.gamePlayers, options.weights);
            return formed(
                options, [&] { return tgReportText(options.tg, data); },
                [&] { return tgReportCsv(options.tg, data); });
        }
        case reportKind::ps: {
            const psReportData data =
                gatherPSData(s.team, s.player, s.games, s.gameList, options.weights);
            // Tested before any writer runs, so a player without rows gives the message and not a
            // bare heading.
            if (data.rows.empty())
                return {.text = {}, .csv = {}, .nothing = noPlayerStatsInGamesMessage};
            return formed(
                options, [&] { return psReportText(options.ps, data); },
                [&] { return psReportCsv(options.ps, data); });
        }
        case reportKind::tsg: {
            const tsgReportData data = gatherTSGData(s.team, s.games, s.gameList, options.weights);
            return formed(
                options, [&] { return tsgReportText(options.tsg, data); },
                [&] { return tsgReportCsv(options.tsg, data); });
        }
        // Both kinds show the same gathered data and differ only in their writers.
        case reportKind::tsp:
        case reportKind::adv: {
            const tspReportData data =
                gatherTSPData(s.team, s.games, s.gameList, s.players, options.weights);
            if (kind == reportKind::adv)
                return formed(
                    options, [&] { return advReportText(data, options.advGames); },
                    [&] { return advReportCsv(data); });
            return formed(
                options, [&] { return tspReportText(options.tsp, data); },
                [&] { return tspReportCsv(options.tsp, data); });
        }
        case reportKind::pbp: {
            const std::optional<pbpReportData> data = gatherPbpData(s.team.teamName(), *s.game);
            if (!data) return {.text = {}, .csv = {}, .nothing = noPlaysMessage};
            return formed(
                options, [&] { return pbpReportText(*data); }, [&] { return pbpReportCsv(*data); });
        }
    }
    // Reached only by a value that is no enumerator, since every case returns.
    return {};
}

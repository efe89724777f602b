// A report made the way the program makes it: the open team's state, then gather, write and
// every copy the chosen destinations need.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"
#include "reports/report_output.h"
#include "state/season.h"

namespace bench {

enum class reportCase { teamGame, playerSeason, teamSeasonGames, teamSeasonPlayers };

inline const char* shortName(reportCase kind) {
    switch (kind) {
        case reportCase::teamGame:
            return "tg";
        case reportCase::playerSeason:
            return "ps";
        case reportCase::teamSeasonGames:
            return "tsg";
        default:
            return "ts";
    }
}

// What the program holds once a team folder is open: settings, team, games, selected game.
struct openTeam {
    // Opens the team in `dir` as the program does (the folder becomes the current one).
    explicit openTeam(const std::filesystem::path& dir) : settings(dir / settingsFileName) {
        std::filesystem::current_path(dir);
        programSeason().team.openTeamFile("TEAM001.CBT");
        games = std::make_unique<gameFileMgr>(dir, "TEAM001.CBT");
        games->getDateOpntStrings(allGames);
        current = std::make_unique<gameFile>(games->gamePathOf(allGames.front()));
        programSeason().team.getPlayerNames(names);
    }

    reportMgr settings;
    std::unique_ptr<gameFileMgr> games;
    std::unique_ptr<gameFile> current;
    schedList allGames;
    std::vector<std::string> names;
};

// Gathers the report's data, writes its text and serves the destinations of its option words.
inline void makeAsProgram(reportCase kind, openTeam& t, const std::string& fileName) {
    const ratingRecord& weights = t.settings.getRteRec();
    switch (kind) {
        case reportCase::teamGame: {
            const tgReportData data = gatherTGData(programSeason().team, *t.current, *t.games,
                                                   t.current->getPlayerRecList(), weights);
            makeReport(nullptr, "Game Report",
                       reportDestinations::of(t.settings.getGmRpt().words()), fileName,
                       tgReportText(t.settings.getGmRpt(), data));
            break;
        }
        case reportCase::playerSeason: {
            const psReportData data =
                gatherPSData(programSeason().team, t.names.front(), *t.games, t.allGames, weights);
            makeReport(nullptr, "Player Season Report",
                       reportDestinations::of(t.settings.getPSRpt().words()), fileName,
                       psReportText(t.settings.getPSRpt(), data));
            break;
        }
        case reportCase::teamSeasonGames: {
            const tsgReportData data =
                gatherTSGData(programSeason().team, *t.games, t.allGames, weights);
            makeReport(nullptr, "Team Season Games Report",
                       reportDestinations::of(t.settings.getTSGRpt().words()), fileName,
                       tsgReportText(t.settings.getTSGRpt(), data));
            break;
        }
        case reportCase::teamSeasonPlayers: {
            const tspReportData data =
                gatherTSPData(programSeason().team, *t.games, t.allGames, t.names, weights);
            makeReport(nullptr, "Team Season Player Report",
                       reportDestinations::of(t.settings.getTSRpt().words()), fileName,
                       tspReportText(t.settings.getTSRpt(), data));
            break;
        }
    }
}

}  // namespace bench

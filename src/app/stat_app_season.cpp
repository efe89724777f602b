// StatApp: the three season reports, each command forwarding to its operation.
#include "app/stat_app.h"
#include "reports/player_season_report.h"
#include "reports/team_season_games_report.h"
#include "reports/team_season_players_report.h"

void StatApp::teamSeasonGmRpt(TDeskTop* deskTop) {
    ::teamSeasonGmRpt(deskTop, season_);
}

void StatApp::teamSeasonReport(TDeskTop* deskTop) {
    ::teamSeasonReport(deskTop, season_);
}

void StatApp::playerSeasonReport(TDeskTop* deskTop) {
    ::playerSeasonReport(deskTop, season_);
}

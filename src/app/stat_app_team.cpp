// StatApp: the Team and Player menus, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/roster_commands.h"
#include "entry/team_commands.h"
#include "state/season.h"

void StatApp::selectTeam(TDeskTop* deskTop) {
    ::selectTeam(deskTop, programSeason());
}
void StatApp::editTeamName(TDeskTop* deskTop) {
    ::editTeamName(deskTop, programSeason());
}
void StatApp::addTeam(TDeskTop* deskTop) {
    ::addTeam(deskTop, programSeason());
}
void StatApp::removeTeam(TDeskTop* deskTop) {
    ::removeTeam(deskTop, programSeason());
}
void StatApp::addPlayer(TDeskTop* deskTop) {
    ::addPlayer(deskTop);
}
void StatApp::removePlayer(TDeskTop* deskTop) {
    ::removePlayer(deskTop);
}
void StatApp::editPlayerName(TDeskTop* deskTop) {
    ::editPlayerName(deskTop);
}

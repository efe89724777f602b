// StatApp: the Team and Player menus, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/roster_commands.h"
#include "entry/team_commands.h"
#include "state/season.h"

// Class scope is searched first, so the bare name would stop at the one-argument member; the ::
// sends the call to the free function, which gets the same season the bottom line follows.
void StatApp::selectTeam(TDeskTop* deskTop) {
    ::selectTeam(deskTop, season_);
}
void StatApp::editTeamName(TDeskTop* deskTop) {
    ::editTeamName(deskTop, season_);
}
void StatApp::addTeam(TDeskTop* deskTop) {
    ::addTeam(deskTop, season_);
}
void StatApp::removeTeam(TDeskTop* deskTop) {
    ::removeTeam(deskTop, season_);
}
void StatApp::addPlayer(TDeskTop* deskTop) {
    ::addPlayer(deskTop, season_);
}
void StatApp::removePlayer(TDeskTop* deskTop) {
    ::removePlayer(deskTop, season_);
}
void StatApp::editPlayerName(TDeskTop* deskTop) {
    ::editPlayerName(deskTop, season_);
}

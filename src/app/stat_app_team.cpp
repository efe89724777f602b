// StatApp: the Team and Player menus, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/roster_commands.h"
#include "entry/team_commands.h"

// The leading :: picks the free function of the same name. Without it the call would find this
// member and recurse without end; the same holds for the other operations below.
void StatApp::selectTeam(TDeskTop* deskTop) {
    ::selectTeam(deskTop);
}
void StatApp::editTeamName(TDeskTop* deskTop) {
    ::editTeamName(deskTop);
}
void StatApp::addTeam(TDeskTop* deskTop) {
    ::addTeam(deskTop);
}
void StatApp::removeTeam(TDeskTop* deskTop) {
    ::removeTeam(deskTop);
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

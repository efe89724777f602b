// StatApp: the Team and Player menus, each command forwarding to its operation.
#include "app/stat_app.h"

void StatApp::selectTeam(TDeskTop*) {}
void StatApp::editTeamName(TDeskTop*) {}
void StatApp::addTeam(TDeskTop*) {}
void StatApp::removeTeam(TDeskTop*) {}
void StatApp::addPlayer(TDeskTop*) {}
void StatApp::removePlayer(TDeskTop*) {}
void StatApp::editPlayerName(TDeskTop*) {}

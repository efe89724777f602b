// StatApp: the Game menu, each command forwarding to its operation.
#include "app/stat_app.h"

void StatApp::selectGame(TDeskTop*) {}
void StatApp::editGame(TDeskTop*) {}
void StatApp::addGame(TDeskTop*) {}
void StatApp::removeGame(TDeskTop*) {}

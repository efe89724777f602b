// StatApp: the Game menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/game_commands.h"
#include "state/season.h"

void StatApp::selectGame(TDeskTop* deskTop) {
    ::selectGame(deskTop, season_);
}
void StatApp::editGame(TDeskTop* deskTop) {
    ::editGame(deskTop, season_);
}
void StatApp::addGame(TDeskTop* deskTop) {
    ::addGame(deskTop, season_);
}
void StatApp::removeGame(TDeskTop* deskTop) {
    ::removeGame(deskTop, season_);
}

// StatApp: the Game menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/game_commands.h"
#include "state/season.h"

void StatApp::selectGame(TDeskTop* deskTop) {
    ::selectGame(deskTop, programSeason());
}
void StatApp::editGame(TDeskTop* deskTop) {
    ::editGame(deskTop, programSeason());
}
void StatApp::addGame(TDeskTop* deskTop) {
    ::addGame(deskTop, programSeason());
}
void StatApp::removeGame(TDeskTop* deskTop) {
    ::removeGame(deskTop, programSeason());
}

// StatApp: the Game menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/game_commands.h"

void StatApp::selectGame(TDeskTop* deskTop) {
    ::selectGame(deskTop);
}
void StatApp::editGame(TDeskTop* deskTop) {
    ::editGame(deskTop);
}
void StatApp::addGame(TDeskTop* deskTop) {
    ::addGame(deskTop);
}
void StatApp::removeGame(TDeskTop* deskTop) {
    ::removeGame(deskTop);
}

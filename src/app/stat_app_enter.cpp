// StatApp: the Enter menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/live_view.h"
#include "entry/stats_commands.h"

void StatApp::enterGameScore(TDeskTop* deskTop) {
    ::enterGameScore(deskTop);
}
void StatApp::enterOpntStats(TDeskTop* deskTop) {
    ::enterOpntStats(deskTop);
}
void StatApp::enterPlayerStats(TDeskTop* deskTop) {
    ::enterPlayerStats(deskTop);
}
void StatApp::enterTeamStats(TDeskTop* deskTop) {
    ::enterTeamStats(deskTop);
}
void StatApp::enterLiveGame(TDeskTop* deskTop) {
    ::enterLiveGame(deskTop);
}
void StatApp::playerNumbers(TDeskTop* deskTop) {
    editJerseyNumbers(deskTop);
}

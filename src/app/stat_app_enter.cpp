// StatApp: the Enter menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/live_view.h"
#include "entry/stats_commands.h"
#include "state/season.h"

void StatApp::enterGameScore(TDeskTop* deskTop) {
    ::enterGameScore(deskTop, programSeason());
}
void StatApp::enterOpntStats(TDeskTop* deskTop) {
    ::enterOpntStats(deskTop, programSeason());
}
void StatApp::enterPlayerStats(TDeskTop* deskTop) {
    ::enterPlayerStats(deskTop, programSeason());
}
void StatApp::enterTeamStats(TDeskTop* deskTop) {
    ::enterTeamStats(deskTop, programSeason());
}
void StatApp::enterLiveGame(TDeskTop* deskTop) {
    ::enterLiveGame(deskTop);
}
void StatApp::playerNumbers(TDeskTop* deskTop) {
    editJerseyNumbers(deskTop);
}

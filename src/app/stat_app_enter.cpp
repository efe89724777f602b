// StatApp: the Enter menu, each command forwarding to its operation.
#include "app/stat_app.h"
#include "entry/live_view.h"
#include "entry/stats_commands.h"
#include "state/season.h"

// The leading :: picks the free function; the bare name would find this member, which takes one
// argument, and the call would not compile.
void StatApp::enterGameScore(TDeskTop* deskTop) {
    ::enterGameScore(deskTop, season_);
}
void StatApp::enterOpntStats(TDeskTop* deskTop) {
    ::enterOpntStats(deskTop, season_);
}
void StatApp::enterPlayerStats(TDeskTop* deskTop) {
    ::enterPlayerStats(deskTop, season_);
}
void StatApp::enterTeamStats(TDeskTop* deskTop) {
    ::enterTeamStats(deskTop, season_);
}
void StatApp::enterLiveGame(TDeskTop* deskTop) {
    ::enterLiveGame(deskTop, season_);
}
void StatApp::playerNumbers(TDeskTop* deskTop) {
    // This name differs from the member's, so it needs no :: here.
    editJerseyNumbers(deskTop, season_);
}

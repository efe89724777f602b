// StatApp: the Enter menu, each command forwarding to its operation.
#include "app/stat_app.h"

void StatApp::enterGameScore(TDeskTop*) {}
void StatApp::enterOpntStats(TDeskTop*) {}
void StatApp::enterPlayerStats(TDeskTop*) {}
void StatApp::enterTeamStats(TDeskTop*) {}

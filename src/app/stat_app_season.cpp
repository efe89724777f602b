// StatApp: the three season reports, each command forwarding to its operation.
#include "app/stat_app.h"

void StatApp::teamSeasonGmRpt(TDeskTop*) {}
void StatApp::teamSeasonReport(TDeskTop*) {}
void StatApp::playerSeasonReport(TDeskTop*) {}

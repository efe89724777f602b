// StatApp: the Team Game and Play by Play reports and closing the report window, each
// forwarding to its operation.
#include "app/stat_app.h"
#include "reports/file_viewer.h"
#include "reports/play_by_play_report.h"
#include "reports/team_game_report.h"

void StatApp::teamGameReport(TDeskTop* deskTop) {
    ::teamGameReport(deskTop, season_);
}

// Closes the report window; its destructor clears reportWindow.
void StatApp::closeReport() {
    closeReportWindow();
}
void StatApp::playByPlayReport(TDeskTop* deskTop) {
    ::playByPlayReport(deskTop, season_);
}

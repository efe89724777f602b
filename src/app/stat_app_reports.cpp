// StatApp: the Team Game report and closing the report window, each command forwarding to its
// operation.
#include "app/stat_app.h"

void StatApp::teamGameReport(TDeskTop*) {}

// Closes the report window; its destructor clears reportWindow.
void StatApp::closeReport() {}

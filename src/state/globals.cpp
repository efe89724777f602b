#include "state/globals.h"

#include <utility>

// Constructed in this order: the report settings are read before the team list is scanned.
teamFile currentTeamFile;
reportMgr rptMgr;
teamFileMgr teamFileManager;

std::unique_ptr<gameFileMgr> currentGFM;
std::unique_ptr<gameFile> currentGameFile;
std::filesystem::path helpDir;

namespace {

stateListener& installedListener() {
    static stateListener listener;
    return listener;
}

}  // namespace

void stateChanged(stateChange what) {
    if (installedListener()) installedListener()(what);
}

void setStateListener(stateListener listener) {
    installedListener() = std::move(listener);
}

void discardCurrentGame() {
    currentGameFile.reset();
    stateChanged(stateChange::game);
}

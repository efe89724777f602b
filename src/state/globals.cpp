#include "state/globals.h"

#include <utility>

// Nothing is read before main: a command that makes a report reads only what it needs, and the
// program reads the settings and scans for teams once it has entered its directory.
teamFile currentTeamFile;
reportMgr rptMgr{reportMgr::unread{}};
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

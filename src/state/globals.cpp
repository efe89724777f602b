/*
 * Gives the parts of the one season object global names. They are references, so a change made
 * through either way is seen by both. They are bound during static initialisation, which other
 * files' static initialisers must not rely on having happened.
 */
#include "state/globals.h"

#include <utility>

teamFile& currentTeamFile = programSeason().team;
reportMgr& rptMgr = programSeason().settings;
teamFileMgr& teamFileManager = programSeason().teams;
std::unique_ptr<gameFileMgr>& currentGFM = programSeason().games;
std::unique_ptr<gameFile>& currentGameFile = programSeason().game;
std::filesystem::path& helpDir = programSeason().helpDir;

void stateChanged(stateChange what) {
    programSeason().changed(what);
}

void setStateListener(stateListener listener) {
    programSeason().setListener(std::move(listener));
}

void discardCurrentGame() {
    programSeason().dropGame();
}

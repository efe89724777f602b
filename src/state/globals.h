// The program's season under the names the commands still use: each one part of programSeason().
#pragma once

#include <filesystem>
#include <memory>

#include "state/season.h"

// The open team; no team is open while its name is empty.
extern teamFile& currentTeamFile;
// Report options and rating weights of the directory the program works in, read at its start.
extern reportMgr& rptMgr;
// The teams of the current directory.
extern teamFileMgr& teamFileManager;
// The games of the open team; null while no team has been selected or added.
extern std::unique_ptr<gameFileMgr>& currentGFM;
// The current game; null when no game is selected.
extern std::unique_ptr<gameFile>& currentGameFile;
// The directory the program was started in, where the help file is looked for first.
extern std::filesystem::path& helpDir;

// Tells the season's listener that `what` changed; without one nobody is told.
void stateChanged(stateChange what);
// Installs the listener told of every later change (an empty listener hears nothing).
void setStateListener(stateListener listener);

// Drops the current game (no game is current afterwards) and says so.
void discardCurrentGame();

// The program's long-lived state: open team, report settings, team list, games, help folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"

// The open team; no team is open while its name is empty.
extern teamFile currentTeamFile;
// Report options and rating weights of the directory the program works in, read at its start.
extern reportMgr rptMgr;
// The teams of the current directory.
extern teamFileMgr teamFileManager;
// The games of the open team; null while no team has been selected or added.
extern std::unique_ptr<gameFileMgr> currentGFM;
// The current game; null when no game is selected.
extern std::unique_ptr<gameFile> currentGameFile;
// The directory the program was started in, where the help file is looked for first.
extern std::filesystem::path helpDir;

// What a command changed of the state that the screen shows.
enum class stateChange { team, game };

using stateListener = std::function<void(stateChange)>;

// Tells the installed listener that `what` changed; without one nobody is told.
void stateChanged(stateChange what);
// Installs the listener told of every later change (an empty listener hears nothing).
void setStateListener(stateListener listener);

// Drops the current game (no game is current afterwards) and says so.
void discardCurrentGame();

// The program's long-lived state: open team, report settings, team list, game, report, views.
#pragma once

#include <filesystem>
#include <memory>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"

class fileViewer;
class TTeamView;
class TGameView;

// The open team; no team is open while its name is empty.
extern teamFile currentTeamFile;
// Report options and rating weights, loaded from the start-up directory.
extern reportMgr rptMgr;
// The teams of the current directory.
extern teamFileMgr teamFileManager;
// The games of the open team; null while no team has been selected or added.
extern std::unique_ptr<gameFileMgr> currentGFM;
// The current game; null when no game is selected.
extern std::unique_ptr<gameFile> currentGameFile;
// The report window on the desktop (owned by the desktop); null when none is open.
extern fileViewer* reportWindow;
// The bottom-line views of the current team and game (owned by the application); null while
// no application exists.
extern TTeamView* teamView;
extern TGameView* gameView;
// The directory the program was started in, where the help file is looked for first.
extern std::filesystem::path helpDir;

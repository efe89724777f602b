#include "app/globals.h"

// Constructed in this order: the report settings are read before the team list is scanned.
teamFile currentTeamFile;
reportMgr rptMgr;
teamFileMgr teamFileManager;

std::unique_ptr<gameFileMgr> currentGFM;
std::unique_ptr<gameFile> currentGameFile;
fileViewer* reportWindow = nullptr;
TTeamView* teamView = nullptr;
TGameView* gameView = nullptr;
std::filesystem::path helpDir;

// `courtbook export [DIR] --out FILE`: every player line of every game, or every game, as one
// CSV table.
#pragma once

#include <string>

#include "app/command_line.h"
#include "data/game_file.h"
#include "data/team_file.h"

// The header row and the rows of one team's games with data entered, in schedule order: one
// row per player line and one for the opponent's line of each game (code page 437, CR LF).
std::string exportRows(const teamFile& team, gameFileMgr& games, bool withHeader);
// The header row and one row per game of one team, in schedule order: its points by period,
// result, margin and the won-lost record as of it (code page 437, CR LF).
std::string exportGameRows(const teamFile& team, gameFileMgr& games, bool withHeader);

// Writes the table of the folder's teams (or of the one --team names) to the file or, for
// "-", to `out`. Returns the exit status.
int runExportCommand(const folderArguments& arguments, std::string& out, std::string& err);

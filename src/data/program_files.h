// The names of the program's own files: what a note of a change may name, and what no report
// may replace.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// True when `name` is a bare team file name, "TEAM" with three digits and ".CBT", in any
// letter case, as the directory search finds team files.
bool isTeamFileName(std::string_view name);

// True when the bare name `name` is one the program reads or writes itself: a team or game
// file, the report settings, the help file, the note of a change, the last team's note, a
// team's jersey numbers, a game's play log, or the kept copy of one of them.
bool isProgramFileName(std::string_view name);

// Deletes the play logs of the games of team file `teamFileName` in `dir` (its games are gone,
// and their numbers will be given to new games), and the team's jersey numbers. False when one
// could not be deleted (the reason shown).
bool removeTeamLiveFiles(const std::filesystem::path& dir, std::string_view teamFileName);

// True when writing to `path` would replace one of the program's own files: its last name,
// or the name it leads to through links, is one (in whatever folder, however it is written).
bool namesProgramFile(const std::filesystem::path& path);

// The refusal of a report file named `typed` that namesProgramFile.
std::string programFileMessage(std::string_view typed);

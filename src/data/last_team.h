// The team used last in a folder, kept in a small file of its own there for the next start.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The file in the team folder; no directory search of the program matches its name.
inline constexpr const char* lastTeamFileName = "LASTTEAM.CBL";

// The bare team file name kept in `dir` ("TEAM002.CBT"); empty when none is kept, or when the
// file holds anything but a team file name (it is never taken as a path).
std::string readLastTeam(const std::filesystem::path& dir);

// Keeps `teamFileName` as the last team of `dir`, written atomically, and only when it is not
// kept already. A folder that cannot take the file (read-only) only loses the choice: no message.
void keepLastTeam(const std::filesystem::path& dir, std::string_view teamFileName);

// Deletes the note of `dir` when it keeps `teamFileName`, a team that is being removed.
void forgetLastTeam(const std::filesystem::path& dir, std::string_view teamFileName);

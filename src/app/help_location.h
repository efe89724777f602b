// Where the help file "HELP.HLP" is looked for.
#pragma once

#include <filesystem>
#include <vector>

inline constexpr const char* helpFileName = "HELP.HLP";

// The start-up directory `startDir`, then the installed data directory, then the executable's
// directory.
std::vector<std::filesystem::path> helpSearchDirs(const std::filesystem::path& startDir);
// The help file in the first of `dirs` that holds one; empty when none does.
std::filesystem::path findHelpFile(const std::vector<std::filesystem::path>& dirs);

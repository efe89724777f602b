// `courtbook check [DIR]`: what is wrong with the team and game files of a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"

// One line per problem of the team and game files in the working directory, each starting
// with the file's name: damaged files as the program tells them, game files whose players
// differ from their team's roster, game files of no team, data files that are not regular
// files, the note of a change cut short, temporary files a program left behind. Reads every
// file; writes nothing.
std::vector<std::string> folderProblems();

// Appends the problems of the folder to `out`, a line each; exit status 0 when there are none,
// else 1.
int runCheckCommand(const folderArguments& arguments, std::string& out, std::string& err);

// `courtbook site [DIR] --out FOLDER`: the team's season as a static web site.
#pragma once

#include <string>

#include "app/command_line.h"

// Writes the site of the folder's team (or of the one --team names) into `arguments.out`;
// what it did goes to `out`, what went wrong to `err`. Returns the exit status.
int runSiteCommand(const folderArguments& arguments, std::string& out, std::string& err);

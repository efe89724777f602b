// Runs the commands of the command line that need no terminal: help, version, report, check,
// export, site.
#pragma once

#include <string>

#include "app/command_line.h"

// True when the command line asks for the interactive program (possibly in a folder).
bool startsProgram(const commandLine& line);

// Runs a command line that does not start the program: what goes to standard output is
// appended to `out`, what goes to standard error to `err`. Returns the exit status.
int runCommand(const commandLine& line, std::string& out, std::string& err);

// Runs such a command with its messages on standard error, then its output on standard
// output; a failed write of the output fails a command that had succeeded. Returns the exit
// status.
int runWithoutTerminal(const commandLine& line);

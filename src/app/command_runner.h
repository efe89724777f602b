// Runs the commands of the command line that need no terminal: help, version, report, check,
// export.
#pragma once

#include <iostream>

#include "app/command_line.h"

// True when the command line asks for the interactive program (possibly in a folder).
bool startsProgram(const commandLine& line);

// Runs a command line that does not start the program; returns the exit status.
int runCommand(const commandLine& line, std::ostream& out = std::cout,
               std::ostream& err = std::cerr);

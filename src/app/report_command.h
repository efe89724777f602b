// `courtbook report KIND`: a report made without a terminal, as the File destination makes it.
#pragma once

#include <string>
#include <string_view>

#include "app/command_line.h"

// Makes the report and writes it to `arguments.out`, or appends it to `out` with LF line ends
// (CSV keeps CR LF). Messages the program would show are appended to `err`, a line each.
// Returns the exit status.
int runReportCommand(const reportArguments& arguments, std::string& out, std::string& err);

// The same, where the process ends after it: the games read are left to the system, which takes
// back the whole heap at once (builds with a leak check still free them).
int runReportCommandThenEnd(const reportArguments& arguments, std::string& out, std::string& err);

// `courtbook report KIND`: a report made without a terminal, as the File destination makes it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/command_line.h"

// Makes the report and writes it to `arguments.out`, or to `out` with LF line ends (CSV keeps
// CR LF). Messages the program would show go to `err`. Returns the exit status.
int runReportCommand(const reportArguments& arguments, std::ostream& out, std::ostream& err);

// The commands without a terminal, linked without the screen's library: this program builds
// only while the command line's path reaches no tui code.
#include <signal.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_runner.h"

int main(int argc, char* argv[]) {
    ::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const commandLine line = parseCommandLine(args);
    if (startsProgram(line)) {
        std::fputs("cli_without_tui: give a command (report, check, export, site)\n", stderr);
        return 2;
    }
    return runWithoutTerminal(line);
}

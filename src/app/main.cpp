// COURTBOOK's entry point: the commands of the command line, or the terminal check and the
// application's run.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_heap.h"
#include "app/command_runner.h"
#include "app/stat_app.h"
#include "data/notify.h"
#include "entry/team_commands.h"
#include "state/season.h"

namespace {

// Creates `dir` when missing and makes it the working directory; false, with the reason
// told, when that fails.
bool enterDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::current_path(dir, ec);
    if (!ec) return true;
    std::fprintf(stderr, "courtbook: cannot work in '%s': %s\n", dir.c_str(), ec.message().c_str());
    return false;
}

// True when the program's input and output are a terminal; else says which are not. Piped into
// a log, the program would run unseen, its screen drawn into the pipe.
bool onTerminal() {
    const bool input = ::isatty(STDIN_FILENO);
    const bool output = ::isatty(STDOUT_FILENO);
    if (input && output) return true;
    const char* notOne = input ? "output is" : output ? "input is" : "input and output are";
    std::fprintf(stderr,
                 "courtbook: the program runs in a terminal, and its standard %s not one (the "
                 "commands report, check and export work without one).\n",
                 notOne);
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A write over the file-size limit then fails like a full disk, and is handled as one.
    ::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const commandLine line = parseCommandLine(args);
    if (!startsProgram(line)) {
        useCommandHeap();
        return runWithoutTerminal(line);
    }
    if (!onTerminal() || !TProgram::screenLargeEnough("courtbook")) return 1;
    if (!line.dir.empty() && !enterDirectory(line.dir)) return 1;
    // The settings of the directory worked in, read before the screen exists; a damaged file
    // is told once it does.
    season& theSeason = programSeason();
    theSeason.settings = reportMgr();

    std::error_code ec;
    theSeason.helpDir = std::filesystem::current_path(ec);
    setNotifyHandler(notifyByMessageBox);
    {
        StatApp app(nullptr, theSeason);
        theSeason.settings.load();
        openTeamAtStart(theSeason);  // the folder's one team, or the one used there last
        app.run();
    }
    setNotifyHandler({});
    return 0;
}

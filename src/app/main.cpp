// COURTBOOK's entry point: command-line options, the terminal check and the application's run.
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "app/stat_app.h"
#include "data/notify.h"
#include "state/globals.h"

namespace {

constexpr std::string_view usageText =
    "Usage: courtbook [--help | --version]\n"
    "\n"
    "COURTBOOK keeps the statistics of basketball teams: rosters, schedules, scores and\n"
    "player statistics, and four season and game reports. Start it in the directory that\n"
    "holds (or is to hold) the team files; it runs full-screen in a terminal of at least\n"
    "80 columns by 25 lines. Press F1 inside the program for help.\n";

constexpr std::string_view versionText = "courtbook 1.0\n";

// The exit status of a command line the program does not understand.
constexpr int usageError = 2;

// The one-line complaint about a command line other than a single known option.
void reportBadArguments(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "--help" && arg != "--version") {
            std::cerr << "courtbook: unknown argument '" << arg << "' (try 'courtbook --help')\n";
            return;
        }
    }
    std::cerr << "courtbook: give at most one option (try 'courtbook --help')\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    // A write over the file-size limit then fails like a full disk, and is handled as one.
    ::signal(SIGXFSZ, SIG_IGN);
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usageText;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << versionText;
        return 0;
    }
    if (argc > 1) {
        reportBadArguments(argc, argv);
        return usageError;
    }
    if (!TProgram::screenLargeEnough("courtbook")) return 1;

    std::error_code ec;
    helpDir = std::filesystem::current_path(ec);
    setNotifyHandler(notifyByMessageBox);
    {
        StatApp app;
        rptMgr.load();  // read at start-up already; now a damaged file can be told
        app.run();
    }
    setNotifyHandler({});
    return 0;
}

// COURTBOOK's entry point: command-line options, the terminal check and the application's run.
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/stat_app.h"
#include "data/notify.h"
#include "state/globals.h"

namespace {

constexpr std::string_view usageText =
    "Usage: courtbook [DIR]\n"
    "       courtbook --help | --version\n"
    "\n"
    "COURTBOOK keeps the statistics of basketball teams: rosters, schedules, scores and\n"
    "player statistics, and four season and game reports. It works in the directory that\n"
    "holds (or is to hold) the team files: DIR when given (created when missing), else the\n"
    "current directory; the report settings are kept there too. It runs full-screen in a\n"
    "terminal of at least 80 columns by 25 lines. Press F1 inside the program for help.\n";

constexpr std::string_view versionText = "courtbook 1.0\n";

// The exit status of a command line the program does not understand.
constexpr int usageError = 2;

// What the command line asks for.
struct commandLine {
    enum class action { run, help, version, bad };
    action what = action::run;
    std::filesystem::path dir;  // run: the directory to work in; empty for the current one
    std::string complaint;      // bad: the one-line message
};

// An option is one of --help and --version, alone; a first argument that is not an option
// is the directory to work in.
commandLine parseCommandLine(int argc, char* argv[]) {
    using action = commandLine::action;
    if (argc < 2) return {};
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") return {action::help, {}, {}};
    if (argc == 2 && first == "--version") return {action::version, {}, {}};
    if (argc == 2 && !first.starts_with('-'))
        return {action::run, std::filesystem::path(first), {}};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with('-') && arg != "--help" && arg != "--version")
            return {action::bad, {}, "unknown argument '" + std::string(arg) + "'"};
    }
    return {action::bad, {}, "give one directory or one option"};
}

// Creates `dir` when missing and makes it the working directory; false, with the reason
// told, when that fails.
bool enterDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::current_path(dir, ec);
    if (!ec) return true;
    std::cerr << "courtbook: cannot work in '" << dir.string() << "': " << ec.message() << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A write over the file-size limit then fails like a full disk, and is handled as one.
    ::signal(SIGXFSZ, SIG_IGN);
    const commandLine command = parseCommandLine(argc, argv);
    switch (command.what) {
        case commandLine::action::help:
            std::cout << usageText;
            return 0;
        case commandLine::action::version:
            std::cout << versionText;
            return 0;
        case commandLine::action::bad:
            std::cerr << "courtbook: " << command.complaint << " (try 'courtbook --help')\n";
            return usageError;
        case commandLine::action::run:
            break;
    }
    if (!TProgram::screenLargeEnough("courtbook")) return 1;
    if (!command.dir.empty()) {
        if (!enterDirectory(command.dir)) return 1;
        // The settings and the team list belong to the directory worked in.
        rptMgr = reportMgr();
        teamFileManager.markDirty();
    }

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

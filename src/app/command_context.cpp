/*
 * Gives a command without a terminal its folder, its team and its output, and turns each outcome
 * into an exit status with a message in the caller's error string. Teams are looked up in the
 * working directory, so enter has to come before the team is opened. Output names are resolved
 * against the starting directory instead, which is why it is saved before anything moves.
 */
#include "app/command_context.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "data/dir_search.h"
#include "data/game_file.h"
#include "data/notify.h"
#include "data/program_files.h"
#include "data/team_file.h"

namespace fs = std::filesystem;

commandContext::commandContext(std::string_view command, std::string& err)
    : command_(command), err_(err) {
    std::error_code ec;
    start_ = fs::current_path(ec);
    // The handler holds a reference to the caller's string, which must therefore outlive the
    // context; the destructor takes the handler away again.
    setNotifyHandler([&err](notifyKind, const std::string& text) { err += text + '\n'; });
}

commandContext::~commandContext() {
    setNotifyHandler({});
    std::error_code ignored;
    // A destructor must not throw, so a failure to go back is dropped.
    if (entered_) fs::current_path(start_, ignored);
}

bool commandContext::enter(const std::string& dir) {
    if (dir.empty()) return true;
    std::error_code ec;
    fs::current_path(dir, ec);
    entered_ = !ec;
    return entered_;
}

fs::path commandContext::fromStart(const std::string& name) const {
    return fs::path(name).is_absolute() ? fs::path(name) : start_ / name;
}

int commandContext::outputPath(const std::string& typed, std::string& path) {
    // The check needs the resolved path, since the working directory may have changed by now,
    // while the message repeats the name as typed.
    path = fromStart(typed).string();
    if (!namesProgramFile(path)) return exitDone;
    err_ += programFileMessage(typed) + '\n';
    return exitTold;
}

int commandContext::usage(const std::string& what) {
    err_ += "courtbook " + command_ + ": " + what + " (try 'courtbook " + command_ + " --help')\n";
    return exitUsage;
}

int commandContext::openTeam(const std::string& choice, teamFile& team) {
    teamFileMgr teams;
    return openTeam(choice, team, teams);
}

int commandContext::openTeam(const std::string& choice, teamFile& team, teamFileMgr& teams) {
    if (teams.nameFileList().empty()) {
        err_ += "There are no teams in this directory.  Change directories or add a new team.\n";
        return exitTold;
    }
    std::string fileName;
    const std::vector<std::string>& names = teams.nameList();
    // An empty list has been turned away above, so front() has a name to give.
    if (choice.empty()) {
        fileName = teams.fileNameOf(names.front());
    } else if (const std::optional<unsigned> n = positiveNumber(choice)) {
        // Numbers count from 1: with three teams, "3" takes names[2] and "4" is a usage error.
        if (*n > names.size())
            return usage("no team " + choice + "; the folder has " + std::to_string(names.size()) +
                         " teams");
        fileName = teams.fileNameOf(names[*n - 1]);
    } else {
        const std::vector<teamEntry>& files = teams.nameFileList();
        const bool known = std::ranges::any_of(
            files, [&](const teamEntry& entry) { return entry.fileName == choice; });
        if (!known) return usage("no team file '" + choice + "' in the folder");
        fileName = choice;
    }
    // Content the manager already holds is parsed directly, which spares a second read of the
    // file.
    if (const std::string* content = teams.keptContent(fileName)) {
        team.readTeamFile(fileName, *content);
    } else {
        team.readTeamFile(fileName);
    }
    return team.teamExists() ? exitDone : exitTold;  // the reader has told why not
}

int commandContext::openTeamAndGames(const std::string& choice, teamFile& team,
                                     std::vector<std::string>& gameFileNames) {
    const std::vector<std::string> files = regularFiles(fs::path());
    teamFileMgr teams(namesMatching(files, teamFilePattern));
    // A status other than 0 ends the call with gameFileNames untouched. The team must be open
    // first, because the game file pattern is built from its file name.
    if (const int status = openTeam(choice, team, teams)) return status;
    gameFileNames = namesMatching(files, gameFilePattern(team.fileName()));
    return exitDone;
}

int commandContext::deliver(std::string_view text, reportForm form, const std::string& path,
                            std::string& out, std::string_view fileFailed) {
    if (path.empty()) {
        out += standardOutputForm(text, form);
        return exitDone;
    }
    if (!writeReportFile(text, path)) {
        err_ += std::string(fileFailed) + '\n';
        return exitTold;
    }
    return exitDone;
}

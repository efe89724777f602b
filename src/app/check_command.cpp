#include "app/check_command.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "app/command_context.h"
#include "data/atomic_file.h"
#include "data/change_journal.h"
#include "data/damaged_files.h"
#include "data/dir_search.h"
#include "data/game_file.h"
#include "data/notify.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// A player as his roster entry names him.
using entryName = std::pair<std::string, std::string>;

// While it lives, the data layer's messages become problems of the file being read.
class problemRecorder {
  public:
    // The handler keeps `this`, and the recorder keeps a reference to the caller's list. So the
    // list must outlive the recorder, copying is deleted, and the destructor takes the handler
    // away before the pointer goes stale.
    explicit problemRecorder(std::vector<std::string>& problems) : problems_(problems) {
        setNotifyHandler([this](notifyKind, const std::string& text) {
            problems_.push_back(file_ + ": " + text);
        });
    }
    ~problemRecorder() { setNotifyHandler({}); }
    problemRecorder(const problemRecorder&) = delete;
    problemRecorder& operator=(const problemRecorder&) = delete;

    void reading(const std::string& file) { file_ = file; }
    // The number of problems found so far: one more after a read tells that the file is
    // damaged.
    std::size_t count() const { return problems_.size(); }
    void add(const std::string& text) { problems_.push_back(file_ + ": " + text); }
    // Each (file, text) pair as a problem of its file.
    void addAll(const std::vector<std::pair<std::string, std::string>>& found) {
        for (const auto& [file, text] : found)
            problems_.push_back(file + ": " + text);
    }

  private:
    std::vector<std::string>& problems_;
    std::string file_;
};

std::string quoted(const entryName& name) {
    return "\"" + name.first + ", " + name.second + "\"";
}

std::set<entryName> rosterEntries(const teamFile& team) {
    std::set<entryName> names;
    for (const playerName& player : team.roster())
        names.emplace(player.lastName(), player.firstName());
    return names;
}

// Compares the game's players with the roster, unless the roster or the game could not be
// read whole: then the reader's one line says all (what is missing follows from it). The game
// is the one the lists read.
void checkGame(gameFileMgr& games, const fs::path& path, const std::set<entryName>* roster,
               problemRecorder& record) {
    const std::size_t told = record.count();
    const gameFile* game = games.gameAt(path);
    if (game == nullptr || record.count() != told || roster == nullptr) return;
    std::set<entryName> players;
    for (const playerRecord& player : game->players())
        players.emplace(player.name().lastName(), player.name().firstName());
    for (const entryName& name : *roster) {
        if (!players.contains(name))
            record.add("the roster's player " + quoted(name) + " has no line in this game");
    }
    for (const entryName& name : players) {
        if (!roster->contains(name))
            record.add("the player " + quoted(name) + " of this game is not on the roster");
    }
}

// Select Team lists a team name once and opens its first file: a second file of the name
// cannot be opened.
std::string sameTeamNameProblem(const std::string& teamName, const std::string& firstFile) {
    return "the team name \"" + teamName + "\" is also that of " + firstFile +
           ", which Select Team opens for it; give that team another name (Team > Edit Name) "
           "to reach this one";
}

// What else in `dir` is wrong, each with its name, in name order: data files that are not
// regular files, the note of a change cut short, temporary files of a program that ended while
// writing.
std::vector<std::pair<std::string, std::string>> leftovers(const fs::path& dir) {
    std::vector<std::pair<std::string, std::string>> found;
    forEachName(dir, [&](std::string_view name, bool regular) {
        if (name == journalFileName) {
            found.emplace_back(name,
                               "a change cut short is noted here; the program finishes it (or sets "
                               "the note aside when it cannot be trusted) when it next opens a "
                               "team of this folder");
        } else if (!regular &&
                   (matchesPattern(name, "TEAM???.CBT") || matchesPattern(name, "T???G???.CBG") ||
                    matchesPattern(name, settingsFileName))) {
            found.emplace_back(name, "not a regular file, so the program cannot read it");
        }
    });
    for (const std::string& name : staleTempFiles(dir))
        found.emplace_back(name,
                           "a temporary file of a program that ended while writing; the program "
                           "deletes it when it next opens a team of this folder");
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::string> folderProblems() {
    std::vector<std::string> problems;
    forgetDamagedFiles();  // every damaged file is told, whatever was read before
    problemRecorder record(problems);
    const fs::path dir = fs::current_path();
    // The folder is scanned once, and each file read once.
    std::map<std::string, std::vector<std::string>> gamesOfTeam = gameFilesByTeam(dir);
    const std::vector<std::string> teamNames = findFiles(dir, "TEAM???.CBT");
    std::map<std::string, std::string> fileOfName;  // each team name and its first file
    std::set<std::string> teamFiles;
    for (const std::string& teamName : teamNames) {
        teamFiles.insert(upperCase(teamName));
        record.reading(teamName);
        const std::size_t told = record.count();
        teamFile team;
        team.readTeamFile(teamName);
        if (!team.teamExists()) continue;  // told by the reader
        const bool rosterWhole = record.count() == told;
        const auto [first, isFirst] = fileOfName.emplace(team.teamName(), teamName);
        if (!isFirst) record.add(sameTeamNameProblem(team.teamName(), first->second));
        const std::set<entryName> roster = rosterEntries(team);
        gameFileMgr games(team.dir(), team.fileName(), gameFileMgr::keeping::asRead,
                          gamesOfTeam[upperCase(teamName)]);
        for (const gameEntry& entry : games.getDFList()) {
            record.reading(std::string(gameFileNameOf(entry.path)));
            checkGame(games, entry.path, rosterWhole ? &roster : nullptr, record);
        }
    }
    for (const auto& [team, games] : gamesOfTeam) {
        if (teamFiles.contains(team)) continue;
        for (const std::string& gameName : games) {
            record.reading(gameName);
            record.add("a game file of no team: there is no team file " + team);
        }
    }
    record.addAll(leftovers(dir));
    return problems;
}

int runCheckCommand(const folderArguments& arguments, std::string& out, std::string& err) {
    commandContext context("check", err);
    if (!context.enter(arguments.dir)) return context.usage("no folder '" + arguments.dir + "'");
    const std::vector<std::string> problems = folderProblems();
    for (const std::string& problem : problems)
        out += cp437ToUtf8String(problem) + '\n';  // names as the screen shows them
    return problems.empty() ? exitDone : exitTold;
}

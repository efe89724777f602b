#include "data/program_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "data/atomic_file.h"
#include "data/change_journal.h"
#include "data/damaged_files.h"
#include "data/dir_search.h"
#include "data/last_team.h"
#include "data/report_mgr.h"

namespace {

constexpr std::string_view teamPattern = "TEAM???.CBT";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The name without a kept copy's suffix (".damaged" or ".damaged.N").
std::string_view withoutKeptSuffix(std::string_view name) {
    const std::string_view suffix = damagedSuffix;
    const std::size_t at = name.rfind(suffix);
    if (at == std::string_view::npos || at == 0) return name;
    const std::string_view rest = name.substr(at + suffix.size());
    const bool numbered = rest.size() > 1 && rest.front() == '.' &&
                          std::all_of(rest.begin() + 1, rest.end(), isDigit);
    return rest.empty() || numbered ? name.substr(0, at) : name;
}

// The last name of `path` once "." and ".." are taken out, a trailing separator ignored.
std::string lastNameOf(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();
    return normal.filename().string();
}

// True when the links on the way to `path` cannot change its last name: it has one, with no
// ".." anywhere before it, and it is no link itself (or nothing at all). A link to a folder on
// the way changes only that folder's name.
bool lastNameIsFinal(const std::filesystem::path& path) {
    if (!path.has_filename() || path.filename() == "." || path.filename() == "..") return false;
    for (const std::filesystem::path& part : path) {
        if (part == "..") return false;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return !S_ISLNK(info.st_mode);
    return errno == ENOENT;
}

}  // namespace

bool isTeamFileName(std::string_view name) {
    return matchesPattern(name, teamPattern) &&
           std::all_of(name.begin() + 4, name.begin() + 7, isDigit);
}

bool isProgramFileName(std::string_view name) {
    name = withoutKeptSuffix(name);
    // With the live games' files beside the data: jersey numbers and play logs.
    for (const std::string_view pattern :
         {teamPattern, std::string_view("T???G???.CBG"), std::string_view(settingsFileName),
          std::string_view("HELP.HLP"), std::string_view(journalFileName),
          std::string_view(lastTeamFileName), std::string_view("TEAM???.CBN"),
          std::string_view("T???G???.CBP")}) {
        if (matchesPattern(name, pattern)) return true;
    }
    return false;
}

bool removeTeamLiveFiles(const std::filesystem::path& dir, std::string_view teamFileName) {
    // TEAM007.CBT: the logs T007G???.CBP and the numbers TEAM007.CBN.
    if (!isTeamFileName(teamFileName)) return true;
    const std::string number(teamFileName.substr(4, 3));
    bool removed = true;
    for (const std::string& pattern : {"T" + number + "G???.CBP", "TEAM" + number + ".CBN"})
        for (const std::string& name : findFiles(dir, pattern))
            removed = removeFile(dir / name) && removed;
    return removed;
}

bool namesProgramFile(const std::filesystem::path& path) {
    if (isProgramFileName(lastNameOf(path))) return true;
    if (lastNameIsFinal(path)) return false;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return !error && isProgramFileName(lastNameOf(resolved));
}

std::string programFileMessage(std::string_view typed) {
    return "The name \"" + std::string(typed) +
           "\" is one of the program's own files.  Use a different file name.";
}

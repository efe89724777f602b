/*
 * Reads, replaces and deletes a one-line note holding a team file name; replacing and deleting
 * both read the note first, so a note already right is not rewritten and another team's note
 * stays.
 */
#include "data/last_team.h"

#include "data/atomic_file.h"
#include "data/dir_search.h"
#include "data/program_files.h"

namespace {

// The name on the file's first line, without its line end.
std::string firstLine(const std::string& content) {
    const std::size_t end = content.find_first_of("\r\n");
    return content.substr(0, end);
}

}  // namespace

std::string readLastTeam(const std::filesystem::path& dir) {
    std::string content;
    // A file over 64 bytes is taken as no note; a name such as TEAM002.CBT with its line end needs
    // 13.
    if (!readFile(dir / lastTeamFileName, content) || content.size() > 64) return {};
    const std::string name = firstLine(content);
    return isTeamFileName(name) ? name : std::string();
}

void keepLastTeam(const std::filesystem::path& dir, std::string_view teamFileName) {
    if (readLastTeam(dir) == teamFileName) return;
    replaceFile(dir / lastTeamFileName, std::string(teamFileName) + "\r\n");
}

void forgetLastTeam(const std::filesystem::path& dir, std::string_view teamFileName) {
    if (upperCase(readLastTeam(dir)) == upperCase(teamFileName)) removeFile(dir / lastTeamFileName);
}

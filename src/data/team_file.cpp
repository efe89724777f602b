/*
 * Finds the team files of the current directory, and loads, creates and changes one team at a
 * time. A team file is its name line followed by the roster, and every write replaces the whole
 * file from memory. The manager rebuilds its lists only when asked for them while stale, so code
 * that adds or renames a team must mark them dirty. Editing methods change memory first, call
 * writeTeamFile, and undo the change if that fails. Opening for change keeps the folder lock until
 * the team is closed; loading for reading takes none.
 */
#include "data/team_file.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "data/atomic_file.h"
#include "data/change_journal.h"
#include "data/damaged_files.h"
#include "data/dir_search.h"
#include "data/fixed_text.h"
#include "data/notify.h"
#include "data/text_reader.h"

namespace {

// The largest number that fits the three digits of a team file name; teamFileName's padding relies
// on it.
constexpr int maxTeamNumber = 999;

const std::string maxTeamsMessage =
    "This directory contains the maximum number of teams.  Change directories to add a new "
    "team.";
const std::string addTeamFailedMessage = "Unable to add team.  Check the disk.";
const std::string updateTeamMessage = "Unable to update team information.  Check the disk.";
const std::string replaceTeamMessage = "Error updating team information.  Check the disk.";
const std::string rosterFullMessage =
    "A player cannot be added.  This team already has the maximum number of players.";

std::filesystem::path currentDirectory() {
    // With the error code overload a failure does not throw; paths are then built relative to ".".
    std::error_code error;
    std::filesystem::path dir = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : dir;
}

// Pads to three digits: 7 gives "TEAM007.CBT". The number must not exceed 999, because with four
// digits the unsigned subtraction would wrap round.
std::string teamFileName(int number) {
    std::string digits = std::to_string(number);
    return "TEAM" + std::string(3 - digits.size(), '0') + digits + ".CBT";
}

// The lowest team number whose file name (in any letter case) is not in `dir`; 0 if none.
int freeTeamNumber(const std::filesystem::path& dir) {
    // Held in upper case to match what teamFileName makes, so "team002.cbt" also takes number 2.
    std::set<std::string> taken;
    for (const auto& name : findFiles(dir, teamFilePattern))
        taken.insert(upperCase(name));
    // Gaps are filled first: with 1 and 3 taken the result is 2. The exists test also passes over
    // a name that is there but was not among the search results.
    for (int number = 1; number <= maxTeamNumber; ++number) {
        std::string name = teamFileName(number);
        std::error_code error;
        if (!taken.count(name) && !std::filesystem::exists(dir / name, error)) return number;
    }
    return 0;
}

std::string noTeamNameMessage(std::string_view fileName) {
    return "The file " + std::string(fileName) +
           " holds no team name, so it cannot be opened as a team.  It is listed by its file "
           "name so that it can be removed.";
}

std::string notRegularMessage(std::string_view fileName) {
    return "The name " + std::string(fileName) +
           " is not a regular file, so it cannot be opened as a team.";
}

// The file's first line. A name that starts with the bytes of a UTF-8 byte-order mark (code
// page 437 text can) gets a mark before it, because the reader skips one.
std::string teamNameLine(std::string_view teamName) {
    const std::string name = fixedText(teamName, teamNameWidth);
    const bool looksLikeAMark = name.compare(0, byteOrderMark.size(), byteOrderMark) == 0;
    return (looksLikeAMark ? std::string(byteOrderMark) : std::string()) + name + "\r\n";
}

}  // namespace

// teamFileMgr

teamFileMgr::teamFileMgr(std::vector<std::string> teamFileNames)
    : givenNames_(std::move(teamFileNames)) {}

const std::vector<std::string>& teamFileMgr::nameList() {
    if (dirty_) buildTeamLists();
    return names_;
}

const std::vector<teamEntry>& teamFileMgr::nameFileList() {
    if (dirty_) buildTeamLists();
    return nameFiles_;
}

std::string teamFileMgr::fileNameOf(std::string_view teamName) {
    for (const auto& entry : nameFileList()) {
        if (entry.teamName == teamName) return entry.fileName;
    }
    return {};
}

// Never rebuilds the lists, so it gives null before the first list request. The pointer holds only
// until the next build, which clears the contents.
const std::string* teamFileMgr::keptContent(std::string_view fileName) const {
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        if (nameFiles_[i].fileName == fileName && contents_[i]) return &*contents_[i];
    }
    return nullptr;
}

void teamFileMgr::buildTeamLists() {
    names_.clear();
    nameFiles_.clear();
    contents_.clear();
    // Contents are kept only for the build that uses the names given to the constructor; the reset
    // below makes every later build scan the directory.
    const bool keeping = givenNames_.has_value();
    const std::filesystem::path dir = currentDirectory();
    const std::vector<std::string> fileNames =
        keeping ? std::move(*givenNames_) : findFiles(dir, teamFilePattern);
    givenNames_.reset();
    for (const auto& fileName : fileNames) {
        std::string content;
        std::string teamName;
        const bool read = readFile(dir / fileName, content);
        if (read) {
            textReader in(content);
            in.readLine(teamName, teamNameWidth);
            std::erase(teamName, '\0');  // as the team reads it
        }
        // A file without a team name is still listed, by its file name, so that choosing it
        // says what is wrong with it.
        if (teamName.empty()) teamName = fileName;
        // Sorted insertion without duplicates: two files holding the same team name give one entry
        // in names_ but two in nameFiles_.
        auto at = std::lower_bound(names_.begin(), names_.end(), teamName);
        if (at == names_.end() || *at != teamName) names_.insert(at, teamName);
        nameFiles_.push_back({teamName, fileName});
        // A failed read still adds an empty slot, because keptContent uses one index for both
        // vectors.
        if (keeping) contents_.push_back(read ? std::optional(std::move(content)) : std::nullopt);
    }
    dirty_ = false;
}

int teamFileMgr::addTeam(std::string_view teamName, teamFile& current) {
    const std::filesystem::path dir = currentDirectory();
    // Taken before the number is chosen and held to the end, so that choosing the free number and
    // creating its file are one step under the lock.
    folderLock lock;
    if (!takeFolder(dir, lock)) return 2;
    int number = freeTeamNumber(dir);
    if (number == 0) {
        notify(notifyKind::information, maxTeamsMessage);
        return 2;
    }
    const std::string fileName = teamFileName(number);
    if (!createFile(dir / fileName, teamNameLine(teamName))) {
        notify(notifyKind::error, addTeamFailedMessage);
        return 2;
    }
    // openTeamFile keeps the former team when it fails; closing first means a failure there leaves
    // no team open instead of the old one.
    current.closeTeamFile();
    current.openTeamFile(fileName);
    dirty_ = true;
    return 0;
}

// teamFile

bool teamFile::openTeamFile(std::string_view fileName) {
    // Works on a copy, so that a failed open leaves the member lock as it was; the copy replaces
    // it only after the team has loaded.
    folderLock lock = lock_;
    if (!takeFolder(currentDirectory(), lock)) return false;
    if (!readTeamFile(fileName)) return false;
    lock_ = std::move(lock);
    return true;
}

bool teamFile::readTeamFile(std::string_view fileName) {
    const std::filesystem::path dir = currentDirectory();
    std::string content;
    switch (readDataFile(dir / fileName, content)) {
        case readOutcome::done:
            return readContent(dir, fileName, content);
        case readOutcome::notRegular:
            notify(notifyKind::error, notRegularMessage(fileName));
            return false;
        default:
            notify(notifyKind::error, updateTeamMessage);
            return false;
    }
}

// The current directory must still be the one the content was read from, because it is recorded as
// the team's directory.
bool teamFile::readTeamFile(std::string_view fileName, const std::string& content) {
    return readContent(currentDirectory(), fileName, content);
}

bool teamFile::readContent(const std::filesystem::path& dir, std::string_view fileName,
                           const std::string& content) {
    const std::filesystem::path path = dir / fileName;
    std::string cleaned;
    std::size_t nulLine = 0;
    textReader in(withoutNulBytes(content, cleaned, nulLine));
    std::string name;
    in.readLine(name, teamNameWidth);
    if (name.empty()) {
        notify(notifyKind::error, noTeamNameMessage(fileName));
        return false;
    }
    // Read into a local, like the name, and moved to the members only after the last check, so a
    // refused file leaves the team held before untouched.
    playerList roster;
    roster.read(in);
    noteRead(path, in, nulLine);
    teamName_ = std::move(name);
    roster_ = std::move(roster);
    fileName_ = std::string(fileName);
    // Later writes go to this directory, even if the program's current directory changes while the
    // team is open.
    dir_ = dir;
    return true;
}

void teamFile::closeTeamFile() {
    lock_.release();
    dir_.clear();
    fileName_.clear();
    teamName_.clear();
    roster_.clear();
}

writeResult teamFile::setTeamName(std::string_view newName, teamFileMgr& teams) {
    // Compared after cutting to the stored width, so a name that differs only past the 30th
    // character counts as unchanged.
    if (fixedText(newName, teamNameWidth) == teamName_) return writeResult::unchanged;
    std::string oldName = teamName_;
    teamName_ = fixedText(newName, teamNameWidth);
    teams.markDirty();
    const writeResult written = writeTeamFile();
    if (written == writeResult::failed) teamName_ = oldName;
    return written;
}

writeResult teamFile::addPlayer(const playerName& player) {
    // Tested before looking for an equal entry: with 25 entries, even a player already on the
    // roster gives failed.
    if (roster_.size() >= maxRosterSize) {
        notify(notifyKind::error, rosterFullMessage);
        return writeResult::failed;
    }
    bool inserted = roster_.insert(player);
    const writeResult written = writeTeamFile();
    // Only the entry this call put in may come out again; an equal entry stays.
    if (written == writeResult::failed && inserted) roster_.remove(player);
    return written;
}

writeResult teamFile::editPlayerName(const playerName& oldName, const playerName& newName) {
    const playerName* entry = roster_.find(oldName);
    if (entry == nullptr) return writeResult::unchanged;
    playerName renamed = newName;
    // Flags carry over one way only: off-roster and has-statistics are copied from the old entry,
    // while otherwise the flags of newName stand. They must be read before the removal below,
    // which ends the use of `entry`.
    if (entry->active() == 0) renamed.setActive(0);
    if (entry->dataEntered() == 1) renamed.setDataEntered(1);
    const playerList old = roster_;
    // Removed before the insertion, because an equal entry would keep the new one out when the
    // names stay the same.
    roster_.remove(oldName);
    roster_.insert(renamed);
    return keptIfFailed(writeTeamFile(), old);
}

writeResult teamFile::removePlayer(std::string_view fullName) {
    playerName* entry = roster_.findByFullName(fullName);
    if (entry == nullptr) return writeResult::unchanged;
    const playerList old = roster_;
    // A player with statistics is only made inactive, so his entry still counts towards the 25.
    if (entry->dataEntered() == 1) {
        entry->setActive(0);
    } else {
        // Copied so that remove is not handed a reference to the very entry it takes out.
        const playerName removed = *entry;
        roster_.remove(removed);
    }
    return keptIfFailed(writeTeamFile(), old);
}

// `old` must be copied before the first change to the roster. Restoring replaces all entries, so
// pointers into the roster must not be used afterwards.
writeResult teamFile::keptIfFailed(writeResult written, const playerList& old) {
    if (written == writeResult::failed) roster_ = old;  // what is in memory stays what is on disk
    return written;
}

int teamFile::getDataEntered(const playerName& player) const {
    const playerName* entry = roster_.find(player);
    return entry == nullptr ? 0 : entry->dataEntered();
}

// A missing entry gives 1 here but 0 in the overload above, so the two cannot be swapped freely.
int teamFile::getDataEntered(std::string_view fullName) const {
    const playerName* entry = roster_.findByFullName(fullName);
    return entry == nullptr ? 1 : entry->dataEntered();
}

writeResult teamFile::setDataEntered(const playerName& player) {
    playerName* entry = roster_.find(player);
    if (entry == nullptr || entry->dataEntered() == 1) return writeResult::unchanged;
    entry->setDataEntered(1);
    const writeResult result = writeTeamFile();
    // Writing does not alter the roster, so `entry` is still valid and resetting one flag undoes
    // the change without a roster copy.
    if (result == writeResult::failed) entry->setDataEntered(0);
    return result;
}

// `out` must already be sorted, as the binary search depends on it. Names are merged in: A, C with
// a roster of B, C becomes A, B, C.
void teamFile::getPlayerNames(std::vector<std::string>& out) const {
    for (const auto& entry : roster_) {
        auto at = std::lower_bound(out.begin(), out.end(), entry.fullName());
        if (at == out.end() || *at != entry.fullName()) out.insert(at, entry.fullName());
    }
}

// Needs an open team, since the path comes from its directory and file name. Callers must undo
// their own change on failure; nothing is restored here.
writeResult teamFile::writeTeamFile() {
    std::string content = teamNameLine(teamName_);
    roster_.write(content);
    return rewriteFile(path(), content, {updateTeamMessage, replaceTeamMessage}) == 0
               ? writeResult::written
               : writeResult::failed;
}

// Team files: the teams of the current directory and the one open team with its roster.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/folder_lock.h"
#include "data/records.h"
#include "data/write_result.h"

// The most entries a roster holds, off-roster entries with statistics included.
constexpr std::size_t maxRosterSize = 25;

class teamFile;

// The names of team files, as the directory search matches them.
inline constexpr std::string_view teamFilePattern = "TEAM???.CBT";

// One team file found in the directory.
struct teamEntry {
    std::string teamName;  // the file's first line, at most 30 characters
    std::string fileName;  // the file's name, without directory
};

// The teams of the current directory, rescanned lazily after it is marked stale.
class teamFileMgr {
  public:
    // The lists are built from the current directory when first asked for.
    teamFileMgr() = default;
    // The lists built first from `teamFileNames`, the current directory's team files as a scan
    // finds them (ascending), and what each file held kept for opening its team, so that a
    // command that reads and ends at once lists the folder and reads each file once; a later
    // rebuild scans and keeps nothing.
    explicit teamFileMgr(std::vector<std::string> teamFileNames);

    // Team names in ascending byte order, each once.
    const std::vector<std::string>& nameList();
    // One entry per team file, in ascending file-name order.
    const std::vector<teamEntry>& nameFileList();
    // The file of the first entry (in nameFileList order) named `teamName`; empty if none.
    std::string fileNameOf(std::string_view teamName);

    // What the lists' build read of the team file `fileName`, where it is kept; null when not.
    const std::string* keptContent(std::string_view fileName) const;

    // Rescans the current directory for "TEAM???.CBT".
    void buildTeamLists();
    // The next list request rescans the directory.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    // Creates the file of a new team in the current directory under the lowest free number
    // and opens it in `current`. 0 = created, 2 = not created (the reason already shown;
    // another program using the directory is one).
    int addTeam(std::string_view teamName, teamFile& current);

  private:
    bool dirty_ = true;
    std::vector<std::string> names_;
    std::vector<teamEntry> nameFiles_;
    std::optional<std::vector<std::string>> givenNames_;
    // Beside nameFiles_ while kept: each file's content, none where the read failed.
    std::vector<std::optional<std::string>> contents_;
};

// The open team: its name, its file and its roster. Every change is written at once.
class teamFile {
  public:
    // No team open.
    teamFile() = default;

    // Loads the team file `fileName` of the current directory and holds the directory's lock
    // while the team is open; on failure (another program uses the directory, the file cannot
    // be read or holds no team name) shows the message, keeps what was held before and
    // returns false. A file read only in part is opened with what was read, and marked
    // damaged.
    bool openTeamFile(std::string_view fileName);
    // Loads the team as openTeamFile does, for reading only: no lock is taken and no change
    // cut short is finished, so a command that only reads works beside a running program.
    // A team loaded so must not be changed.
    bool readTeamFile(std::string_view fileName);
    // The same from `content`, what the file held when read just before.
    bool readTeamFile(std::string_view fileName, const std::string& content);
    // No team open afterwards (the directory's lock is given up); writes nothing.
    void closeTeamFile();
    // True when a team is open (its name is not empty).
    bool teamExists() const { return !teamName_.empty(); }

    // The directory the team was opened in (absolute, no trailing separator).
    const std::filesystem::path& dir() const { return dir_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& teamName() const { return teamName_; }
    const playerList& roster() const { return roster_; }
    // The team file's full path.
    std::filesystem::path path() const { return dir_ / fileName_; }

    // Renames the team (cut to 30 characters), marks `teams` stale and rewrites the file;
    // on failure the old name is kept. The same name writes nothing (unchanged).
    writeResult setTeamName(std::string_view newName, teamFileMgr& teams);
    // Adds the player to the roster (an equal entry stays as it is) and rewrites the file;
    // failed when the roster is full or the file could not be written (the roster is then as
    // before).
    writeResult addPlayer(const playerName& player);
    // Replaces the entry named like `oldName` by `newName`, carrying over the entry's flags,
    // and rewrites the file; unchanged when there is no such entry, and the roster stays as it
    // was when the file cannot be written.
    writeResult editPlayerName(const playerName& oldName, const playerName& newName);
    // Removes the player with that display name (keeps him off-roster when he has
    // statistics) and rewrites the file; unchanged when there is no such player, and the
    // roster stays as it was when the file cannot be written.
    writeResult removePlayer(std::string_view fullName);
    // The entry's dataEntered flag; 0 when there is no entry with these names.
    int getDataEntered(const playerName& player) const;
    // The dataEntered flag of the entry with this display name; 1 when there is none.
    int getDataEntered(std::string_view fullName) const;
    // Marks the entry as having statistics and rewrites the file: unchanged when it is marked
    // already or there is no such entry, failed (the entry left unmarked) when the file cannot
    // be written.
    writeResult setDataEntered(const playerName& player);
    // Adds every entry's display name (off-roster entries included) to `out`, which is kept
    // in ascending byte order without duplicates.
    void getPlayerNames(std::vector<std::string>& out) const;

    // Rewrites the team file: written, or failed (the message already shown).
    writeResult writeTeamFile();

  private:
    // Puts `old` back as the roster when `written` failed; gives `written`.
    writeResult keptIfFailed(writeResult written, const playerList& old);
    // Loads the team from `content`, the file `fileName` of `dir` as read.
    bool readContent(const std::filesystem::path& dir, std::string_view fileName,
                     const std::string& content);

    folderLock lock_;
    std::filesystem::path dir_;
    std::string fileName_;
    std::string teamName_;
    playerList roster_;
};

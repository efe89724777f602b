// Changes to several files of a team folder, written down first so a kill cannot leave them half
// done.
#pragma once

#include <filesystem>
#include <string>

#include "data/folder_lock.h"
#include "data/records.h"

// The name of the note of a change in progress, in the team's folder.
inline constexpr const char* journalFileName = "COURTBOOK.JNL";

// A change that touches the team file and every game file of a team.
struct pendingChange {
    enum class kind { addPlayer, editPlayer, removePlayer, removeTeam };

    static pendingChange addPlayer(std::string teamFile, const playerName& player);
    static pendingChange editPlayer(std::string teamFile, const playerName& oldName,
                                    const playerName& newName);
    static pendingChange removePlayer(std::string teamFile, std::string displayName);
    static pendingChange removeTeam(std::string teamFile);

    kind what = kind::addPlayer;
    std::string teamFile;     // TEAMnnn.CBT
    playerName player;        // the player added, or the old name of the one renamed
    playerName newName;       // the new name of the one renamed
    std::string displayName;  // the player removed
};

// While it lives, `change` is written down in the folder `dir` (the current directory), whose
// lock it holds. When it goes the change is over (done, or given up with a message shown):
// the note is deleted. A program killed meanwhile leaves the note, and the next program that
// takes the folder's lock finishes the change.
class changeJournal {
  public:
    changeJournal(const std::filesystem::path& dir, const pendingChange& change);
    ~changeJournal();
    changeJournal(const changeJournal&) = delete;
    changeJournal& operator=(const changeJournal&) = delete;

    // False when the folder is in use by another program or the note could not be written
    // (the reason shown): the change must not be made.
    bool ok() const { return written_; }

  private:
    std::filesystem::path path_;
    folderLock lock_;
    bool written_ = false;
};

// Takes the lock of the current directory `dir` into `lock`. When it is taken afresh, first
// deletes the temporary files a killed program left there, then finishes a change such a
// program left half done. False when another program holds the lock (the user was told).
bool takeFolder(const std::filesystem::path& dir, folderLock& lock);

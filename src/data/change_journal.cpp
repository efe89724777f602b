#include "data/change_journal.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "data/atomic_file.h"
#include "data/damaged_files.h"
#include "data/file_faults.h"
#include "data/game_file.h"
#include "data/notify.h"
#include "data/program_files.h"
#include "data/team_file.h"
#include "data/text_reader.h"

namespace {

constexpr std::size_t lineWidth = 200;

// Indexed by pendingChange::kind, so the order must follow the enum: removePlayer is 2 and gives
// "remove player". Rewording an entry makes notes already on disk unknown to changeOf, and
// finishPendingChange then deletes them unfinished.
const char* const kindWords[] = {"add player", "edit player", "remove player", "remove team"};

const std::string journalFailedMessage = "Unable to update team information.  Check the disk.";

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

void appendName(std::string& out, const playerName& name) {
    appendLine(out, name.lastName());
    appendLine(out, name.firstName());
}

// Only the fields the kind uses are written, each on its own line: an edit takes six lines (kind,
// team file, old last and first name, new last and first name), a team removal two.
std::string noteOf(const pendingChange& change) {
    std::string out;
    appendLine(out, kindWords[static_cast<int>(change.what)]);
    appendLine(out, change.teamFile);
    switch (change.what) {
        case pendingChange::kind::addPlayer:
            appendName(out, change.player);
            break;
        case pendingChange::kind::editPlayer:
            appendName(out, change.player);
            appendName(out, change.newName);
            break;
        case pendingChange::kind::removePlayer:
            appendLine(out, change.displayName);
            break;
        case pendingChange::kind::removeTeam:
            break;
    }
    return out;
}

bool readName(textReader& in, playerName& name) {
    std::string last;
    std::string first;
    if (!in.readLine(last, lineWidth) || !in.readLine(first, lineWidth)) return false;
    name = playerName(last, first);
    return true;
}

std::optional<pendingChange> changeOf(const std::string& note) {
    textReader in(note);
    std::string word;
    pendingChange change;
    if (!in.readLine(word, lineWidth) || !in.readLine(change.teamFile, lineWidth)) return {};
    int kind = 0;
    // With no match the count ends at 4, the number of kindWords; a fifth kind needs both 4s
    // raised, or its notes would be thrown away.
    while (kind < 4 && word != kindWords[kind])
        ++kind;
    if (kind == 4) return {};
    change.what = static_cast<pendingChange::kind>(kind);
    switch (change.what) {
        case pendingChange::kind::addPlayer:
            if (!readName(in, change.player)) return {};
            break;
        case pendingChange::kind::editPlayer:
            if (!readName(in, change.player) || !readName(in, change.newName)) return {};
            break;
        case pendingChange::kind::removePlayer:
            if (!in.readLine(change.displayName, lineWidth)) return {};
            break;
        case pendingChange::kind::removeTeam:
            break;
    }
    return change;
}

// Does `change` over; each step leaves alone what is already done. False when a file could
// not be changed (the reason shown).
bool redo(const std::filesystem::path& dir, const pendingChange& change) {
    gameFileMgr games(dir, change.teamFile);
    if (change.what == pendingChange::kind::removeTeam) {
        games.removeGames();
        if (!games.getDFList().empty() || !removeTeamLiveFiles(dir, change.teamFile)) return false;
        std::error_code error;
        return !std::filesystem::exists(dir / change.teamFile, error) ||
               removeFile(dir / change.teamFile);
    }
    teamFile team;
    if (!team.openTeamFile(change.teamFile)) return false;
    switch (change.what) {
        case pendingChange::kind::addPlayer:
            if (team.roster().find(change.player) == nullptr &&
                team.addPlayer(change.player) == writeResult::failed)
                return false;
            return games.addPlayer(change.player, nullptr);
        case pendingChange::kind::editPlayer:
            // A file that cannot take the change has said so; the change is given up there.
            static_cast<void>(games.editPlayerName(change.player, change.newName, nullptr));
            static_cast<void>(team.editPlayerName(change.player, change.newName));
            return true;
        case pendingChange::kind::removePlayer:
            static_cast<void>(games.removePlayer(change.displayName, nullptr));
            static_cast<void>(team.removePlayer(change.displayName));
            return true;
        case pendingChange::kind::removeTeam:
            break;
    }
    return true;
}

std::string finishedMessage(const pendingChange& change) {
    const std::string start = "A change cut short when the program last ended has been finished: ";
    switch (change.what) {
        case pendingChange::kind::addPlayer:
            return start + change.player.fullName() + " was added to the roster and every game.";
        case pendingChange::kind::editPlayer:
            return start + change.player.fullName() + " was renamed " + change.newName.fullName() +
                   " in the roster and every game.";
        case pendingChange::kind::removePlayer:
            return start + change.displayName + " was removed from the roster and every game.";
        case pendingChange::kind::removeTeam:
            return start + "the team of " + change.teamFile + " and its games were removed.";
    }
    return start;
}

// Moves `path` aside to a kept-copy name that no directory search lists, never replacing
// anything; the name it got, or empty when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& path) {
    constexpr int tries = 100;  // a name taken meanwhile moves on to the next
    for (int i = 0; i < tries; ++i) {
        const std::filesystem::path kept = keptCopyName(path);
        if (fileCall::renameNoReplace(path.c_str(), kept.c_str()) == 0) return kept;
        if (errno != EEXIST) break;
    }
    return {};
}

// Sets the note at `path`, which cannot be trusted for `why`, aside and tells the user. False
// when it could not be moved (`tellFailure` then tells that); it is never acted on.
bool setAside(const std::filesystem::path& path, const std::string& why, bool tellFailure) {
    const std::filesystem::path kept = moveAside(path);
    if (kept.empty() && !tellFailure) return false;
    notify(
        notifyKind::warning,
        "The file " + path.filename().string() +
            " in this folder, a note of a change cut short, cannot be trusted: " + why +
            ".  Nothing was done by it; " +
            (kept.empty() ? "move it away." : "it is kept as " + kept.filename().string() + "."));
    return !kept.empty();
}

// What at `path` makes it no note: empty when it is a regular file (not a link).
std::string notANote(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return S_ISLNK(info.st_mode) ? "it is a link" : "it is not a regular file";
}

// Why `change`, read from a note in `dir`, must not be done: it names something other than a
// team file of that folder by its bare name. Empty when it may be done.
std::string untrusted(const std::filesystem::path& dir, const pendingChange& change) {
    const std::string named = "it names \"" + change.teamFile + "\", ";
    if (!isTeamFileName(change.teamFile)) return named + "which is not a team file of this folder";
    struct stat info {};
    if (::lstat((dir / change.teamFile).c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return named + "which is not a regular file";
    return {};
}

// Finishes the change noted in `dir`, if any; the note goes once it is done. A note that is
// not a regular file, not whole, or names anything but a team file of `dir` by its bare name
// was not written by this program: it is set aside and never acted on.
void finishPendingChange(const std::filesystem::path& dir) {
    const std::filesystem::path path = dir / journalFileName;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found)
        return;
    if (const std::string why = notANote(path); !why.empty()) {
        setAside(path, why, true);
        return;
    }
    std::string note;
    if (!readFile(path, note)) return;  // left for a later try
    // A note is written whole or not at all, so one that does not parse is not the program's.
    const std::optional<pendingChange> change = changeOf(note);
    if (!change) {
        setAside(path, "it is not a note this program wrote", true);
        return;
    }
    if (const std::string why = untrusted(dir, *change); !why.empty()) {
        setAside(path, why, true);
        return;
    }
    if (!redo(dir, *change)) return;
    removeFile(path);
    notify(notifyKind::information, finishedMessage(*change));
}

}  // namespace

// The four factories fill only the fields noteOf writes for their kind; the rest keep their
// defaults.
pendingChange pendingChange::addPlayer(std::string teamFile, const playerName& player) {
    pendingChange change;
    change.what = kind::addPlayer;
    change.teamFile = std::move(teamFile);
    change.player = player;
    return change;
}

pendingChange pendingChange::editPlayer(std::string teamFile, const playerName& oldName,
                                        const playerName& newName) {
    pendingChange change;
    change.what = kind::editPlayer;
    change.teamFile = std::move(teamFile);
    change.player = oldName;
    change.newName = newName;
    return change;
}

pendingChange pendingChange::removePlayer(std::string teamFile, std::string displayName) {
    pendingChange change;
    change.what = kind::removePlayer;
    change.teamFile = std::move(teamFile);
    change.displayName = std::move(displayName);
    return change;
}

pendingChange pendingChange::removeTeam(std::string teamFile) {
    pendingChange change;
    change.what = kind::removeTeam;
    change.teamFile = std::move(teamFile);
    return change;
}

bool takeFolder(const std::filesystem::path& dir, folderLock& lock) {
    const folderLock::outcome taken = lock.acquire(dir);
    if (taken == folderLock::outcome::refused) return false;
    if (taken == folderLock::outcome::fresh) {
        removeStaleTempFiles(dir);
        // Must precede any new note: both go by journalFileName, so a new one would replace the
        // old and its half-done change would be lost.
        finishPendingChange(dir);
    }
    return true;
}

changeJournal::changeJournal(const std::filesystem::path& dir, const pendingChange& change)
    : path_(dir / journalFileName) {
    if (!takeFolder(dir, lock_)) return;
    // Something else under the note's name (a folder, say) is set aside, or named.
    if (const std::string why = notANote(path_); !why.empty() && !setAside(path_, why, false)) {
        notify(notifyKind::error, "Unable to update team information.  " +
                                      std::string(journalFileName) +
                                      " in the team's folder is not a regular file: move it "
                                      "away.");
        return;
    }
    written_ =
        rewriteFile(path_, noteOf(change), {journalFailedMessage, journalFailedMessage}) == 0;
}

changeJournal::~changeJournal() {
    // Members are destroyed after the destructor's body, so the note is gone before lock_ is.
    if (written_) removeFile(path_);
}

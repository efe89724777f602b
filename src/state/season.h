// The season the program works on: its team, team list, games, current game, settings, help.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "data/write_result.h"

// What a command changed of the state that the screen shows.
enum class stateChange { team, game };

using stateListener = std::function<void(stateChange)>;

// What came of a roster change carried into the team file and every game of the team.
enum class [[nodiscard]] rosterResult : std::uint8_t{
    done,    // the team file and every game hold the change
    failed,  // nothing changed: the folder, the note of the change or the team file failed
    partly,  // a file could not take the change; the others hold it
};

// One object for what the program holds while it runs, and the one listener it tells what
// changed. Nothing is read when it is made: a command that makes a report reads only what it
// needs, and the program reads the settings and scans for teams once it has entered its
// directory. Its mutators write through to the files (atomically, nothing when the bytes would
// not change), keep what it holds equal to what the files hold, and tell the listener when the
// open team or the current game changes; what went wrong they have told the user already.
class season {
  public:
    season() = default;
    season(const season&) = delete;
    season& operator=(const season&) = delete;

    // The open team; no team is open while its name is empty.
    teamFile team;
    // Report options and rating weights of the directory the program works in.
    reportMgr settings{reportMgr::unread{}};
    // The teams of the current directory.
    teamFileMgr teams;
    // The games of the open team; null while no team has been selected or added.
    std::unique_ptr<gameFileMgr> games;
    // The current game; null when no game is selected.
    std::unique_ptr<gameFile> game;
    // The directory the program was started in, where the help file is looked for first.
    std::filesystem::path helpDir;

    // Installs the listener told of every later change (an empty listener hears nothing).
    void setListener(stateListener listener) { listener_ = std::move(listener); }
    // Tells the listener that `what` changed; without one nobody is told.
    void changed(stateChange what) const {
        if (listener_) listener_(what);
    }
    // Drops the current game (no game is current afterwards) and says so.
    void dropGame();

    // Opens the team file `fileName` of the current directory in place of the open team, with
    // its games and no current game, and keeps it as the folder's last team. False when it
    // could not be opened: no team is open then.
    [[nodiscard]] bool openTeam(std::string_view fileName);
    // Adds a team of this name to the current directory under the lowest free number and opens
    // it so; false when it was not added, the open team kept.
    [[nodiscard]] bool addTeam(std::string_view name);
    // Renames the open team (cut to 30 characters), the team list to be scanned again; on a
    // failure the old name is kept.
    [[nodiscard]] writeResult renameTeam(std::string_view name);
    // Closes the open team with its games: no team is open afterwards.
    void closeTeam();
    // Deletes the game files of the team file `fileName` in `dir`, through the season's game
    // list (dropping the current game) when they are the open team's. False when a file could
    // not be deleted: the games not yet deleted stay, and so does a game list.
    [[nodiscard]] bool removeGamesOf(const std::filesystem::path& dir, std::string_view fileName);

    // Deletes the team file `fileName` in `dir` (closing the team first when it is the open
    // one), forgets it as the folder's last team, and has the team list scanned anew; false
    // (no message) when it could not be deleted.
    [[nodiscard]] bool removeTeamFile(const std::filesystem::path& dir, std::string_view fileName);

    // Makes the game at `path` current, read from its file; false when it cannot be read, no
    // game being current then.
    [[nodiscard]] bool selectGame(const std::filesystem::path& path);
    // Adds the game to the open team's schedule with a zero record for every roster entry and
    // makes it current; false when it was refused or could not be written.
    [[nodiscard]] bool addGame(const scheduleItem& item);
    // Changes the current game's date, location, type and opponent; on a failure the game stays
    // as its file holds it.
    writeResult setGameItem(const scheduleItem& item);
    // Deletes the open team's game file at `path`, dropping the game first when it is current;
    // false (no message) when it could not be deleted.
    [[nodiscard]] bool removeGame(const std::filesystem::path& path);

    // The current game's statistics; on a failure the game stays as its file holds it.
    writeResult setScores(const scoreRecord& scores);
    writeResult setOpntRec(const opntRecord& rec);
    // Marks the player in the team file as having data, then stores his counters in the current
    // game, so that a failure of either leaves no counters the team file does not know of;
    // failed, with nothing told, when the game has no record for him.
    writeResult setPlayerStats(const playerName& name, const playerStats& stats);

    // Roster changes of the open team, each written down first in the folder's note of a change
    // in progress, so that a program killed halfway has it finished by the next one, then
    // carried into the team file and every game file (the current game's through it).
    // Adds the player to the roster and a zero record to every game; a roster that is full
    // fails.
    rosterResult addPlayer(const playerName& name);
    // Removes the player with this display name from the roster (kept off it when he has
    // statistics) and from every game.
    rosterResult removePlayer(std::string_view displayName);
    // Gives the player named like `oldName` the names of `newName` in the roster and in every
    // game, his statistics and flags kept.
    rosterResult renamePlayer(const playerName& oldName, const playerName& newName);
    // Run before each command: a file changed by another hand since the season read or wrote
    // it is read again here, once, and the team and game lists marked for a new scan (after a
    // change of directory, say) are scanned, so that what the season holds is what the disk
    // holds and its getters need not look at the disk; its mutators keep it so. A current game
    // that cannot be read says so and stays marked for reloading, holding no players.
    void refresh();

  private:
    // After the team was opened anew: its games (none when no team is open), no current game,
    // the team kept as its folder's last, and the listener told.
    void beginTeam();

    stateListener listener_;
};

// The program's season, made at its first use: main and StatApp take it from here and hand it
// to every command, dialog and view.
season& programSeason();

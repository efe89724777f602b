// The season the program works on: its team, team list, games, current game, settings, help.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"

// What a command changed of the state that the screen shows.
enum class stateChange { team, game };

using stateListener = std::function<void(stateChange)>;

// One object for what the program holds while it runs, and the one listener it tells what
// changed. Nothing is read when it is made: a command that makes a report reads only what it
// needs, and the program reads the settings and scans for teams once it has entered its
// directory.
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
    // Run before each command: a file changed by another hand since the season read or wrote
    // it is read again here, once, so that what the season holds is what the disk holds and
    // its getters need not look at the disk. A current game that cannot be read says so and
    // stays marked for reloading, holding no players.
    void refresh();

  private:
    stateListener listener_;
};

// The program's season, made at its first use: main and StatApp take it from here and hand it
// to every command, dialog and view.
season& programSeason();

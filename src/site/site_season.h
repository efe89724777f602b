// What the web site shows of a team's season, gathered from its files once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/advanced_writer.h"
#include "report_text/report_columns.h"
#include "report_text/team_season_players_writer.h"

// One play of a game kept live, as the play-by-play shows it.
struct sitePlay {
    std::string period;  // "1st", "OT"
    std::string score;   // the score after it, ours first: "12-10"
    std::string who;     // the player (a display name), "Opponent" or empty
    std::string text;    // "3-pt made, foul"
};

// One game of the schedule.
struct siteGame {
    std::string page;           // its page's file name: "game-t001g005.html"
    std::string displayString;  // as the game lists show it
    std::unique_ptr<gameFile> game;
    bool readable = false;        // false when its file could not be read (the reader told why)
    bool hasData = false;         // a score or the opponent's statistics are entered
    std::vector<sitePlay> plays;  // its play-by-play, where it was kept live
};

// One player of the roster, in the order of the season table.
struct sitePlayer {
    std::string page;  // "player-anderson-marcus.html"
    playerName name;
};

struct siteSeason {
    std::string teamName;
    std::vector<siteGame> games;  // in schedule order
    std::vector<sitePlayer> players;
    tspReportData totals;               // all games, all players, as the Team Season Players report
    tableCells seasonTable;             // its table with every column and line, as its CSV form
    std::vector<advancedRow> advanced;  // as the Advanced Figures report
    ratingRecord weights;
};

// Reads the team's season: every game once, the season sums by the reports' own queries.
siteSeason gatherSeason(const teamFile& team, gameFileMgr& games, const ratingRecord& weights);

// The Team Season Players and advanced figures of one game: its players who played in it,
// the team and the opponent.
tspReportData gameTotals(const siteSeason& season, gameFileMgr& games, const siteGame& game);

// The file name of a page for `text`: "prefix-" and its letters and digits in lower case, the
// rest as single dashes ("O'Neil, Al" gives "prefix-o-neil-al"); unique among `taken`, which
// it joins.
std::string pageName(std::string_view prefix, std::string_view text,
                     std::vector<std::string>& taken);

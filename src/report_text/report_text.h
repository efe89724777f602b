// One report's text from its kind, its options and what the user chose it to cover.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"

enum class reportKind : std::uint8_t { tg, ps, tsg, tsp, adv, pbp };

// The options a report is made with: each kind's words as stored (with any choice of games or
// players the command line gives written in), the rating weights, and the forms wanted.
struct reportOptions {
    gameReport tg;
    PSReport ps;
    TSGReport tsg;
    TSReport tsp;
    std::uint16_t advGames = 0;  // adv: the games word its heading names
    ratingRecord weights;
    bool text = true;  // the report's text
    bool csv = false;  // its tables as CSV

    // The options `settings` hold, for the text form.
    static reportOptions of(const reportMgr& settings);
};

// What the report covers; each kind reads only the members it names.
struct reportSelection {
    reportSelection(const teamFile& seasonTeam, gameFileMgr& seasonGames)
        : team(seasonTeam), games(seasonGames) {}

    const teamFile& team;
    gameFileMgr& games;
    const gameFile* game = nullptr;    // tg, pbp
    std::string player;                // ps: the roster's display name
    schedList gameList;                // ps, tsg, tsp, adv
    playerRecordList gamePlayers;      // tg: the rows
    std::vector<std::string> players;  // tsp, adv: the rows, in team order
};

// The report's forms (code page 437, CR LF), each empty when not wanted; `nothing` names why
// there is no report (no plays, no line of the player in the chosen games), empty otherwise.
struct reportForms {
    std::string text;
    std::string csv;
    std::string_view nothing;
};

reportForms reportText(reportKind kind, const reportOptions& options,
                       const reportSelection& selection);

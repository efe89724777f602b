// What a table row tells of its game in the CSV form: the date, the opponent and the result.
#pragma once

#include <string>
#include <string_view>

#include "data/game_file.h"
#include "data/records.h"

struct gameFacts {
    std::string date;      // YYYY-MM-DD, the year through the window of two-digit years
    std::string opponent;  // the whole name
    std::string result;    // "W 52-50", "L 48-61", "T 50-50"; empty without a score
};

// The date as YYYY-MM-DD.
std::string isoDate(const scheduleItem& game);
// "W" when the team won, "L" when it lost, "T" for equal finals (counted neither way, as in the
// won/lost records), empty for a game without a score.
std::string_view outcomeOf(const scoreRecord& scores);
// The team's result and the score, the team's points first; empty for a game without a score.
std::string resultText(const scoreRecord& scores);

gameFacts factsOf(const scheduleItem& game, const scoreRecord& scores);
// The facts of the game with this display string, as the season queries read it; empty when
// there is none.
gameFacts factsOf(gameFileMgr& games, std::string_view displayString);

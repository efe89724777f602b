// The Play by Play report: every play of a live game with its period and the running score.
#pragma once

#include <optional>
#include <string>

#include "data/records.h"
#include "live/live_game.h"

struct pbpReportData {
    std::string teamName;
    scheduleItem game;
    gamePlays plays;
    bool corrected = false;  // the box was changed by the entry dialogs after the plays
};

// The report's data for `game` of the team `teamName`; none when it has no plays kept.
std::optional<pbpReportData> gatherPbpData(const std::string& teamName, const gameFile& game);

// The report's text: code page 437, every line ended by CR LF.
std::string pbpReportText(const pbpReportData& data);
// Its tables as CSV: the plays, then the score by period.
std::string pbpReportCsv(const pbpReportData& data);

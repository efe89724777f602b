// The Advanced Figures report: eFG%, TS%, AST/TO and Game Score per player, the four factors of
// the team and its opponents, over the listed games.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report_text/advanced_figures.h"
#include "report_text/team_season_players_writer.h"

// One line of the table.
struct advancedRow {
    std::string_view line;  // "player", "team" or "opponent"
    std::string name;       // the display name, the team's name or "Opponent"
    std::uint16_t games = 0;
    std::uint16_t points = 0;
    advancedFigures figures;
};

// A row per player of `data` (in its order), then the team's (the sums of those players over
// the listed games) and the opponent's.
std::vector<advancedRow> advancedRows(const tspReportData& data);

// The CSV header names of the table, "Line" and "Name" first.
std::vector<std::string_view> advancedColumnNames();

// The report's text: team name, title by the games choice `gameWord` (0 all, 1 conference,
// 2 nonconference, 3 tournament, else selected), the table and its key. A figure with nothing
// to divide by shows "-".
std::string advReportText(const tspReportData& data, std::uint16_t gameWord);
// The table as CSV; a figure with nothing to divide by leaves its cell empty.
std::string advReportCsv(const tspReportData& data);

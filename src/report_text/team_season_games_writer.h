// The Team Season Games report's text: the team's season, game by game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/records.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/game_facts.h"
#include "report_text/heading_writer.h"
#include "report_text/report_format.h"

class reportTable;
struct columnGroup;

// One game row: the opponent and the team's counters summed over the game's players.
struct tsgGameRow {
    std::string opponent;
    playerStats totals{};
    gameFacts game;  // for the CSV form
};

// Everything the Team Season Games report shows, gathered before it is written.
struct tsgReportData {
    seasonHeading heading;            // the team and the sums of all its games
    std::size_t listedGames = 0;      // the strings of the report's game list
    std::vector<tsgGameRow> rows;     // the listed games with data entered, in list order
    opntStats opponentTotals{};       // summed over the listed games found
    std::uint16_t opponentGames = 0;  // the listed games found
    ratingRecord weights;
};

// Reads the team's season sums and every listed game.
tsgReportData gatherTSGData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                            const ratingRecord& weights);

// Writes the whole report: heading, column groups and key as `options` choose.
void writeTSGReport(std::string& out, const TSGReport& options, const tsgReportData& data);
// The whole report as writeTSGReport writes it, kept in memory for every destination.
std::string tsgReportText(const TSGReport& options, const tsgReportData& data);
// The report's table as CSV: its selected columns, game rows and total lines.
std::string tsgReportCsv(const TSGReport& options, const tsgReportData& data);

namespace tsg {

// Team name, title, won/lost records and the season's quarter and half scores.
void writeTSGHd(std::string& out, const tsgReportWords& words, const seasonHeading& heading);

// The column groups with their game rows, team and opponent lines, then the key.
void writeTSGFld(std::string& out, const tsgReportWords& words, const tsgReportData& data,
                 reportForm form = reportForm::text);

// The Opponent Totals and Opponent Averages lines of one column group.
void writeTSGTotals(std::string& out, const tsgReportWords& words, const tsgReportData& data,
                    const reportTable& table, const columnGroup& group);

}  // namespace tsg

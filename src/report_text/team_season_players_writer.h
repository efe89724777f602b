// The Team Season Players report's text: the team's season, player by player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/records.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/heading_writer.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

class reportTable;
struct columnGroup;

// Everything the Team Season Players report shows, gathered before it is written.
struct tspReportData {
    seasonHeading heading;            // the team and the sums of all its games
    seasonRecordList players;         // one per listed player, in the player list's order
    std::uint16_t listedGames = 0;    // the listed games found
    opntStats opponentTotals{};       // summed over the listed games found
    std::uint16_t opponentGames = 0;  // the listed games found by the opponent sums
    ratingRecord weights;
};

// Reads the team's season sums and, for every listed display name (in its order), the totals
// of that roster entry over the listed games he played in.
tspReportData gatherTSPData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                            const std::vector<std::string>& playerNames,
                            const ratingRecord& weights);

// Writes the whole report: heading, column groups and key as `options` choose.
void writeTSReport(std::string& out, const TSReport& options, const tspReportData& data);
// The whole report as writeTSReport writes it, kept in memory for every destination.
std::string tspReportText(const TSReport& options, const tspReportData& data);
// The report's table as CSV: its selected columns, player rows and total lines.
std::string tspReportCsv(const TSReport& options, const tspReportData& data);
// The same table as cells.
tableCells tspReportCells(const TSReport& options, const tspReportData& data);

namespace tsp {

// Team name, title, won/lost records and the season's quarter and half scores.
void writeTSHd(std::string& out, const tspReportWords& words, const seasonHeading& heading);

// The column groups with their player rows and Team Totals lines; each group closes through
// writeTSPlTotals.
void writeTSPFld(std::string& out, const tspReportWords& words, const tspReportData& data,
                 reportForm form = reportForm::text, tableCells* cells = nullptr);

// The Team Averages line, the opponent lines and the closing rule of one column group.
void writeTSPlTotals(std::string& out, const tspReportWords& words, const tspReportData& data,
                     const playerStats& teamSums, const reportTable& table,
                     const columnGroup& group);

// The Opponent Totals and Opponent Averages lines of one column group.
void writeTSPOpntTot(std::string& out, const tspReportWords& words, const tspReportData& data,
                     const reportTable& table, const columnGroup& group);

void writeTSPRAbbrev(std::string& out);

}  // namespace tsp

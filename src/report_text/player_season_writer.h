// The Player Season report's text: one player over a set of games, game by game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/game_file.h"
#include "data/records.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/game_facts.h"
#include "report_text/report_format.h"

// Everything the Player Season report shows, gathered before it is written.
struct psReportData {
    std::string teamName;
    std::string playerText;        // the player's display name
    playerGSList rows;             // the listed games he played in, in list order
    std::vector<gameFacts> games;  // the rows' games, row by row, for the CSV form
    ratingRecord weights;
};

// Takes the line of every listed game the roster entry with this display name played in (a
// quarter or more), reading the listed game files. The report is only made when the rows are
// not empty.
psReportData gatherPSData(const teamFile& team, std::string_view playerText, gameFileMgr& games,
                          const schedList& gameList, const ratingRecord& weights);

// Writes the whole report: heading, column groups and key as `options` choose.
void writePSReport(std::string& out, const PSReport& options, const psReportData& data);
// The whole report as writePSReport writes it, kept in memory for every destination.
std::string psReportText(const PSReport& options, const psReportData& data);
// The report's table as CSV: its selected columns, game rows, totals and averages.
std::string psReportCsv(const PSReport& options, const psReportData& data);

namespace ps {

// The team name, title and player name lines.
void writeHeading(std::string& out, std::string_view playerText, const psReportWords& words,
                  std::string_view teamName);

// The column groups with their game rows, totals and averages lines.
void writeFields(std::string& out, const psReportWords& words, const psReportData& data,
                 reportForm form = reportForm::text);

void writePSAbbrKey(std::string& out);

}  // namespace ps

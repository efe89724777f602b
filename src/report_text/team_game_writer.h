// The Team Game report's text: one game, player by player, with its heading and key.
#pragma once

#include <string>

#include "data/game_file.h"
#include "data/records.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/report_format.h"

// Everything the Team Game report shows, gathered before it is written.
struct tgReportData {
    std::string teamName;
    scheduleItem game;
    scoreRecord scores{};  // this game's score record
    opntRecord opponent;
    scoreRecord seasonScores{};  // the sums of all the team's games
    wonLostRecord wonLost{};     // the won/lost record of all the team's games
    playerRecordList players;    // the rows, in list order
    ratingRecord weights;
};

// Takes the game, the team's season sums (reading every game file of the team) and the rows'
// players.
tgReportData gatherTGData(const teamFile& team, const gameFile& game, gameFileMgr& games,
                          const playerRecordList& players, const ratingRecord& weights);

// Writes the whole report: heading, column groups, total lines and key as `options` choose.
void writeTGReport(std::string& out, const gameReport& options, const tgReportData& data);
// The whole report as writeTGReport writes it, kept in memory for every destination.
std::string tgReportText(const gameReport& options, const tgReportData& data);
// The report's table as CSV: its selected columns, player rows and total lines.
std::string tgReportCsv(const gameReport& options, const tgReportData& data);

namespace tg {

// The heading: team names and final score, date, game type and location, season records,
// quarter and half scores.
void writeTGHd(std::string& out, const gameReportWords& words, const tgReportData& data);

// The column groups with their player rows, team total and opponent lines, then the key.
void writeFields(std::string& out, const gameReportWords& words, const tgReportData& data,
                 reportForm form = reportForm::text);

}  // namespace tg

#include "report_text/team_season_players_writer.h"

#include <array>
#include <string_view>

#include "data/rating.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// The names of the kinds of table line in the CSV form.
constexpr std::array<std::string_view, 5> lineNames = {"player", "team totals", "team averages",
                                                       "opponent totals", "opponent averages"};

constexpr std::uint16_t labelWidth = 17;

using enum columnFigure;
using enum cellRule;
using rules = std::array<cellRule, maxLineKinds>;
// Cell rules per line: player row, Team Totals, Team Averages, Opponent Totals, Opponent
// Averages. A per-game or ratio figure is left out of a totals line when its averages line
// is chosen; a count is left out of an averages line when its per-game column is selected.
constexpr rules all = {show, show, show, show, show};
constexpr rules ours = {show, show, show, blank, blank};
constexpr rules ratio = {show, blankWithAverages, show, blankWithAverages, show};
constexpr rules ourRatio = {show, blankWithAverages, show, blank, blank};
constexpr rules sum = {show, show, blank, show, blank};
constexpr rules perGameFollows = {show, show, blankWithNext, show, blankWithNext};
constexpr rules ourPerGameFollows = {show, show, blankWithNext, blank, blank};

constexpr std::array<reportColumn, 33> columns = {{
    {tsWord::gamesPlayed, "     ", "Games", 5, games, tally::quarters, sum},
    {tsWord::quarters,
     "     ",
     " Qtrs",
     5,
     count,
     tally::quarters,
     {show, blank, blank, blank, blank}},
    {tsWord::totalPoints, "  Tot", "  Pts", 5, count, tally::points, sum},
    {tsWord::pointsPerQuarter, " Pts/", "  Qtr", 5, perQuarter, tally::points, ratio},
    {tsWord::pointsPerGame, " Pts/", " Game", 5, perGame, tally::points, ratio},
    {tsWord::threePtAtt, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {tsWord::threePtMade, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {tsWord::threePtPct, "   3pt", "    % ", 6, percent, tally::threeMade, ratio},
    {tsWord::twoPtAtt, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {tsWord::twoPtMade, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {tsWord::twoPtPct, "   2pt", "    % ", 6, percent, tally::twoMade, ratio},
    {tsWord::fieldGoalAtt, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {tsWord::fieldGoalMade, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {tsWord::fieldGoalPct, "   2&3", "    % ", 6, percent, tally::fieldMade, ratio},
    {tsWord::freeThrowAtt, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {tsWord::freeThrowMade, "   FT", "   Md", 5, count, tally::freeMade, all},
    {tsWord::freeThrowPct, "    FT", "    % ", 6, percent, tally::freeMade, ratio},
    {tsWord::assists, "     ", "  Ast", 5, count, tally::assists, ourPerGameFollows},
    {tsWord::assistsPerGame, " Ast/", " Game", 5, perGame, tally::assists, ourRatio},
    {tsWord::offRebounds, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {tsWord::defRebounds, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {tsWord::totalRebounds, "  Tot", "  Reb", 5, count, tally::rebounds, perGameFollows},
    {tsWord::reboundsPerGame, " Reb/", " Game", 5, perGame, tally::rebounds, ratio},
    {tsWord::fouls, "     ", " Foul", 5, count, tally::fouls, all},
    {tsWord::steals, "     ", "  Stl", 5, count, tally::steals, ourPerGameFollows},
    {tsWord::stealsPerGame, " Stl/", " Game", 5, perGame, tally::steals, ourRatio},
    {tsWord::turnovers, "  Trn", "  ovr", 5, count, tally::turnovers, perGameFollows},
    {tsWord::turnoversPerGame, "  TO/", " Game", 5, perGame, tally::turnovers, ratio},
    {tsWord::blockedShots, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {tsWord::chargesTaken, "  Chg", "  Tkn", 5, count, tally::chargesTaken, ours},
    {tsWord::pointsAgainst, "  Pts", "  Agn", 5, count, tally::pointsAgainst, ourPerGameFollows},
    {tsWord::pointsAgainstPerGame, "  PA/", " Game", 5, perGame, tally::pointsAgainst, ourRatio},
    {tsWord::rating, "      ", "  Rtng", 6, rating, tally::points, ours},
}};

constexpr std::array<std::string_view, 17> abbreviationKey = {
    "   1st H:    First half                  FT Att:   Free throw attempts",
    "   2nd H:    Second half                 FT Md:    Free throws made",
    "   2pt Att:  2 point shot attempts       FT %:     Free throw shooting percent",
    "   2pt Md:   2 point shots made          Games:    Games played",
    "   2pt %:    2 point shooting percent    Off Reb:  Offensive rebounds",
    "   2&3 Att:  2 and 3 point shot attempts OT:       Overtime",
    "   2&3 Md:   2 and 3 point shots made    Pts/Game: Points per game",
    "   2&3 %:    2 and 3 point shooting %    Pts/Qtr:  Points per quarter",
    "   3pt Att:  3 point shot attempts       Qtrs:     Quarters played",
    "   3pt Md:   3 point shots made          Rtng:     Rating",
    "   3pt %:    3 point shooting percent    Stl:      Steals",
    "   Ast:      Assists                     Stl/Game: Steals per game",
    "   Ast/Game: Assists per game            Tot Pts:  Total points",
    "   Blk Sht:  Blocked Shots               Tot Reb:  Total rebounds",
    "   Chg Tkn:  Charges Taken               TO/Game:  Turnovers per game",
    "   Def Reb:  Defensive rebounds          Trn ovr:  Turnovers",
    "   Foul:     Personal fouls",
};

bool anyTotalsLine(const tsReportWords& words) {
    return words[tsWord::teamTotals] != 0 || words[tsWord::teamAverages] != 0 ||
           words[tsWord::opponentTotals] != 0 || words[tsWord::opponentAverages] != 0;
}

}  // namespace

tsReportData gatherTSData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                          const std::vector<std::string>& playerNames,
                          const ratingRecord& weights) {
    gameFileMgr::readBatch batch(games);  // each game file read once
    tsReportData data;
    data.heading.teamName = team.teamName();
    games.getScrRec(data.heading.scoreTotals, data.heading.wonLost);
    for (const std::string& name : playerNames) {
        if (const playerName* player = team.roster().findByFullName(name))
            data.players.emplace_back(*player);
    }
    games.getSnPlStats(gameList, data.players);
    data.listedGames = static_cast<std::uint16_t>(games.getNGames(gameList));
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameList, data.opponentTotals));
    data.weights = weights;
    return data;
}

void writeTSReport(std::string& out, const TSReport& options, const tsReportData& data) {
    const tsReportWords words = options.getTSReport();
    ts::writeTSHd(out, words, data.heading);
    ts::writeTSPFld(out, words, data);
    if (words[tsWord::key] != 0) ts::writeTSPRAbbrev(out);
}

std::string tsReportText(const TSReport& options, const tsReportData& data) {
    return reportText([&](std::string& out) { writeTSReport(out, options, data); });
}

std::string tsReportCsv(const TSReport& options, const tsReportData& data) {
    return reportText([&](std::string& out) {
        ts::writeTSPFld(out, options.getTSReport(), data, reportForm::csv);
    });
}

tableCells tsReportCells(const TSReport& options, const tsReportData& data) {
    tableCells cells;
    std::string unused;
    ts::writeTSPFld(unused, options.getTSReport(), data, reportForm::csv, &cells);
    return cells;
}

namespace ts {

void writeTSHd(std::string& out, const tsReportWords& words, const seasonHeading& heading) {
    writeSeasonHeading(out, words, tsWord::teamName, heading);
}

void writeTSPFld(std::string& out, const tsReportWords& words, const tsReportData& data,
                 reportForm form, tableCells* cells) {
    const reportTable table(columns, words, labelWidth, groupingRule::skipUnselected, form,
                            lineNames, cells);
    const bool withPlayers = !data.players.empty();
    playerStats teamSums{};
    for (const seasonRecord& player : data.players)
        addCounters(teamSums, player.getStatRec());
    const gameSums team{teamSums, calculateRating(teamSums, data.weights), data.listedGames};

    for (const columnGroup& group : table.groups()) {
        table.endLines(out, 2);
        if (withPlayers || anyTotalsLine(words)) table.writeHeaderBlock(out, group);
        for (const seasonRecord& player : data.players) {
            const playerStats& stats = player.getStatRec();
            table.writeLine(out, group,
                            {.label = player.name(),
                             .kind = seasonLine::row,
                             .counters = stats,
                             .rating = calculateRating(stats, data.weights),
                             .games = player.games(),
                             .perGame = player.games(),
                             .perQuarter = stats[playerStat::quartersPlayed]});
        }
        if (withPlayers) table.writeRule(out, group, '-');
        if (words[tsWord::teamTotals] != 0) {
            table.writeLine(out, group,
                            totalsOf("    Team Totals  ", seasonLine::teamTotals, team,
                                     words[tsWord::teamAverages] != 0));
        }
        writeTSPlTotals(out, words, data, teamSums, table, group);
    }
}

void writeTSPlTotals(std::string& out, const tsReportWords& words, const tsReportData& data,
                     const playerStats& teamSums, const reportTable& table,
                     const columnGroup& group) {
    if (words[tsWord::teamAverages] != 0) {
        const gameSums team{teamSums, calculateRating(teamSums, data.weights), data.listedGames};
        table.writeLine(out, group,
                        averagesOf("    Team Averages", seasonLine::teamAverages, team));
    }
    writeTSPOpntTot(out, words, data, table, group);
    // The next group's two line ends, or the key's, close this rule.
    if (anyTotalsLine(words)) table.writeRule(out, group, '=', false);
}

void writeTSPOpntTot(std::string& out, const tsReportWords& words, const tsReportData& data,
                     const reportTable& table, const columnGroup& group) {
    writeOpponentSums(out, table, group, data.opponentTotals, data.opponentGames,
                      words[tsWord::opponentTotals] != 0, words[tsWord::opponentAverages] != 0);
}

void writeTSPRAbbrev(std::string& out) {
    writeAbbreviationKey(out, abbreviationKey);
}

}  // namespace ts

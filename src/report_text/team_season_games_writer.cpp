/*
 * Lists a team's chosen games one row each, followed by total and average lines for the team and
 * its opponents. gatherTSGData reads everything first and keeps rows only for games that have
 * totals; the writers then use that data alone. writeTSGFld goes through the column groups and
 * repeats the rows and sum lines for each, calling writeTSGTotals for the opponents' part. The
 * text form adds a season heading and a key around the table, and the CSV form leaves both out.
 */
#include "report_text/team_season_games_writer.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/rating.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// The names of the kinds of table line in the CSV form.
constexpr std::array<std::string_view, 5> lineNames = {"game", "team totals", "team averages",
                                                       "opponent totals", "opponent averages"};

// Exactly the length of the sum labels "    Team Totals  " and "    Team Averages" used in
// writeTSGFld; a longer label there needs more room here.
constexpr std::uint16_t labelWidth = 17;

using enum columnFigure;
using enum cellRule;
// One rule per kind of line in the order of lineNames: game, team totals, team averages, opponent
// totals, opponent averages.
constexpr std::array<cellRule, maxLineKinds> all = {show, show, show, show, show};
// Blanks both opponent lines, for figures shown only for the team: assists, steals, charges taken
// and the rating.
constexpr std::array<cellRule, maxLineKinds> ours = {show, show, show, blank, blank};
// The averages lines show the season percentages, so the totals lines leave them out then.
constexpr std::array<cellRule, maxLineKinds> ratio = {show, blankWithAverages, show,
                                                      blankWithAverages, show};

// The percent columns use `ratio`, so a percentage is not printed on both the totals and the
// averages line. The 23 widths add up to 18 x 5 + 5 x 6 = 120, or 137 with the label, so a full
// selection needs more than one group on an 80 character page.
constexpr std::array<reportColumn, 23> columns = {{
    {tsgWord::totalPoints, "  Tot", "  Pts", 5, count, tally::points, all},
    {tsgWord::threePtAtt, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {tsgWord::threePtMade, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {tsgWord::threePtPct, "   3pt", "    % ", 6, percent, tally::threeMade, ratio},
    {tsgWord::twoPtAtt, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {tsgWord::twoPtMade, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {tsgWord::twoPtPct, "   2pt", "    % ", 6, percent, tally::twoMade, ratio},
    {tsgWord::fieldGoalAtt, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {tsgWord::fieldGoalMade, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {tsgWord::fieldGoalPct, "   2&3", "    % ", 6, percent, tally::fieldMade, ratio},
    {tsgWord::freeThrowAtt, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {tsgWord::freeThrowMade, "   FT", "   Md", 5, count, tally::freeMade, all},
    {tsgWord::freeThrowPct, "    FT", "    % ", 6, percent, tally::freeMade, ratio},
    {tsgWord::assists, "     ", "  Ast", 5, count, tally::assists, ours},
    {tsgWord::offRebounds, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {tsgWord::defRebounds, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {tsgWord::totalRebounds, "  Tot", "  Reb", 5, count, tally::rebounds, all},
    {tsgWord::fouls, "     ", " Foul", 5, count, tally::fouls, all},
    {tsgWord::steals, "     ", "  Stl", 5, count, tally::steals, ours},
    {tsgWord::turnovers, "  Trn", "  ovr", 5, count, tally::turnovers, all},
    {tsgWord::blockedShots, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {tsgWord::chargesTaken, "  Chg", "  Tkn", 5, count, tally::chargesTaken, ours},
    {tsgWord::rating, "      ", "  Rtng", 6, rating, tally::points, ours},
}};

// Written whole whatever the selection, so it also explains columns that the report at hand may
// not show.
constexpr std::array<std::string_view, 13> abbreviationKey = {
    "  1st H:    First half                   Def Reb:  Defensive rebounds",
    "  2nd H:    Second half                  Chg Tkn:  Charges Taken",
    "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
    "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
    "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
    "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
    "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
    "  2&3 %:    2 and 3 point shooting %     OT:       Overtime",
    "  3pt Att:  3 point shot attempts        Rtng:     Rating",
    "  3pt Md:   3 point shots made           Stl:      Steals",
    "  3pt %:    3 point shooting percent     Tot Reb:  Total rebounds",
    "  Ast:      Assists                      Trn ovr:  Turnovers",
    "  Blk Sht:  Blocked Shots",
};

// Both ends count: `last` itself is tested. The caller passes the first and last of the sum line
// words, so it relies on those words standing next to each other in the options; a word placed
// between them would be tested too.
bool anyWord(const tsgReportWords& words, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
        if (words[i] != 0) return true;
    }
    return false;
}

}  // namespace

tsgReportData gatherTSGData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                            const ratingRecord& weights) {
    // Stays alive to the end of the function because three steps read games: the season record,
    // the totals of each game and the opponents' totals.
    gameFileMgr::readBatch batch(games);  // each game file read once
    tsgReportData data;
    data.heading.teamName = team.teamName();
    games.getScrRec(data.heading.scoreTotals, data.heading.wonLost);
    // Counts every game asked for, while `rows` gets only those with totals. A list of 20 games
    // with 15 entered gives 20 here and 15 rows; the first number decides about the header, the
    // second is the divisor of the team's averages.
    data.listedGames = gameList.size();
    data.rows.reserve(gameList.size());
    for (const std::string& game : gameList) {
        tsgGameRow row;
        // A result of 0 drops the game: the row is discarded and its facts are not looked up.
        if (games.getGameTotals(game, row.opponent, row.totals) != 0) {
            row.game = factsOf(games, game);
            data.rows.push_back(std::move(row));
        }
    }
    // The opponents have a game count of their own, returned with their totals, and it need not
    // equal the number of rows.
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameList, data.opponentTotals));
    data.weights = weights;
    return data;
}

void writeTSGReport(std::string& out, const TSGReport& options, const tsgReportData& data) {
    const tsgReportWords& words = options.words();
    tsg::writeTSGHd(out, words, data.heading);
    tsg::writeTSGFld(out, words, data);
}

std::string tsgReportText(const TSGReport& options, const tsgReportData& data) {
    return reportText([&](std::string& out) { writeTSGReport(out, options, data); });
}

// Starts at the table, without the season heading, so that the header row comes first.
std::string tsgReportCsv(const TSGReport& options, const tsgReportData& data) {
    return reportText(
        [&](std::string& out) { tsg::writeTSGFld(out, options.words(), data, reportForm::csv); });
}

namespace tsg {

void writeTSGHd(std::string& out, const tsgReportWords& words, const seasonHeading& heading) {
    writeSeasonHeading(out, words, tsgWord::teamName, heading);
}

void writeTSGFld(std::string& out, const tsgReportWords& words, const tsgReportData& data,
                 reportForm form) {
    reportTable table(columns, words, labelWidth, groupingRule::skipUnselected, form, lineNames);
    table.withGameCells(gameCells::dateResult);
    // Sums the rows kept, starting from zeros. The team's rating is calculated from these summed
    // counters and is not the mean of the ratings in the game rows.
    playerStats season{};
    for (const tsgGameRow& row : data.rows)
        addCounters(season, row.totals);
    // The team's averages are over the games with data entered.
    const gameSums team{season, calculateRating(season, data.weights),
                        static_cast<std::uint16_t>(data.rows.size())};

    for (const columnGroup& group : table.groups()) {
        table.endLines(out, 2);
        // Depends on the games listed and not on the rows, so a list without any entered game
        // still gets its column headers; the '-' rule below appears only under real rows.
        if (data.listedGames > 0) table.writeHeaderBlock(out, group);
        for (const tsgGameRow& row : data.rows) {
            table.writeLine(out, group,
                            {.label = row.opponent,
                             .kind = seasonLine::row,
                             .counters = row.totals,
                             .rating = calculateRating(row.totals, data.weights),
                             .game = &row.game});
        }
        if (!data.rows.empty()) table.writeRule(out, group, '-');
        // The two flags choose the lines separately, so totals, averages, both or neither can
        // follow the game rows.
        writeSumLines(out, table, group,
                      {"    Team Totals  ", seasonLine::teamTotals, "    Team Averages",
                       seasonLine::teamAverages},
                      team, words[tsgWord::teamTotals] != 0, words[tsgWord::teamAverages] != 0);
        // The opponents' lines come after the team's and before the closing rule, which is drawn
        // once if any of the four sum lines is selected.
        writeTSGTotals(out, words, data, table, group);
        // The next group's two line ends, or the key's, close this rule.
        if (anyWord(words, tsgWord::teamTotals, tsgWord::opponentAverages))
            table.writeRule(out, group, '=', false);
    }
    if (form == reportForm::text && words[tsgWord::key] != 0)
        writeAbbreviationKey(out, abbreviationKey);
}

// Writes only the opponents' sums, despite the general name; the team's are already written by
// writeTSGFld. It must get the same table and group as the rows above, or its figures would not
// line up with their columns.
void writeTSGTotals(std::string& out, const tsgReportWords& words, const tsgReportData& data,
                    const reportTable& table, const columnGroup& group) {
    writeOpponentSums(out, table, group, data.opponentTotals, data.opponentGames,
                      words[tsgWord::opponentTotals] != 0, words[tsgWord::opponentAverages] != 0);
}

}  // namespace tsg

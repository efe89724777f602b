/*
 * Collects a team's season figures game by game and prints them as a text table. gatherTSGData
 * reads the totals of the listed games into one tsgReportData; writeTSGReport then writes the
 * heading and the table from that data and the option words, without going back to the game files.
 * The chosen columns come in groups, and writeTSGFld repeats the whole table, totals included, for
 * each group. writeTSGTotals adds the opponent's lines inside that loop.
 */
#include "reports/team_season_games_writer.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/rating.h"
#include "reports/report_columns.h"
#include "reports/report_format.h"

namespace {

// Option words of the Team Season Games report.
enum word : std::size_t {
    teamNameWord = 4,
    // The four totals words must stay consecutive, because the table's closing rule is decided by
    // testing the whole range from this one to opponentAveragesWord.
    teamTotalsWord = 35,
    teamAveragesWord = 36,
    opponentTotalsWord = 37,
    opponentAveragesWord = 38,
    keyWord = 39,
};

// The kinds of table line, indexing the columns' cell rules.
enum lineKind : std::size_t {
    // These values are positions in the cellRule arrays below, so a reordering here must be
    // repeated in each array.
    gameLine,
    teamTotalsLine,
    teamAveragesLine,
    opponentTotalsLine,
    opponentAveragesLine
};

// Matches the fixed labels of the totals lines, which are padded to exactly 17 characters to keep
// the columns aligned.
constexpr std::uint16_t labelWidth = 17;

using enum columnFigure;
using enum cellRule;
constexpr std::array<cellRule, maxLineKinds> all = {show, show, show, show, show};
// For figures kept blank on the opponent's lines: assists, steals, charges taken and the rating.
constexpr std::array<cellRule, maxLineKinds> ours = {show, show, show, blank, blank};
// The averages lines show the season percentages, so the totals lines leave them out then.
constexpr std::array<cellRule, maxLineKinds> ratio = {show, blankWithAverages, show,
                                                      blankWithAverages, show};

// Each entry gives the option word, two header lines, the width, the kind of figure, its tally and
// its cell rule. The words run from 12 to 34 without a gap, and both header strings are exactly as
// long as the width. With every column chosen a line would take 17 + 18 * 5 + 5 * 6 = 137
// characters, label included.
constexpr std::array<reportColumn, 23> columns = {{
    {12, "  Tot", "  Pts", 5, count, tally::points, all},
    {13, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {14, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {15, "   3pt", "    % ", 6, percent, tally::threeMade, ratio},
    {16, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {17, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {18, "   2pt", "    % ", 6, percent, tally::twoMade, ratio},
    {19, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {20, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {21, "   2&3", "    % ", 6, percent, tally::fieldMade, ratio},
    {22, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {23, "   FT", "   Md", 5, count, tally::freeMade, all},
    {24, "    FT", "    % ", 6, percent, tally::freeMade, ratio},
    {25, "     ", "  Ast", 5, count, tally::assists, ours},
    {26, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {27, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {28, "  Tot", "  Reb", 5, count, tally::rebounds, all},
    {29, "     ", " Foul", 5, count, tally::fouls, all},
    {30, "     ", "  Stl", 5, count, tally::steals, ours},
    {31, "  Trn", "  ovr", 5, count, tally::turnovers, all},
    {32, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {33, "  Chg", "  Tkn", 5, count, tally::chargesTaken, ours},
    {34, "      ", "  Rtng", 6, rating, tally::points, ours},
}};

// Printed whole, whichever columns are chosen. The array size has to follow the number of lines:
// too small a size does not compile, and too large a one adds empty lines.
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

// Both ends are included: from 35 to 38 it looks at four words.
bool anyWord(const tsgReportWords& words, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
        if (words[i] != 0) return true;
    }
    return false;
}

}  // namespace

tsgReportData gatherTSGData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                            const ratingRecord& weights) {
    tsgReportData data;
    data.heading.teamName = team.teamName();
    games.getScrRec(data.heading.scoreTotals, data.heading.wonLost);
    // Counts the games asked for, while `rows` holds only those with totals. With five games
    // listed and one without totals, this is 5 and there are four rows.
    data.listedGames = gameList.size();
    for (const std::string& game : gameList) {
        // Declared inside the loop so that each game starts with a new row and nothing is carried
        // over from the one before, which may have been moved away.
        tsgGameRow row;
        // A result of 0 drops the game from the table.
        if (games.getGameTotals(game, row.opponent, row.totals) != 0) {
            data.rows.push_back(std::move(row));
        }
    }
    // The count returned with the opponent's summed totals is kept as the divisor for the opponent
    // averages; it is separate from the number of rows.
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameList, data.opponentTotals));
    data.weights = weights;
    return data;
}

void writeTSGReport(std::ostream& out, const TSGReport& options, const tsgReportData& data) {
    const tsgReportWords words = options.getTSGReport();
    tsg::writeTSGHd(out, words, data.heading);
    tsg::writeTSGFld(out, words, data);
}

namespace tsg {

void writeTSGHd(std::ostream& out, const tsgReportWords& words, const seasonHeading& heading) {
    writeSeasonHeading(out, words, teamNameWord, heading);
}

void writeTSGFld(std::ostream& out, const tsgReportWords& words, const tsgReportData& data) {
    // Built once from the option words, and then shared by every group and by writeTSGTotals.
    const reportTable table(columns, words, labelWidth, groupingRule::skipUnselected);
    const bool withTotals = words[teamTotalsWord] != 0;
    const bool withAverages = words[teamAveragesWord] != 0;
    // The team averages are taken over the rows, not over the listed games: 300 points in four
    // rows are averaged over 4 even when five games were listed.
    const auto rows = static_cast<std::uint32_t>(data.rows.size());
    playerStats season{};
    for (const tsgGameRow& row : data.rows)
        addCounters(season, row.totals);
    // Calculated from the summed counters, not by adding up the ratings of the games. The totals
    // and the averages line both show this value.
    const std::int16_t seasonRating = calculateRating(season, data.weights);

    for (const columnGroup& group : table.groups()) {
        // The first line end closes whatever was written last and the second leaves a blank line
        // before the table.
        endLine(out);
        endLine(out);
        // Depends on the listed games, so the column headers still appear when none of those games
        // has totals; the dashed rule below needs at least one row.
        if (data.listedGames > 0) table.writeHeaderBlock(out, group);
        for (const tsgGameRow& row : data.rows) {
            table.writeLine(out, group,
                            {.label = row.opponent,
                             .kind = gameLine,
                             .counters = row.totals,
                             .rating = calculateRating(row.totals, data.weights)});
        }
        if (rows > 0) table.writeRule(out, group, '-');
        // The totals line is told whether an averages line follows, since its percentages are left
        // blank in that case.
        if (withTotals) {
            table.writeLine(out, group,
                            {.label = "    Team Totals  ",
                             .kind = teamTotalsLine,
                             .counters = season,
                             .rating = seasonRating,
                             .averagesChosen = withAverages});
        }
        // Passes the same season sums as the totals line; only `averages` and `averageOver` tell
        // the table to divide them.
        if (withAverages) {
            table.writeLine(out, group,
                            {.label = "    Team Averages",
                             .kind = teamAveragesLine,
                             .counters = season,
                             .rating = seasonRating,
                             .averages = true,
                             .averageOver = rows});
        }
        if (words[opponentTotalsWord] != 0 || words[opponentAveragesWord] != 0) {
            writeTSGTotals(out, words, data, table, group);
        }
        // The next group's two line ends, or the key's, close this rule.
        if (anyWord(words, teamTotalsWord, opponentAveragesWord)) writeChar(out, group.width, '=');
    }
    // Stands outside the loop, so the key is written once, after the last group.
    if (words[keyWord] != 0) writeAbbreviationKey(out, abbreviationKey);
}

void writeTSGTotals(std::ostream& out, const tsgReportWords& words, const tsgReportData& data,
                    const reportTable& table, const columnGroup& group) {
    // Converting the team totals to player counters lets the opponent's lines go through the same
    // writeLine as the others. No rating is passed, because the rating column is blank on both
    // opponent lines.
    const playerStats opponent = asPlayerCounters(data.opponentTotals);
    const bool withAverages = words[opponentAveragesWord] != 0;
    if (words[opponentTotalsWord] != 0) {
        table.writeLine(out, group,
                        {.label = "Opponent Totals  ",
                         .kind = opponentTotalsLine,
                         .counters = opponent,
                         .averagesChosen = withAverages});
    }
    if (withAverages) {
        // Divides by opponentGames, the count that came with these sums, and not by the team's row
        // count.
        table.writeLine(out, group,
                        {.label = "Opponent Averages",
                         .kind = opponentAveragesLine,
                         .counters = opponent,
                         .averages = true,
                         .averageOver = data.opponentGames});
    }
}

}  // namespace tsg

/*
 * Builds a player's season report: a row for each game played, then optional totals and averages
 * lines. gatherPSData collects the rows and game facts first; writePSReport then writes heading,
 * table and key from them, while the CSV form writes the table alone. Both forms go through
 * ps::writeFields, which sums the season once and repeats the lines for each group of columns. The
 * option words decide which columns and parts appear.
 */
#include "report_text/player_season_writer.h"

#include <array>

#include "data/rating.h"
#include "report_text/heading_writer.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// The kinds of table line, indexing the columns' cell rules.
enum lineKind : std::size_t { gameLine, totalsLine, averagesLine };

// The names of the kinds of table line in the CSV form.
constexpr std::array<std::string_view, 3> lineNames = {"game", "totals", "averages"};

// Exactly the length of the totals and averages labels below, which carry their own leading spaces
// to end at the same place.
constexpr std::uint16_t labelWidth = 17;

using enum columnFigure;
using enum cellRule;
// One rule for each lineKind, in that order: game, totals, averages.
constexpr std::array<cellRule, maxLineKinds> all = {show, show, show};
// The averages line shows the season ratios, so the totals line leaves them out then.
constexpr std::array<cellRule, maxLineKinds> ratio = {show, blankWithAverages, show};

// Each row gives the option word that selects the column, its two heading lines, its width, its
// figure with the tally behind it, and its cell rules. Both heading lines are as long as the
// width, so keep them in step when changing one. All 26 columns together take 135 characters
// beside the 17 of the label.
constexpr std::array<reportColumn, 26> columns = {{
    {psWord::quarters, "     ", "  Qtr", 5, count, tally::quarters, all},
    {psWord::totalPoints, "  Tot", "  Pts", 5, count, tally::points, all},
    {psWord::pointsPerQuarter, "  Pts", " /Qtr", 5, perQuarter, tally::points, ratio},
    {psWord::threePtAtt, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {psWord::threePtMade, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {psWord::threePtPct, "   3pt", "    % ", 6, percent, tally::threeMade, ratio},
    {psWord::twoPtAtt, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {psWord::twoPtMade, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {psWord::twoPtPct, "   2pt", "    % ", 6, percent, tally::twoMade, ratio},
    {psWord::fieldGoalAtt, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {psWord::fieldGoalMade, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {psWord::fieldGoalPct, "   2&3", "    % ", 6, percent, tally::fieldMade, ratio},
    {psWord::freeThrowAtt, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {psWord::freeThrowMade, "   FT", "   Md", 5, count, tally::freeMade, all},
    {psWord::freeThrowPct, "    FT", "    % ", 6, percent, tally::freeMade, ratio},
    {psWord::assists, "     ", "  Ast", 5, count, tally::assists, all},
    {psWord::offRebounds, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {psWord::defRebounds, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {psWord::totalRebounds, "  Tot", "  Reb", 5, count, tally::rebounds, all},
    {psWord::fouls, "     ", " Foul", 5, count, tally::fouls, all},
    {psWord::steals, "     ", "  Stl", 5, count, tally::steals, all},
    {psWord::turnovers, "  Trn", "  ovr", 5, count, tally::turnovers, all},
    {psWord::blockedShots, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {psWord::chargesTaken, "  Chg", "  Tkn", 5, count, tally::chargesTaken, all},
    {psWord::pointsAgainst, "  Pts", "  Agn", 5, count, tally::pointsAgainst, all},
    {psWord::rating, "      ", "  Rtng", 6, rating, tally::points, all},
}};

// One entry for each of the 26 columns, sorted down the left half and then down the right. It is
// printed whole whatever columns are chosen, so a new column needs its entry here too.
constexpr std::array<std::string_view, 13> abbreviationKey = {
    "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
    "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
    "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
    "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
    "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
    "  2&3 %:    2 and 3 point shooting %     Pts Agn:  Points scored against",
    "  3pt Att:  3 point shot attempts        Pts/Qtr:  Points per quarter average",
    "  3pt Md:   3 point shots made           Qtr:      Quarters played",
    "  3pt %:    3 point shooting percent     Rtng:     Rating",
    "  Ast:      Assists                      Stl:      Steals",
    "  Blk Sht:  Blocked Shots                Tot Pts:  Total points",
    "  Chg Tkn:  Charges Taken                Tot Reb:  Total rebounds",
    "  Def Reb:  Defensive rebounds           Trn ovr:  Turnovers",
};

}  // namespace

psReportData gatherPSData(const teamFile& team, std::string_view playerText, gameFileMgr& games,
                          const schedList& gameList, const ratingRecord& weights) {
    gameFileMgr::readBatch batch(games);  // each game file read once
    psReportData data;
    data.teamName = team.teamName();
    data.playerText = playerText;
    // For a name not on the roster the rows and games stay empty, but the names and weights are
    // still filled in, so a report can be written.
    if (const playerName* player = team.roster().findByFullName(playerText)) {
        // Game by game, so that each row's game is known.
        data.rows.reserve(gameList.size());
        data.games.reserve(gameList.size());
        for (const std::string& game : gameList) {
            // The row count before and after the call tells whether this game gave the player a
            // row. Facts are kept only if it did, so that games[i] belongs to rows[i]: a game he
            // missed adds to neither list. This relies on a game giving at most one row.
            const std::size_t before = data.rows.size();
            games.getPlGSList(*player, {&game, 1}, data.rows);
            if (data.rows.size() > before) data.games.push_back(factsOf(games, game));
        }
    }
    data.weights = weights;
    return data;
}

void writePSReport(std::string& out, const PSReport& options, const psReportData& data) {
    const psReportWords& words = options.words();
    ps::writeHeading(out, data.playerText, words, data.teamName);
    ps::writeFields(out, words, data);
    // The key belongs to the text form only; psReportCsv calls writeFields directly and so has
    // neither heading nor key.
    if (words[psWord::key] != 0) ps::writePSAbbrKey(out);
}

std::string psReportText(const PSReport& options, const psReportData& data) {
    return reportText([&](std::string& out) { writePSReport(out, options, data); });
}

std::string psReportCsv(const PSReport& options, const psReportData& data) {
    return reportText(
        [&](std::string& out) { ps::writeFields(out, options.words(), data, reportForm::csv); });
}

namespace ps {

void writeHeading(std::string& out, std::string_view playerText, const psReportWords& words,
                  std::string_view teamName) {
    // The blank line is written even when all three heading lines are turned off.
    endLine(out);
    if (words[psWord::teamName] != 0) {
        writeCentred(out, teamName);
        endLine(out);
    }
    if (words[psWord::title] != 0) {
        writeCentred(out, gamesTitle("Player Season Report:", words[psWord::games]));
        endLine(out);
    }
    if (words[psWord::playerName] != 0) {
        const std::string line = "Player name:  " + std::string(playerText);
        writeCentred(out, line);
        endLine(out);
    }
}

void writeFields(std::string& out, const psReportWords& words, const psReportData& data,
                 reportForm form) {
    // lineNames is indexed by lineKind, so its order must follow that enum.
    reportTable table(columns, words, labelWidth, groupingRule::skipUnselected, form, lineNames);
    table.withGameCells(gameCells::dateResult);
    const bool withTotals = words[psWord::totals] != 0;
    const bool withAverages = words[psWord::averages] != 0;
    const auto rows = static_cast<std::uint32_t>(data.rows.size());
    // Starts from zeros, since each row's counters are added to it; without rows the totals stay
    // zero.
    playerStats season{};
    for (const playerGameStats& row : data.rows)
        addCounters(season, row.getPlStats());
    // Rated from the summed counters, not as a mean of the game ratings. The totals and averages
    // lines share this value.
    const std::int16_t seasonRating = calculateRating(season, data.weights);
    // Per-quarter figures of the season lines go by all quarters played: games of 4 and 3 quarters
    // give 7 here.
    const std::uint16_t seasonQuarters = season[playerStat::quartersPlayed];

    // Every group repeats the whole table, from heading to closing rule, with its own columns; the
    // season sums above serve them all.
    for (const columnGroup& group : table.groups()) {
        table.endLines(out, 1);
        table.writeHeaderBlock(out, group);
        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            const playerStats& stats = data.rows[i].getPlStats();
            // The line's game facts are a pointer into data.games, or null when there are fewer
            // facts than rows, so data must outlive the call.
            table.writeLine(out, group,
                            {.label = data.rows[i].opponent(),
                             .kind = gameLine,
                             .counters = stats,
                             .rating = calculateRating(stats, data.weights),
                             .perQuarter = stats[playerStat::quartersPlayed],
                             .game = i < data.games.size() ? &data.games[i] : nullptr});
        }
        // Sets the season lines apart from the games, so it is left out when neither is chosen.
        if (withTotals || withAverages) table.writeRule(out, group, '-');
        if (withTotals) {
            // averagesChosen tells the table that ratios belong on the averages line, which makes
            // the blankWithAverages cells of this one empty.
            table.writeLine(out, group,
                            {.label = "         Totals: ",
                             .kind = totalsLine,
                             .counters = season,
                             .rating = seasonRating,
                             .perQuarter = seasonQuarters,
                             .averagesChosen = withAverages});
        }
        // Without rows there is no number of games to average over, so the line is left out.
        if (withAverages && rows > 0) {
            // Passes the season sums, not ready averages, with the number of rows to average over:
            // 30 points in 3 games go in as 30 and 3.
            table.writeLine(out, group,
                            {.label = "       Averages: ",
                             .kind = averagesLine,
                             .counters = season,
                             .rating = seasonRating,
                             .perQuarter = seasonQuarters,
                             .averages = true,
                             .averageOver = rows});
        }
        table.writeRule(out, group, '=');
    }
}

void writePSAbbrKey(std::string& out) {
    writeAbbreviationKey(out, abbreviationKey);
}

}  // namespace ps

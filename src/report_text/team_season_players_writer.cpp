/*
 * Gathers a team's figures over a list of games, player by player, and writes them as a text
 * report, CSV or cells. gatherTSPData comes first and does the reading; the writers work from its
 * result and the option words alone. All three forms go through writeTSPFld, which repeats the
 * player and total lines for each column group, while the text form adds the season heading and,
 * if chosen, the key. The team's sums are not gathered but added up from the player records during
 * writing, so they cover just the listed players.
 */
#include "report_text/team_season_players_writer.h"

#include <array>
#include <string_view>

#include "data/rating.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// The roster entry named `fullName`, or null. `next` is where it is looked for first and becomes
// the place after the one found: the names come in roster order, so each is found at once.
const playerName* rosterEntry(const playerList& roster, std::string_view fullName,
                              std::size_t& next) {
    // The size test comes first because `next` may stand one past the last entry. With names at
    // places 0, 1 and 4, the third finds place 2 holding someone else, is searched for instead,
    // and leaves `next` at 5.
    const playerName* entry = next < roster.size() && roster[next].compareS(fullName) == 0
                                  ? &roster[next]
                                  : roster.findByFullName(fullName);
    // A name that isn't found leaves `next` alone, so the following name still gets its quick
    // match. The subtraction needs the roster's entries to lie next to each other in memory.
    if (entry != nullptr) next = static_cast<std::size_t>(entry - &roster[0]) + 1;
    return entry;
}

// The names of the kinds of table line in the CSV form.
constexpr std::array<std::string_view, 5> lineNames = {"player", "team totals", "team averages",
                                                       "opponent totals", "opponent averages"};

// The team labels below are padded to exactly these 17 characters, so a change here means changing
// them too.
constexpr std::uint16_t labelWidth = 17;

using enum columnFigure;
using enum cellRule;
using rules = std::array<cellRule, maxLineKinds>;
// Cell rules per line: player row, Team Totals, Team Averages, Opponent Totals, Opponent
// Averages. A per-game or ratio figure is left out of a totals line when its averages line
// is chosen; a count is left out of an averages line when its per-game column is selected.
constexpr rules all = {show, show, show, show, show};
// For figures given for the team only: both opponent lines stay blank.
constexpr rules ours = {show, show, show, blank, blank};
constexpr rules ratio = {show, blankWithAverages, show, blankWithAverages, show};
constexpr rules ourRatio = {show, blankWithAverages, show, blank, blank};
constexpr rules sum = {show, show, blank, show, blank};
// This rule and ourPerGameFollows depend on the column order: the per-game column must stand
// directly after its count in `columns`, as assistsPerGame does after assists.
constexpr rules perGameFollows = {show, show, blankWithNext, show, blankWithNext};
constexpr rules ourPerGameFollows = {show, show, blankWithNext, blank, blank};

// Each entry holds its option word, two header lines, width, figure, counter and line rules. Both
// header strings are exactly as wide as the column, 5 or 6 characters, or the headings would drift
// from the figures. The array size must follow the entries: too many won't compile, but too few
// would leave empty columns at the end without an error.
constexpr std::array<reportColumn, 33> columns = {{
    {tspWord::gamesPlayed, "     ", "Games", 5, games, tally::quarters, sum},
    {tspWord::quarters,
     "     ",
     " Qtrs",
     5,
     count,
     tally::quarters,
     {show, blank, blank, blank, blank}},
    {tspWord::totalPoints, "  Tot", "  Pts", 5, count, tally::points, sum},
    {tspWord::pointsPerQuarter, " Pts/", "  Qtr", 5, perQuarter, tally::points, ratio},
    {tspWord::pointsPerGame, " Pts/", " Game", 5, perGame, tally::points, ratio},
    {tspWord::threePtAtt, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {tspWord::threePtMade, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {tspWord::threePtPct, "   3pt", "    % ", 6, percent, tally::threeMade, ratio},
    {tspWord::twoPtAtt, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {tspWord::twoPtMade, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {tspWord::twoPtPct, "   2pt", "    % ", 6, percent, tally::twoMade, ratio},
    {tspWord::fieldGoalAtt, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {tspWord::fieldGoalMade, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {tspWord::fieldGoalPct, "   2&3", "    % ", 6, percent, tally::fieldMade, ratio},
    {tspWord::freeThrowAtt, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {tspWord::freeThrowMade, "   FT", "   Md", 5, count, tally::freeMade, all},
    {tspWord::freeThrowPct, "    FT", "    % ", 6, percent, tally::freeMade, ratio},
    {tspWord::assists, "     ", "  Ast", 5, count, tally::assists, ourPerGameFollows},
    {tspWord::assistsPerGame, " Ast/", " Game", 5, perGame, tally::assists, ourRatio},
    {tspWord::offRebounds, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {tspWord::defRebounds, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {tspWord::totalRebounds, "  Tot", "  Reb", 5, count, tally::rebounds, perGameFollows},
    {tspWord::reboundsPerGame, " Reb/", " Game", 5, perGame, tally::rebounds, ratio},
    {tspWord::fouls, "     ", " Foul", 5, count, tally::fouls, all},
    {tspWord::steals, "     ", "  Stl", 5, count, tally::steals, ourPerGameFollows},
    {tspWord::stealsPerGame, " Stl/", " Game", 5, perGame, tally::steals, ourRatio},
    {tspWord::turnovers, "  Trn", "  ovr", 5, count, tally::turnovers, perGameFollows},
    {tspWord::turnoversPerGame, "  TO/", " Game", 5, perGame, tally::turnovers, ratio},
    {tspWord::blockedShots, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {tspWord::chargesTaken, "  Chg", "  Tkn", 5, count, tally::chargesTaken, ours},
    {tspWord::pointsAgainst, "  Pts", "  Agn", 5, count, tally::pointsAgainst, ourPerGameFollows},
    {tspWord::pointsAgainstPerGame, "  PA/", " Game", 5, perGame, tally::pointsAgainst, ourRatio},
    {tspWord::rating, "      ", "  Rtng", 6, rating, tally::points, ours},
}};

// The entries run alphabetically down the left half and on down the right, so adding one shifts
// those after it. The key is written whole, whichever columns are selected.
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

// With no players listed, this decides whether a group has anything to show under its header; it
// also decides whether the group gets its closing rule.
bool anyTotalsLine(const tspReportWords& words) {
    return words[tspWord::teamTotals] != 0 || words[tspWord::teamAverages] != 0 ||
           words[tspWord::opponentTotals] != 0 || words[tspWord::opponentAverages] != 0;
}

}  // namespace

tspReportData gatherTSPData(const teamFile& team, gameFileMgr& games, const schedList& gameList,
                            const std::vector<std::string>& playerNames,
                            const ratingRecord& weights) {
    gameFileMgr::readBatch batch(games);  // each game file read once
    tspReportData data;
    data.heading.teamName = team.teamName();
    // This call takes no game list, so the heading covers the season while the figures below
    // follow `gameList`.
    games.getScrRec(data.heading.scoreTotals, data.heading.wonLost);
    data.players.reserve(playerNames.size());
    std::size_t next = 0;
    for (const std::string& name : playerNames) {
        // A name without a roster entry is skipped, so `players` can be shorter than
        // `playerNames`.
        if (const playerName* player = rosterEntry(team.roster(), name, next))
            data.players.emplace_back(*player);
    }
    // The records must be in place by now, since this call fills the ones it is handed.
    games.getSnPlStats(gameList, data.players);
    // The two game counts are kept apart because each divides its own averages: this one the
    // team's, opponentGames the opponents'.
    data.listedGames = static_cast<std::uint16_t>(games.getNGames(gameList));
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameList, data.opponentTotals));
    data.weights = weights;
    return data;
}

void writeTSReport(std::string& out, const TSReport& options, const tspReportData& data) {
    const tspReportWords& words = options.words();
    tsp::writeTSHd(out, words, data.heading);
    tsp::writeTSPFld(out, words, data);
    // The key comes last because the final group's closing rule is left without a line end, which
    // the key supplies.
    if (words[tspWord::key] != 0) tsp::writeTSPRAbbrev(out);
}

std::string tspReportText(const TSReport& options, const tspReportData& data) {
    return reportText([&](std::string& out) { writeTSReport(out, options, data); });
}

std::string tspReportCsv(const TSReport& options, const tspReportData& data) {
    // Only the table is written here; the heading and the key have no place among CSV rows.
    return reportText(
        [&](std::string& out) { tsp::writeTSPFld(out, options.words(), data, reportForm::csv); });
}

tableCells tspReportCells(const TSReport& options, const tspReportData& data) {
    tableCells cells;
    // writeTSPFld needs a string to write to, but the result wanted here is what it collects in
    // `cells`.
    std::string unused;
    tsp::writeTSPFld(unused, options.words(), data, reportForm::csv, &cells);
    return cells;
}

namespace tsp {

void writeTSHd(std::string& out, const tspReportWords& words, const seasonHeading& heading) {
    writeSeasonHeading(out, words, tspWord::teamName, heading);
}

void writeTSPFld(std::string& out, const tspReportWords& words, const tspReportData& data,
                 reportForm form, tableCells* cells) {
    // The table sorts the selected columns into groups; CSV and cells use lineNames to tell the
    // kinds of line apart.
    const reportTable table(columns, words, labelWidth, groupingRule::skipUnselected, form,
                            lineNames, cells);
    const bool withPlayers = !data.players.empty();
    // The sums must start at zero, as addCounters adds each player to what is already there.
    playerStats teamSums{};
    for (const seasonRecord& player : data.players)
        addCounters(teamSums, player.getStatRec());
    // The team's rating is worked out from the summed counters; it is not an average of the
    // players' ratings.
    const gameSums team{teamSums, calculateRating(teamSums, data.weights), data.listedGames};

    for (const columnGroup& group : table.groups()) {
        // These line ends come before the group, not after it, because whatever was written last
        // has left its line open.
        table.endLines(out, 2);
        if (withPlayers || anyTotalsLine(words)) table.writeHeaderBlock(out, group);
        for (const seasonRecord& player : data.players) {
            const playerStats& stats = player.getStatRec();
            // A player's averages divide by his own games, the team's by the listed games. With
            // five games listed, a player with 60 points in four of them averages 15, while his
            // points enter the team average divided by five.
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
        if (words[tspWord::teamTotals] != 0) {
            // The last argument says whether an averages line follows. If it does, points per
            // game, for one, is left to that line; if not, the totals line shows it itself.
            table.writeLine(out, group,
                            totalsOf("    Team Totals  ", seasonLine::teamTotals, team,
                                     words[tspWord::teamAverages] != 0));
        }
        writeTSPlTotals(out, words, data, teamSums, table, group);
    }
}

void writeTSPlTotals(std::string& out, const tspReportWords& words, const tspReportData& data,
                     const playerStats& teamSums, const reportTable& table,
                     const columnGroup& group) {
    if (words[tspWord::teamAverages] != 0) {
        // Built from the same sums and game count as in writeTSPFld, so that the totals and
        // averages lines agree.
        const gameSums team{teamSums, calculateRating(teamSums, data.weights), data.listedGames};
        table.writeLine(out, group,
                        averagesOf("    Team Averages", seasonLine::teamAverages, team));
    }
    // The opponent lines must come before the closing rule, which ends the group.
    writeTSPOpntTot(out, words, data, table, group);
    // The next group's two line ends, or the key's, close this rule.
    if (anyTotalsLine(words)) table.writeRule(out, group, '=', false);
}

void writeTSPOpntTot(std::string& out, const tspReportWords& words, const tspReportData& data,
                     const reportTable& table, const columnGroup& group) {
    // The two opponent lines are chosen independently, and their averages rest on opponentGames
    // instead of listedGames.
    writeOpponentSums(out, table, group, data.opponentTotals, data.opponentGames,
                      words[tspWord::opponentTotals] != 0, words[tspWord::opponentAverages] != 0);
}

void writeTSPRAbbrev(std::string& out) {
    writeAbbreviationKey(out, abbreviationKey);
}

}  // namespace tsp

/*
 * Gathers one game's figures together with the season sums and writes them as a heading and a
 * table, or as the table alone in CSV. gatherTGData fills a tgReportData, and the writers then
 * work from that and the option words without going back to the game files. The table is too wide
 * for a page, so writeFields repeats its rows once per column group. Each heading part checks its
 * own option words and closes with an empty line, so a part that is switched off leaves no gap.
 */
#include "report_text/team_game_writer.h"

#include <array>
#include <string_view>

#include "data/rating.h"
#include "report_text/heading_writer.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// The kinds of table line, indexing the columns' cell rules.
enum lineKind : std::size_t { playerLine, teamLine, opponentLine };

// The names of the kinds of table line in the CSV form.
constexpr std::array<std::string_view, 3> lineNames = {"player", "team", "opponent"};

// The 26 columns take 21 x 5 + 5 x 6 = 135 characters, 151 with this label, which is why an 80
// character page needs several column groups.
constexpr std::uint16_t labelWidth = 16;

using enum columnFigure;
using enum cellRule;
// The entries stand in the order of lineKind: player, team, opponent. Reordering that enum means
// reordering these and lineNames too.
constexpr std::array<cellRule, maxLineKinds> all = {show, show, show};
// For figures that the opponent line leaves blank, such as quarters, assists and the rating.
constexpr std::array<cellRule, maxLineKinds> ours = {show, show, blank};

// Each entry holds the option word that selects the column, its two header lines, its width, the
// figure with its tally, and the rule per line kind. Both header texts are exactly as long as the
// width (5 or 6), which keeps headers above their figures. A percent column names the tally of
// shots made. The array size must follow the number of entries: too small does not compile, too
// large leaves an empty column at the end.
constexpr std::array<reportColumn, 26> columns = {{
    {tgWord::quarters, "     ", "  Qtr", 5, count, tally::quarters, ours},
    {tgWord::totalPoints, "  Tot", "  Pts", 5, count, tally::points, all},
    {tgWord::pointsPerQuarter, " Pts/", "  Qtr", 5, perQuarter, tally::points, all},
    {tgWord::threePtAtt, "  3pt", "  Att", 5, count, tally::threeAtt, all},
    {tgWord::threePtMade, "  3pt", "   Md", 5, count, tally::threeMade, all},
    {tgWord::threePtPct, "   3pt", "    % ", 6, percent, tally::threeMade, all},
    {tgWord::twoPtAtt, "  2pt", "  Att", 5, count, tally::twoAtt, all},
    {tgWord::twoPtMade, "  2pt", "   Md", 5, count, tally::twoMade, all},
    {tgWord::twoPtPct, "   2pt", "    % ", 6, percent, tally::twoMade, all},
    {tgWord::fieldGoalAtt, "  2&3", "  Att", 5, count, tally::fieldAtt, all},
    {tgWord::fieldGoalMade, "  2&3", "   Md", 5, count, tally::fieldMade, all},
    {tgWord::fieldGoalPct, "   2&3", "    % ", 6, percent, tally::fieldMade, all},
    {tgWord::freeThrowAtt, "   FT", "  Att", 5, count, tally::freeAtt, all},
    {tgWord::freeThrowMade, "   FT", "   Md", 5, count, tally::freeMade, all},
    {tgWord::freeThrowPct, "    FT", "    % ", 6, percent, tally::freeMade, all},
    {tgWord::assists, "     ", "  Ast", 5, count, tally::assists, ours},
    {tgWord::offRebounds, "  Off", "  Reb", 5, count, tally::offRebounds, all},
    {tgWord::defRebounds, "  Def", "  Reb", 5, count, tally::defRebounds, all},
    {tgWord::totalRebounds, "  Tot", "  Reb", 5, count, tally::rebounds, all},
    {tgWord::fouls, "     ", " Foul", 5, count, tally::fouls, all},
    {tgWord::steals, "     ", "  Stl", 5, count, tally::steals, ours},
    {tgWord::turnovers, "  Trn", "  ovr", 5, count, tally::turnovers, all},
    {tgWord::blockedShots, "  Blk", "  Sht", 5, count, tally::blockedShots, all},
    {tgWord::chargesTaken, "  Chg", "  Tkn", 5, count, tally::chargesTaken, ours},
    {tgWord::pointsAgainst, "  Pts", "  Agn", 5, count, tally::pointsAgainst, ours},
    {tgWord::rating, "      ", "  Rtng", 6, rating, tally::points, ours},
}};

// Fixed text, written whole whichever columns are selected. A new column with a new abbreviation
// needs its entry here by hand, and a size larger than the list would add empty lines to the key.
constexpr std::array<std::string_view, 13> abbreviationKey = {
    "   1st H:    First half                  Chg Tkn:  Charges Taken",
    "   2nd H:    Second half                 Def Reb:  Defensive rebounds",
    "   2pt Att:  2 point shot attempts       Foul:     Personal fouls",
    "   2pt Md:   2 point shots made          FT Att:   Free throw attempts",
    "   2pt %:    2 point shooting percent    FT Md:    Free throws made",
    "   2&3 Att:  2 and 3 point shot attempts FT %:     Free throw shooting percent",
    "   2&3 Md:   2 and 3 point shots made    Off Reb:  Offensive rebounds",
    "   2&3 %:    2 and 3 point shooting %    OT:       Overtime",
    "   3pt Att:  3 point shot attempts       Rtng:     Rating",
    "   3pt Md:   3 point shots made          Stl:      Steals",
    "   3pt %:    3 point shooting percent    Tot Reb:  Total rebounds",
    "   Ast:      Assists                     Trn ovr:  Turnovers",
    "   Blk Sht:  Blocked Shots",
};

// Centres "team -- opponent"; the 4 is the length of " -- ". Names of 10 and 8 characters give (80
// - 22) / 2 = 29 blanks. Names too long for the page make the indent negative, which writeIndented
// treats as no blanks.
void writeTeamNames(std::string& out, const gameReportWords& words, const tgReportData& data) {
    const std::string_view opponent = data.game.opponent();
    const bool withScore = words[tgWord::finalScore] != 0;
    int indent =
        (reportPageWidth - static_cast<int>(data.teamName.size() + opponent.size() + 4)) / 2;
    std::string line = data.teamName;
    if (withScore) {
        // Two scores of two digits, each with its blank, lengthen the line by 6, so it starts 3
        // earlier: 26 instead of 29 in the example above. The shift is fixed, so a three digit
        // score only extends the line to the right.
        indent -= 3;
        line += ' ' + std::to_string(data.scores[scoreStat::teamFinal]);
    }
    line += " -- ";
    line += opponent;
    if (withScore) line += ' ' + std::to_string(data.scores[scoreStat::opntFinal]);
    writeIndented(out, indent, line);
    endLine(out);
}

// The indents are constants for each wording and are not worked out from the text. A changed
// wording therefore needs its indent looked at again; "Played at Home", for one, has 14 characters
// and starts at (80 - 14) / 2 = 33.
void writeGameKind(std::string& out, const gameReportWords& words, const scheduleItem& game) {
    const bool type = words[tgWord::gameType] != 0;
    const bool location = words[tgWord::location] != 0;
    const std::string typeName(gameTypeName(game.gameType()));
    if (type && location) {
        const int indent = game.gameType() == gtNonconference ? 23 : 25;
        writeIndented(out, indent,
                      typeName + " Game played" + (game.home() ? " at Home" : " Away"));
    } else if (type) {
        writeIndented(out, 32, typeName + " Game");
    } else if (location) {
        if (game.home()) {
            writeIndented(out, 33, "Played at Home");
        } else {
            writeIndented(out, 31, "Played Away");
        }
    }
    // The empty line belongs to the block, so it is written only when one of the lines above was.
    if (type || location) endLine(out);
}

void writeRecords(std::string& out, const gameReportWords& words, const tgReportData& data) {
    // Without this return the "Record:" header would stand above no lines.
    if (words[tgWord::teamRecord] == 0 && words[tgWord::opponentRecord] == 0) return;
    // The W is the 48th character of this line and the L the 51st, matching the widths passed
    // below: 45 + 3 = 48 and 48 + 3 = 51. Change the indent and those widths together.
    writeIndented(out, 38, "Record:  W  L");
    if (words[tgWord::teamRecord] != 0) {
        writeRecordLine(out, data.teamName, 45, data.wonLost[wonLostStat::allWon], 3,
                        data.wonLost[wonLostStat::allLost], 3);
    }
    if (words[tgWord::opponentRecord] != 0) {
        const opntStats& opponent = data.opponent.getOpntRecord();
        writeRecordLine(out, data.game.opponent(), 45, opponent[opntStat::gamesWon], 3,
                        opponent[opntStat::gamesLost], 3);
    }
    endLine(out);
}

// Each side's game line is followed by its season line, team first and opponent second, so the two
// can be compared directly. The game lines read this game's scores and the season lines the sums
// over all games; the scoreSide argument picks the half of the record.
void writeScores(std::string& out, const gameReportWords& words, const tgReportData& data) {
    const bool game = words[tgWord::quarterScores] != 0;
    const bool season = words[tgWord::seasonScores] != 0;
    if (!game && !season) return;
    writeScoreHeader(out);
    if (game) writeScoreLine(out, data.teamName, data.scores, scoreSide::team);
    if (season) writeScoreLine(out, "(Season)", data.seasonScores, scoreSide::team);
    if (game) writeScoreLine(out, data.game.opponent(), data.scores, scoreSide::opponent);
    if (season) writeScoreLine(out, "(Opponents Season)", data.seasonScores, scoreSide::opponent);
    endLine(out);
}

}  // namespace

tgReportData gatherTGData(const teamFile& team, const gameFile& game, gameFileMgr& games,
                          const playerRecordList& players, const ratingRecord& weights) {
    // A named object, so that the batch lasts until the function returns and covers getScrRec
    // below.
    gameFileMgr::readBatch batch(games);  // each game file read once
    tgReportData data;
    data.teamName = team.teamName();
    data.game = game.schedItem();
    data.scores = game.getScores();
    data.opponent = game.opntRec();
    // Fills both records through its arguments: the season's score sums and the won/lost record.
    games.getScrRec(data.seasonScores, data.wonLost);
    data.players = players;
    data.weights = weights;
    return data;
}

void writeTGReport(std::string& out, const gameReport& options, const tgReportData& data) {
    const gameReportWords& words = options.words();
    tg::writeTGHd(out, words, data);
    tg::writeFields(out, words, data);
}

std::string tgReportText(const gameReport& options, const tgReportData& data) {
    return reportText([&](std::string& out) { writeTGReport(out, options, data); });
}

// Leaves out writeTGHd, so the CSV holds nothing but the table.
std::string tgReportCsv(const gameReport& options, const tgReportData& data) {
    return reportText(
        [&](std::string& out) { tg::writeFields(out, options.words(), data, reportForm::csv); });
}

namespace tg {

// The first line end is written even when every heading word is off.
void writeTGHd(std::string& out, const gameReportWords& words, const tgReportData& data) {
    endLine(out);
    if (words[tgWord::teamNames] != 0) writeTeamNames(out, words, data);
    if (words[tgWord::date] != 0) {
        writeCentred(out, data.game.getLDateStr());
        endLine(out);
    }
    writeGameKind(out, words, data.game);
    writeRecords(out, words, data);
    writeScores(out, words, data);
}

// Works out the total lines once, then writes every row again for each column group, because a
// group holds only some of the columns.
void writeFields(std::string& out, const gameReportWords& words, const tgReportData& data,
                 reportForm form) {
    reportTable table(columns, words, labelWidth, groupingRule::unselectedTakesRoom, form,
                      lineNames);
    // Every CSV row names the game, so that the rows of several games can share a sheet.
    table.withGameCells(gameCells::dateOpponentResult);
    // Must outlive the loop below, since each table line holds a pointer to it.
    const gameFacts game = factsOf(data.game, data.scores);
    // totalsOf is not given the game, so the pointer is attached here to a copy of the line; the
    // player lines set it themselves.
    const auto ofTheGame = [&game](tableLine line) {
        line.game = &game;
        return line;
    };
    const bool withTeam = words[tgWord::teamLine] != 0;
    const bool withOpponent = words[tgWord::opponentLine] != 0;
    const bool withPlayers = !data.players.empty();
    // Starts from zeros because addCounters adds to it. The team line is thus the sum of the
    // players listed in the report and not a stored team total: leaving a player out of the list
    // lowers it.
    playerStats team{};
    for (const playerRecord& player : data.players)
        addCounters(team, player.getStatRecord());
    // The team and opponent lines are the sums of this one game.
    const gameSums teamSums{team, calculateRating(team, data.weights), 1};
    const playerStats opponent = asPlayerCounters(data.opponent.getOpntRecord());
    // No rating is worked out for the opponent; the rating column uses `ours`, which blanks that
    // cell.
    const gameSums opponentSums{.counters = opponent, .games = 1};

    for (const columnGroup& group : table.groups()) {
        table.endLines(out, 1);
        // With no players and neither total line selected there is nothing to head, so the header
        // is left out.
        if (withPlayers || withTeam || withOpponent) table.writeHeaderBlock(out, group);
        for (const playerRecord& player : data.players) {
            const playerStats& stats = player.getStatRecord();
            table.writeLine(out, group,
                            {.label = player.name().fullName(),
                             .kind = playerLine,
                             .counters = stats,
                             .rating = calculateRating(stats, data.weights),
                             .perQuarter = stats[playerStat::quartersPlayed],
                             .game = &game});
        }
        // Closes the player rows even if no total line follows; the '=' rule below needs at least
        // one total line.
        if (withPlayers) table.writeRule(out, group, '-');
        if (withTeam) {
            table.writeLine(out, group,
                            ofTheGame(totalsOf(data.teamName, teamLine, teamSums, false)));
        }
        if (withOpponent) {
            table.writeLine(
                out, group,
                ofTheGame(totalsOf(data.game.opponent(), opponentLine, opponentSums, false)));
        }
        if (withTeam || withOpponent) table.writeRule(out, group, '=');
    }
    // The key explains the printed abbreviations and would break the rows of a CSV table, so only
    // the text form gets it.
    if (form == reportForm::text && words[tgWord::key] != 0)
        writeAbbreviationKey(out, abbreviationKey);
}

}  // namespace tg

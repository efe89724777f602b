/*
 * Builds the advanced figures table as rows and renders them as a fixed-width page or as CSV. Both
 * forms take their rows from advancedRows and their digits from figureText with the same decimals,
 * so they agree on each number. The players' counters are summed while their rows are made; that
 * sum becomes the team's row, and the opponent's row closes the list. The page relies on those two
 * rows being last.
 */
#include "report_text/advanced_writer.h"

#include <array>

#include "report_text/csv_writer.h"
#include "report_text/heading_writer.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// Name, games and points take 30 of the 80 columns, which leaves 50 for the figures: six of 7 and
// one of 8.
constexpr std::size_t nameWidth = 20;
constexpr std::size_t gamesWidth = 4;
constexpr std::size_t pointsWidth = 6;
// eFG% to FT/FGA: the line is 80 characters wide.
constexpr std::array<std::size_t, advancedFigureCount> figureWidths = {7, 7, 7, 7, 7, 7, 8};

constexpr std::array<std::string_view, 10> key = {
    "   G:       Games played (team and opponent: games listed)",
    "   eFG%:    Effective field goal % = 100 (FGM + 0.5 3PM) / FGA",
    "   TS%:     True shooting % = 100 PTS / (2 (FGA + 0.44 FTA))",
    "   AST/TO:  Assists per turnover = AST / TOV",
    "   GmSc:    Game Score per game = PTS + 0.4 FGM - 0.7 FGA - 0.4 (FTA - FTM) + 0.7 ORB",
    "            + 0.3 DRB + STL + 0.7 AST + 0.7 BLK - 0.4 PF - TOV, over G",
    "   TOV%:    Turnover % = 100 TOV / (FGA + 0.44 FTA + TOV)",
    "   ORB%:    Offensive rebound % = 100 ORB / (ORB + the other side's DRB)",
    "   FT/FGA:  Free throws made per field goal attempt = FTM / FGA",
    "   -:       Nothing to divide by",
};

void writeRule(std::string& out, char c) {
    writeChar(out, reportPageWidth, c);
    endLine(out);
}

void writeHeader(std::string& out) {
    textAppender line(out);
    line.label("Name", nameWidth);
    line.right("G", gamesWidth);
    line.right("PTS", pointsWidth);
    for (std::size_t i = 0; i < advancedFigureCount; ++i)
        line.right(advancedFigureNames[i], figureWidths[i]);
    line.endLine();
}

void writeRow(std::string& out, const advancedRow& row) {
    textAppender line(out);
    line.label(row.name, nameWidth);
    line.number(row.games, gamesWidth);
    line.number(row.points, pointsWidth);
    for (std::size_t i = 0; i < advancedFigureCount; ++i) {
        // Two kinds of gap look different here: a figure that does not apply to the line is none
        // and leaves blanks, while one with a zero denominator prints "-".
        const std::optional<exactRatio>& figure = row.figures[i];
        if (figure) {
            line.right(figureText(*figure, advancedFigureDecimals[i], "-"), figureWidths[i]);
        } else {
            line.blanks(figureWidths[i]);
        }
    }
    line.endLine();
}

}  // namespace

std::vector<advancedRow> advancedRows(const tspReportData& data) {
    std::vector<advancedRow> rows;
    // Must start at zero, since the loop adds each player's counters to it.
    playerStats team{};
    for (const seasonRecord& player : data.players) {
        const playerStats& counts = player.getStatRec();
        addCounters(team, counts);
        rows.push_back({"player", player.name(), player.games(), playerPoints(counts),
                        playerFigures(counts, player.games())});
    }
    // The opponent's totals are brought into the players' counter layout so that the same figure
    // functions serve both sides. This comes before the team's row because the team's ORB% needs
    // the opponent's defensive rebounds.
    const playerStats opponent = asPlayerCounters(data.opponentTotals);
    rows.push_back({"team", data.heading.teamName, data.listedGames, playerPoints(team),
                    sideFigures(team, opponent)});
    // The sides are swapped here, so this row's ORB% is measured against the team's defensive
    // rebounds.
    rows.push_back({"opponent", "Opponent", data.opponentGames, playerPoints(opponent),
                    sideFigures(opponent, team)});
    return rows;
}

std::vector<std::string_view> advancedColumnNames() {
    std::vector<std::string_view> names = {"Line", "Name", "G", "PTS"};
    names.insert(names.end(), advancedFigureNames.begin(), advancedFigureNames.end());
    return names;
}

std::string advReportText(const tspReportData& data, std::uint16_t gameWord) {
    std::string out;
    endLine(out);
    writeCentred(out, data.heading.teamName);
    endLine(out);
    writeCentred(out, gamesTitle("Advanced Figures:", gameWord));
    endLine(out);
    writeRule(out, '=');
    writeHeader(out);
    writeRule(out, '-');
    const std::vector<advancedRow> rows = advancedRows(data);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The team's row is second from the end: with 12 players there are 14 rows and the rule
        // goes before index 12. Without players the rule under the header already stands there,
        // and a second one would double it.
        if (i + 2 == rows.size() && !data.players.empty()) writeRule(out, '-');
        writeRow(out, rows[i]);
    }
    writeRule(out, '=');
    writeAbbreviationKey(out, key);
    return out;
}

std::string advReportCsv(const tspReportData& data) {
    std::string out;
    {
        csvWriter csv(out);
        for (const std::string_view name : advancedColumnNames())
            csv.field(name);
        csv.endRow();
        for (const advancedRow& row : advancedRows(data)) {
            csv.field(row.line);
            // Blanks come off first so that the formula guard in field() looks at the first
            // visible character.
            csv.field(trimBlanks(row.name));
            csv.field(row.games);
            csv.field(row.points);
            for (std::size_t i = 0; i < advancedFigureCount; ++i) {
                const std::optional<exactRatio>& figure = row.figures[i];
                // Written through number(), because field() would put an apostrophe before a
                // negative score such as "-0.4". Both kinds of gap become an empty cell.
                csv.number(figure ? figureText(*figure, advancedFigureDecimals[i], "") : "");
            }
            csv.endRow();
        }
    }  // the text is whole once its writer has ended
    return out;
}

// Report tables: columns, column groups of at most 80 characters, header blocks and lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "report_text/game_facts.h"
#include "report_text/report_format.h"

class csvWriter;

// A value taken from a line's 16 counters: one counter or a sum of counters, wrapping in
// 16 bits.
enum class tally : std::uint8_t {
    quarters,
    points,
    threeAtt,
    threeMade,
    twoAtt,
    twoMade,
    fieldAtt,   // two- and three-point attempts
    fieldMade,  // two- and three-pointers made
    freeAtt,
    freeMade,
    assists,
    offRebounds,
    defRebounds,
    rebounds,  // offensive and defensive
    fouls,
    steals,
    turnovers,
    blockedShots,
    chargesTaken,
    pointsAgainst,
};

std::uint16_t tallyOf(tally what, const playerStats& counters);

// What a column prints of its tally.
enum class columnFigure : std::uint8_t {
    count,       // the tally; on an averages line the tally / the line's average divisor
    games,       // the line's games count
    perGame,     // the tally / the line's games divisor
    perQuarter,  // the tally / the line's quarters divisor
    percent,     // the tally (made) / its attempts x 100
    rating,      // the line's rating; on an averages line the rating / the average divisor
};

// When a selected column leaves its cell blank on a kind of line.
enum class cellRule : std::uint8_t {
    show,
    blank,
    blankWithAverages,  // blank when the line's own averages line is chosen as well
    blankWithNext,      // blank when the next column of the table is selected
};

// The kinds of line a report table can hold; each column has a cell rule for each kind.
inline constexpr std::size_t maxLineKinds = 5;

// One column of a report table. Its number is its option word.
struct reportColumn {
    std::uint16_t number;
    std::string_view header1;
    std::string_view header2;
    std::uint16_t width;
    columnFigure figure;
    tally counted;
    std::array<cellRule, maxLineKinds> rules;
};

// How unselected columns take part in cutting the table into column groups.
enum class groupingRule : std::uint8_t {
    // Unselected columns are skipped; a selected column joins while it fits.
    skipUnselected,
    // Every column, selected or not, is passed only while it would fit; unselected ones add
    // no width, so an unselected wide column can end a group. (With the Team Game report's
    // widths this gives the same groups as skipping, for every selection.)
    unselectedTakesRoom,
};

// A column group: the columns [first, end) of the table and the width of its lines.
struct columnGroup {
    std::size_t first;
    std::size_t end;
    std::uint16_t width;
};

// What the figures of one table line are taken from.
struct tableLine {
    std::string_view label;
    std::size_t kind;  // index into each column's rules
    const playerStats& counters;
    std::int16_t rating = 0;
    std::uint16_t games = 0;       // printed by the games column
    std::uint32_t perGame = 0;     // divisor of the per-game figures
    std::uint32_t perQuarter = 0;  // divisor of the per-quarter figures
    bool averages = false;         // counts and the rating print divided by averageOver
    std::uint32_t averageOver = 0;
    bool averagesChosen = false;      // for cellRule::blankWithAverages
    const gameFacts* game = nullptr;  // the line's game, for the CSV form's game cells
};

// Sums of counters over a number of games, for a table's totals and averages lines.
struct gameSums {
    const playerStats& counters;
    std::int16_t rating = 0;
    std::uint16_t games = 0;
};

// The totals line of `sums`: the games column prints the games, per-game figures divide by
// them and per-quarter figures by four quarters a game.
tableLine totalsOf(std::string_view label, std::size_t kind, const gameSums& sums,
                   bool averagesChosen);
// The averages line of `sums`: the totals line with counts and the rating divided by the games.
tableLine averagesOf(std::string_view label, std::size_t kind, const gameSums& sums);

// The labels and line kinds of a totals line and its averages line.
struct sumLines {
    std::string_view totalsLabel;
    std::size_t totalsKind;
    std::string_view averagesLabel;
    std::size_t averagesKind;
};

// The kinds of line of a season table (Team Season Games and Team Season Players reports),
// indexing its columns' cell rules.
namespace seasonLine {
enum kind : std::size_t { row, teamTotals, teamAverages, opponentTotals, opponentAverages };
}

// A report table's lines as cells, for the writers of other forms (the web site): the CSV
// form's header and rows, each row its kind of line, its label and its cells (empty where the
// CSV cell is empty).
struct tableCells {
    struct row {
        std::string line;
        std::string label;
        std::vector<std::string> cells;
    };
    std::vector<std::string> header;  // the column names, without "Line" and "Name"
    std::vector<row> rows;
};

// The cells of its game that a CSV row holds after its label, empty on a line of no game.
enum class gameCells : std::uint8_t {
    none,
    dateResult,          // a table of games: "Date", "Result" (the label names the opponent)
    dateOpponentResult,  // a table of one game: "Date", "Opponent", "Result"
};

// A report's table: its columns, the option words that select them and its label width.
// In the CSV form the whole table is one column group whose header block is one header row
// ("Line", "Name" and the selected columns' names) and whose lines are rows that start with
// the name of their kind of line and their label; rules and empty lines are left out. Given
// `cells`, the CSV form's header and rows go there instead of into the text.
class reportTable {
  public:
    reportTable(std::span<const reportColumn> columns, std::span<const std::uint16_t> words,
                std::uint16_t labelWidth, groupingRule rule, reportForm form = reportForm::text,
                std::span<const std::string_view> lineNames = {}, tableCells* cells = nullptr);

    // The CSV form's game cells after the label (the text form has none).
    void withGameCells(gameCells cells) { gameCells_ = cells; }

    // The column groups in order; none when no column is selected.
    const std::vector<columnGroup>& groups() const { return groups_; }
    bool selected(std::size_t column) const;

    // A line of the group's width of `c`, ended unless `ended` is false.
    void writeRule(std::string& out, const columnGroup& group, char c, bool ended = true) const;
    // `count` line ends (text form only).
    void endLines(std::string& out, int count) const;
    // "=" rule, both header lines of the group's selected columns, "-" rule.
    void writeHeaderBlock(std::string& out, const columnGroup& group) const;
    // The label cut and padded to the label width, then the line's cell of every selected
    // column of the group; ended.
    void writeLine(std::string& out, const columnGroup& group, const tableLine& line) const;

  private:
    bool csv() const { return form_ == reportForm::csv; }
    void splitGroups(groupingRule rule);
    void writeHeaders(std::string& out, const columnGroup& group, bool second) const;
    void writeCsvHeader(std::string& out) const;
    void writeCsvLine(std::string& out, const tableLine& line) const;
    void writeGameCells(csvWriter& row, const gameFacts* game) const;
    bool blankCell(std::size_t column, const tableLine& line) const;
    void writeCell(textAppender& out, std::size_t column, const tableLine& line,
                   std::size_t width) const;

    std::span<const reportColumn> columns_;
    std::span<const std::uint16_t> words_;
    std::uint16_t labelWidth_;
    reportForm form_;
    std::span<const std::string_view> lineNames_;
    std::vector<columnGroup> groups_;
    tableCells* cells_;
    gameCells gameCells_ = gameCells::none;
    mutable bool csvHeaderWritten_ = false;
};

// A column's name for a CSV header: its two header texts without their blanks, joined by a
// blank ("3pt Att", "Rtng"), or directly at a slash ("Pts/Qtr"); the quarters played are
// "Qtrs" in every report.
std::string columnName(const reportColumn& column);

// The totals line and the averages line of `sums`, as far as chosen.
void writeSumLines(std::string& out, const reportTable& table, const columnGroup& group,
                   const sumLines& lines, const gameSums& sums, bool withTotals, bool withAverages);

// The Opponent Totals and Opponent Averages lines of a season table, as far as chosen: the
// opponent records summed over `games` games.
void writeOpponentSums(std::string& out, const reportTable& table, const columnGroup& group,
                       const opntStats& totals, std::uint16_t games, bool withTotals,
                       bool withAverages);

// Adds `from` into `into`, counter by counter, wrapping in 16 bits.
void addCounters(playerStats& into, const playerStats& from);

// The opponent record laid out as player counters (counters it lacks are 0), so that one
// column table serves the team's and the opponent's lines.
playerStats asPlayerCounters(const opntStats& opponent);

/*
 * Turns the counters of a line into the cells of a report table, as fixed-width text or as CSV.
 * The constructor cuts the columns into groups, and the write methods then take one of those
 * groups with the line to print. For a selected column, writeCell asks blankCell first, then takes
 * the tally and prints it by the column's figure. Both forms share that step, so they cannot
 * differ in a value, only in padding. Totals and averages lines come from the same sums and differ
 * in their divisors and flags.
 */
#include "report_text/report_columns.h"

#include <algorithm>
#include <string>

#include "report_text/csv_writer.h"

namespace {

// The attempts that belong to a tally of made shots.
tally attemptsOf(tally made) {
    // A tally that is not a made shot comes back as its own attempts, so a percent column must
    // count one of the four made tallies to mean anything.
    switch (made) {
        case tally::threeMade:
            return tally::threeAtt;
        case tally::twoMade:
            return tally::twoAtt;
        case tally::fieldMade:
            return tally::fieldAtt;
        case tally::freeMade:
            return tally::freeAtt;
        default:
            return made;
    }
}

// Points per quarter of a team divide by the four quarters of each game.
constexpr std::uint32_t quartersPerGame = 4;

// The operands are added as int and cut back to 16 bits by the cast, so 65535 + 2 gives 1.
std::uint16_t sum16(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::uint16_t>(a + b);
}

}  // namespace

std::uint16_t tallyOf(tally what, const playerStats& c) {
    using namespace playerStat;
    switch (what) {
        case tally::quarters:
            return c[quartersPlayed];
        case tally::points:
            return playerPoints(c);
        case tally::threeAtt:
            return c[threePtAtt];
        case tally::threeMade:
            return c[threePtMade];
        case tally::twoAtt:
            return c[twoPtAtt];
        case tally::twoMade:
            return c[twoPtMade];
        case tally::fieldAtt:
            return sum16(c[threePtAtt], c[twoPtAtt]);
        case tally::fieldMade:
            return sum16(c[threePtMade], c[twoPtMade]);
        case tally::freeAtt:
            return c[freeThrowAtt];
        case tally::freeMade:
            return c[freeThrowMade];
        case tally::assists:
            return c[playerStat::assists];
        case tally::offRebounds:
            return c[playerStat::offRebounds];
        case tally::defRebounds:
            return c[playerStat::defRebounds];
        case tally::rebounds:
            return sum16(c[playerStat::offRebounds], c[playerStat::defRebounds]);
        case tally::fouls:
            return c[playerStat::fouls];
        case tally::steals:
            return c[playerStat::steals];
        case tally::turnovers:
            return c[playerStat::turnovers];
        case tally::blockedShots:
            return c[playerStat::blockedShots];
        case tally::chargesTaken:
            return c[playerStat::chargesTaken];
        case tally::pointsAgainst:
            return c[playerStat::pointsAgainst];
    }
    // Every enumerator returns above; this serves only a value outside the enumeration.
    return 0;
}

void addCounters(playerStats& into, const playerStats& from) {
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = sum16(into[i], from[i]);
}

// The two records have their own index enumerations, so the counters are copied by name and not as
// a block. The empty braces matter: quarters, assists, steals, charges taken and points against
// are not assigned here and must read as 0.
playerStats asPlayerCounters(const opntStats& o) {
    playerStats c{};
    c[playerStat::threePtAtt] = o[opntStat::threePtAtt];
    c[playerStat::threePtMade] = o[opntStat::threePtMade];
    c[playerStat::twoPtAtt] = o[opntStat::twoPtAtt];
    c[playerStat::twoPtMade] = o[opntStat::twoPtMade];
    c[playerStat::freeThrowAtt] = o[opntStat::freeThrowAtt];
    c[playerStat::freeThrowMade] = o[opntStat::freeThrowMade];
    c[playerStat::offRebounds] = o[opntStat::offRebounds];
    c[playerStat::defRebounds] = o[opntStat::defRebounds];
    c[playerStat::fouls] = o[opntStat::fouls];
    c[playerStat::turnovers] = o[opntStat::turnovers];
    c[playerStat::blockedShots] = o[opntStat::blockedShots];
    return c;
}

// The line refers to the counters of `sums` and does not copy them, so they must outlive it. With
// 10 games perQuarter is 40, and 500 points print as 12.5 a quarter.
tableLine totalsOf(std::string_view label, std::size_t kind, const gameSums& sums,
                   bool averagesChosen) {
    return {.label = label,
            .kind = kind,
            .counters = sums.counters,
            .rating = sums.rating,
            .games = sums.games,
            .perGame = sums.games,
            .perQuarter = quartersPerGame * sums.games,
            .averagesChosen = averagesChosen};
}

// Passes false for averagesChosen so that a blankWithAverages column still shows its figure on
// this line. The perGame and perQuarter divisors stay as on the totals line, because those figures
// are already averages and must not be divided twice.
tableLine averagesOf(std::string_view label, std::size_t kind, const gameSums& sums) {
    tableLine line = totalsOf(label, kind, sums, false);
    line.averages = true;
    line.averageOver = sums.games;
    return line;
}

void writeSumLines(std::string& out, const reportTable& table, const columnGroup& group,
                   const sumLines& lines, const gameSums& sums, bool withTotals,
                   bool withAverages) {
    if (withTotals) {
        // The totals line is told whether its averages line follows, which lets blankWithAverages
        // columns stay empty here.
        table.writeLine(out, group,
                        totalsOf(lines.totalsLabel, lines.totalsKind, sums, withAverages));
    }
    if (withAverages) {
        table.writeLine(out, group, averagesOf(lines.averagesLabel, lines.averagesKind, sums));
    }
}

void writeOpponentSums(std::string& out, const reportTable& table, const columnGroup& group,
                       const opntStats& totals, std::uint16_t games, bool withTotals,
                       bool withAverages) {
    // Held in a local because the sums and both lines only refer to it while they are written. The
    // rating is left at 0.
    const playerStats counters = asPlayerCounters(totals);
    writeSumLines(out, table, group,
                  {"Opponent Totals  ", seasonLine::opponentTotals, "Opponent Averages",
                   seasonLine::opponentAverages},
                  {.counters = counters, .games = games}, withTotals, withAverages);
}

// The spans are views: columns, option words and line names must outlive the table. The words must
// also keep their values, since the groups are worked out once here while selected() reads the
// words again at each call.
reportTable::reportTable(std::span<const reportColumn> columns,
                         std::span<const std::uint16_t> words, std::uint16_t labelWidth,
                         groupingRule rule, reportForm form,
                         std::span<const std::string_view> lineNames, tableCells* cells)
    : columns_(columns),
      words_(words),
      labelWidth_(labelWidth),
      form_(form),
      lineNames_(lineNames),
      cells_(cells) {
    if (!csv()) {
        splitGroups(rule);
        return;
    }
    // One group of all columns, or none when no column is selected.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (selected(i)) {
            groups_.push_back({0, columns_.size(), 0});
            break;
        }
    }
}

bool reportTable::selected(std::size_t column) const {
    // The bound lets blankCell ask about the column after the last one. The words have no such
    // check, so they must reach the highest column number.
    return column < columns_.size() && words_[columns_[column].number] != 0;
}

// With a label of 20 and selected columns of 30, 30 and 10, the first two fill the 80 characters
// exactly; the third would make 90, so it opens a second group of width 30.
void reportTable::splitGroups(groupingRule rule) {
    const auto fits = [](int width, const reportColumn& column) {
        return width + column.width <= reportPageWidth;
    };
    std::size_t first = 0;
    std::uint16_t width = labelWidth_;
    bool holdsColumn = false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const bool chosen = selected(i);
        if (!chosen && rule == groupingRule::skipUnselected) continue;
        if (!fits(width, columns_[i])) {
            // Under unselectedTakesRoom a group can end before any column was chosen for it; such
            // an empty group is dropped.
            if (holdsColumn) groups_.push_back({first, i, width});
            // The column that did not fit starts the next group and is not tested again, so the
            // label and any single column together must fit the page.
            first = i;
            width = labelWidth_;
            holdsColumn = false;
        }
        if (chosen) {
            width = static_cast<std::uint16_t>(width + columns_[i].width);
            holdsColumn = true;
        }
    }
    if (holdsColumn) groups_.push_back({first, columns_.size(), width});
}

void reportTable::writeRule(std::string& out, const columnGroup& group, char c, bool ended) const {
    if (csv()) return;
    writeChar(out, group.width, c);
    if (ended) endLine(out);
}

void reportTable::endLines(std::string& out, int count) const {
    if (csv()) return;
    for (int i = 0; i < count; ++i)
        endLine(out);
}

void reportTable::writeHeaders(std::string& out, const columnGroup& group, bool second) const {
    // Blanks stand in for the label. The header texts are added without padding, so each must be
    // exactly as wide as its column to stay above the cells.
    writeChar(out, labelWidth_, ' ');
    for (std::size_t i = group.first; i < group.end; ++i) {
        if (selected(i)) out += second ? columns_[i].header2 : columns_[i].header1;
    }
    endLine(out);
}

void reportTable::writeHeaderBlock(std::string& out, const columnGroup& group) const {
    if (csv()) {
        writeCsvHeader(out);
        return;
    }
    writeRule(out, group, '=');
    writeHeaders(out, group, false);
    writeHeaders(out, group, true);
    writeRule(out, group, '-');
}

// The kind indexes the rules unchecked and must be below maxLineKinds. For the last column
// blankWithNext finds no selected neighbour, so the cell is shown.
bool reportTable::blankCell(std::size_t i, const tableLine& line) const {
    switch (columns_[i].rules[line.kind]) {
        case cellRule::show:
            return false;
        case cellRule::blank:
            return true;
        case cellRule::blankWithAverages:
            return line.averagesChosen;
        case cellRule::blankWithNext:
            return selected(i + 1);
    }
    return false;
}

// The cell of column `i` right-aligned in `width`, written by the kind of its figure.
void reportTable::writeCell(textAppender& out, std::size_t i, const tableLine& line,
                            std::size_t width) const {
    // With the CSV width of 0 this adds nothing, which leaves the field empty but still in its
    // place.
    if (blankCell(i, line)) {
        out.blanks(width);
        return;
    }
    const reportColumn& column = columns_[i];
    const std::uint16_t value = tallyOf(column.counted, line.counters);
    switch (column.figure) {
        case columnFigure::count:
            if (line.averages) return out.figure(quotient(value, line.averageOver), width);
            return out.number(value, width);
        case columnFigure::games:
            return out.number(line.games, width);
        case columnFigure::perGame:
            return out.figure(quotient(value, line.perGame), width);
        case columnFigure::perQuarter:
            return out.figure(quotient(value, line.perQuarter), width);
        case columnFigure::percent:
            // Taken from the sums on an averages line too, since dividing both parts by the games
            // would not change it: 30 of 80 is 37.5 either way. No attempts give 0.0.
            return out.figure(percentage(value, tallyOf(attemptsOf(column.counted), line.counters)),
                              width);
        case columnFigure::rating:
            if (line.averages) return out.figure(quotient(line.rating, line.averageOver), width);
            return out.number(line.rating, width);
    }
}

void reportTable::writeCsvHeader(std::string& out) const {
    // The header block and each CSV line both come through here, so the header precedes the first
    // row even if no block was asked for, and repeated blocks add no second one. The game cells
    // must therefore be chosen before the first write.
    if (csvHeaderWritten_) return;
    csvHeaderWritten_ = true;
    if (cells_) {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (selected(i)) cells_->header.push_back(columnName(columns_[i]));
        }
        return;
    }
    csvWriter row(out);
    row.field("Line");
    row.field("Name");
    if (gameCells_ != gameCells::none) row.field("Date");
    if (gameCells_ == gameCells::dateOpponentResult) row.field("Opponent");
    if (gameCells_ != gameCells::none) row.field("Result");
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (selected(i)) row.field(columnName(columns_[i]));
    }
    row.endRow();
}

void reportTable::writeGameCells(csvWriter& row, const gameFacts* game) const {
    if (gameCells_ == gameCells::none) return;
    // A line without a game still writes its fields, from an empty record, so that later cells
    // stay under their headers. The order must match writeCsvHeader.
    const gameFacts none;
    const gameFacts& facts = game ? *game : none;
    row.field(facts.date);
    if (gameCells_ == gameCells::dateOpponentResult) row.field(facts.opponent);
    row.field(facts.result);
}

void reportTable::writeCsvLine(std::string& out, const tableLine& line) const {
    writeCsvHeader(out);
    const std::string_view kind =
        line.kind < lineNames_.size() ? lineNames_[line.kind] : std::string_view{};
    std::string_view label = trimBlanks(line.label);
    if (label.ends_with(':')) label.remove_suffix(1);  // "Totals:" is the label of a layout
    if (cells_) {
        // The row and cell references are used only until the next emplace_back on their vector,
        // which may move the elements. Game cells are not stored in this form.
        tableCells::row& row = cells_->rows.emplace_back();
        row.line = kind;
        row.label = label;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!selected(i)) continue;
            std::string& cell = row.cells.emplace_back();
            textAppender text(cell);
            writeCell(text, i, line, 0);
        }
        return;
    }
    csvWriter row(out);
    row.field(kind);
    row.field(label);
    writeGameCells(row, line.game);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // Width 0 asks for the bare figure, without the blanks that align it in the text form.
        if (selected(i)) writeCell(row.plainField(), i, line, 0);
    }
    row.endRow();
}

void reportTable::writeLine(std::string& out, const columnGroup& group,
                            const tableLine& line) const {
    if (csv()) {
        writeCsvLine(out, line);
        return;
    }
    textAppender text(out);
    text.label(line.label, labelWidth_);
    for (std::size_t i = group.first; i < group.end; ++i) {
        // The width is a minimum: a longer number is written whole and pushes the rest of the line
        // to the right.
        if (selected(i)) writeCell(text, i, line, columns_[i].width);
    }
    text.endLine();
}

std::string columnName(const reportColumn& column) {
    const std::string_view upper = trimBlanks(column.header1);
    const std::string_view lower = trimBlanks(column.header2);
    // The quarters played are "Qtr" where the column is narrow and "Qtrs" where it is not;
    // a spreadsheet of several reports gets one name.
    if (upper.empty() && lower == "Qtr") return "Qtrs";
    std::string name(upper);
    // The joining blank is left out when either part is empty or a slash meets the seam, so "Pts"
    // over "/Qtr" and "Pts/" over "Qtr" give the same name.
    if (!name.empty() && !lower.empty() && !name.ends_with('/') && !lower.starts_with('/'))
        name += ' ';
    name += lower;
    return name;
}

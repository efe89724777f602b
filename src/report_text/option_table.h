// The options of the four reports, one table each: the controls of the options dialog with the
// option words they cover, and the command-line names of the choices and columns they hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report_text/report_text.h"

// A rectangle of a dialog: from (ax, ay) up to, not including, (bx, by).
struct optionBounds {
    int ax = 0;
    int ay = 0;
    int bx = 0;
    int by = 0;
};

enum class controlKind : std::uint8_t {
    checkBoxes,    // item k is option word firstWord + k: checked or not
    radioButtons,  // the one option word firstWord: the index of the chosen item
};

// What a control chooses, for the command line and the dialog's focus.
enum class optionRole : std::uint8_t {
    destinations,  // Screen, Printer, File: the first control, focused when the dialog runs
    games,         // --games: the items' names are its values
    players,       // --players: the items' names are its values
    heading,
    columns,  // --columns: the items' names are the column names
    lines,    // totals and averages lines
    key,
};

// One item of a control: its text with the hot letter between tildes, and its name on the
// command line (a column name, or a choice's value; empty for the choice of a list the user
// marks, which the command line gives as a LIST).
struct optionItem {
    std::string_view text;
    std::string_view name = {};
};

// One cluster of an options dialog and the label above it (none when `label` is empty).
struct optionControl {
    controlKind kind;
    optionRole role;
    std::size_t firstWord;
    std::span<const optionItem> items;
    optionBounds bounds;
    std::string_view label = {};
    optionBounds labelBounds = {};

    // The option words it covers: one per item, or one for radio buttons.
    std::size_t wordCount() const { return kind == controlKind::checkBoxes ? items.size() : 1; }
};

// Which option word values check a box: the Team Game report's dialog checks only 1, the
// season reports' every value but 0.
enum class checkedWhen : std::uint8_t { one, nonZero };

// A report's options dialog and the option words its controls cover, in order and every one
// of them. The dialog inserts each control with its label in the table's order, the columns'
// title after the last column control, then OK and Cancel.
struct optionTable {
    std::string_view name;  // the report kind on the command line
    std::string_view title;
    optionBounds bounds;
    std::span<const optionControl> controls;
    std::string_view columnsTitle;
    optionBounds columnsTitleBounds;
    optionBounds okBounds;
    optionBounds cancelBounds;
    checkedWhen checked;
    std::size_t wordCount;

    // The control of `role` (the first of the columns); nullptr when the report has none.
    const optionControl* control(optionRole role) const;
};

extern const optionTable tgOptionTable;
extern const optionTable psOptionTable;
extern const optionTable tsgOptionTable;
extern const optionTable tspOptionTable;

// The four tables in the order of the command line's report kinds.
std::span<const optionTable* const> optionTables();
// The table of `kind`; nullptr for the reports that keep no option words.
const optionTable* optionTableOf(reportKind kind);

// The values a dialog's controls transfer, one per control in the table's order: bit k of a
// check box cluster's value is its item k, a radio button cluster's value its chosen item.
class controlValues {
  public:
    // The controls' values from the option words.
    controlValues(const optionTable& table, std::span<const std::uint16_t> words);

    // The record the dialog reads and fills.
    std::uint16_t* data() { return values_.data(); }
    std::size_t size() const { return values_.size(); }
    std::uint16_t operator[](std::size_t control) const { return values_[control]; }

    // Writes every option word of the table from the values: checked boxes 1, others 0.
    void storeIn(std::span<std::uint16_t> words) const;

  private:
    const optionTable& table_;
    std::vector<std::uint16_t> values_;
};

// The option word of the column named `name` (in any letter case); none when the report has
// no column of that name.
std::optional<std::size_t> columnWord(const optionTable& table, std::string_view name);
// The command-line names of the report's columns in the dialog's order.
std::vector<std::string_view> columnNames(const optionTable& table);

// Shows the columns whose words are listed, and no other.
void showOnlyColumns(const optionTable& table, std::span<const std::size_t> columns,
                     std::span<std::uint16_t> words);

// The option word value of the choice `value` names among the items of the control of `role`;
// none when no item has that name.
std::optional<std::uint16_t> choiceWord(const optionTable& table, optionRole role,
                                        std::string_view value);
// The value of the choice of a list the user marks (the item without a name).
std::uint16_t markedChoiceWord(const optionTable& table, optionRole role);
// The names of the choices of `role` separated by ", " (without the marked list).
std::string choiceNames(const optionTable& table, optionRole role);

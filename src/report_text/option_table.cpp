/*
 * Describes the option dialogs of four reports as constant tables and moves option words between
 * them, the dialog's controls and the command line. A check box group covers a run of words, one
 * per item, while a radio group keeps the index of its choice in a single word. controlValues
 * packs the words into one value per control and storeIn unpacks them again. The remaining
 * functions find columns and choices by the short names of the items. Everything rests on the
 * items standing in the same order as the words they drive.
 */
#include "report_text/option_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "data/report_mgr.h"

namespace {

using enum optionRole;

// Item k drives word `firstWord` + k, so an item added, dropped or moved without its word makes
// the boxes after it drive the wrong words. The label may be left out, as the column groups do,
// since they stand under the dialog's columns title.
constexpr optionControl checks(optionRole role, std::size_t firstWord,
                               std::span<const optionItem> items, optionBounds bounds,
                               std::string_view label = {}, optionBounds labelBounds = {}) {
    return {controlKind::checkBoxes, role, firstWord, items, bounds, label, labelBounds};
}

// Takes one word for the whole group, which holds the index of the chosen item; the label is
// required here.
constexpr optionControl choices(optionRole role, std::size_t word,
                                std::span<const optionItem> items, optionBounds bounds,
                                std::string_view label, optionBounds labelBounds) {
    return {controlKind::radioButtons, role, word, items, bounds, label, labelBounds};
}

// Shared by the four dialogs, so the three destination words must follow the screen word in this
// order in each report's word list.
constexpr std::array<optionItem, 3> destinationItems = {{
    {"~S~creen"},
    {"~P~rinter"},
    {"~F~ile..."},
}};

// The Team Game report.

constexpr std::array<optionItem, 3> tgPlayerItems = {{
    {"~A~ll", "all"},
    {"P~l~ayed", "played"},
    {"S~e~lect..."},
}};

// Nine boxes for the nine words from tgWord::teamNames on.
constexpr std::array<optionItem, 9> tgHeadingItems = {{
    {"~T~eam Names"},
    {"~D~ate"},
    {"C/~N~C/Tournmt"},
    {"~H~ome/Away"},
    {"F~i~nal Score"},
    {"Team ~R~ecord"},
    {"Opponent Record"},
    {"~Q~uarter Scores"},
    {"Season Qtr Scores"},
}};

// The second string of a column is its command line name. It must be unique within a report,
// across its column lists, because columnWord stops at the first match.
constexpr std::array<optionItem, 12> tgColumnItems1 = {{
    {"Q~u~arters", "qtrs"},
    {"Total Pts", "pts"},
    {"Pts/Qtr", "pts/qtr"},
    {"3pt Att", "3pa"},
    {"3pt ~M~ade", "3pm"},
    {"~3~pt %", "3p%"},
    {"2pt Att", "2pa"},
    {"2pt Made", "2pm"},
    {"~2~pt %", "2p%"},
    {"2&3 Att", "fga"},
    {"2~&~3 Made", "fgm"},
    {"2&3 ~%~", "fg%"},
}};

// Continues the columns from tgWord::freeThrowAtt on; the split into two lists gives the dialog
// two columns of boxes.
constexpr std::array<optionItem, 14> tgColumnItems2 = {{
    {"FT Att", "fta"},
    {"FT Made", "ftm"},
    {"FT %", "ft%"},
    {"Assists", "ast"},
    {"Off Re~b~", "oreb"},
    {"Def Reb", "dreb"},
    {"Tot Reb", "reb"},
    {"Fouls", "fouls"},
    {"Steals", "stl"},
    {"Turno~v~ers", "to"},
    {"Bl~k~ Shots", "blk"},
    {"Ch~g~ Tkn", "chg"},
    {"Pts Agnst", "ptsagn"},
    {"Rating...", "rating"},
}};

constexpr std::array<optionItem, 2> tgLineItems = {{{"Team"}, {"Opponent"}}};
// The single key box serves three of the dialogs; the Player Season dialog has its own wording.
constexpr std::array<optionItem, 1> keyItems = {{{"Abbr Ke~y~"}}};

// The bounds give each item one row: the second and fourth numbers differ by the item count, as 13
// and 22 do for the nine heading boxes. An item added to a list needs its control's bounds
// enlarged as well.
constexpr std::array<optionControl, 7> tgControls = {{
    checks(destinations, tgWord::screen, destinationItems, {2, 3, 25, 6},
           "Destination:", {2, 2, 16, 3}),
    choices(players, tgWord::players, tgPlayerItems, {2, 8, 25, 11}, "Players:", {2, 7, 11, 8}),
    checks(heading, tgWord::teamNames, tgHeadingItems, {2, 13, 25, 22},
           "Heading:", {2, 12, 11, 13}),
    checks(columns, tgWord::quarters, tgColumnItems1, {27, 3, 43, 15}),
    checks(columns, tgWord::freeThrowAtt, tgColumnItems2, {45, 3, 60, 17}),
    checks(lines, tgWord::teamLine, tgLineItems, {27, 17, 43, 19},
           "Team Totals:", {27, 16, 40, 17}),
    checks(key, tgWord::key, keyItems, {45, 18, 60, 19}),
}};

// The Player Season report.

constexpr std::array<optionItem, 5> psGameItems = {{
    {"~A~ll", "all"},
    {"Co~n~ference", "conference"},
    {"Nonconf~e~rence", "nonconference"},
    {"~T~ournament", "tournament"},
    {"Se~l~ect..."},
}};

// The title stands before the team name here, the reverse of the two season dialogs, because the
// run starts at psWord::title.
constexpr std::array<optionItem, 3> psHeadingItems = {{
    {"T~i~tle"},
    {"Tea~m~ Name"},
    {"Pla~y~er Name"},
}};

// The free throw columns belong to this list, so the second one starts at the assists word. With
// 15 boxes this is the longest group, one short of the 16 bits controlValues has for a group.
constexpr std::array<optionItem, 15> psColumnItems1 = {{
    {"Q~u~arters", "qtrs"},
    {"Total Pts", "pts"},
    {"Pts/~Q~tr", "pts/qtr"},
    {"~3~pt Att", "3pa"},
    {"3pt Ma~d~e", "3pm"},
    {"3pt ~%~", "3p%"},
    {"~2~pt Att", "2pa"},
    {"2pt Made", "2pm"},
    {"2pt %", "2p%"},
    {"2&3 Att", "fga"},
    {"2&3 Made", "fgm"},
    {"2~&~3 %", "fg%"},
    {"F~r~ T Att", "fta"},
    {"Fr T Made", "ftm"},
    {"Fr T %", "ft%"},
}};

constexpr std::array<optionItem, 11> psColumnItems2 = {{
    {"Assists", "ast"},
    {"Off Re~b~", "oreb"},
    {"Def Reb", "dreb"},
    {"Tot Reb", "reb"},
    {"Fouls", "fouls"},
    {"Steals", "stl"},
    {"Turno~v~ers", "to"},
    {"Bl~k~ Shots", "blk"},
    {"C~h~g Tkn", "chg"},
    {"Pts A~g~nst", "ptsagn"},
    {"Rating...", "rating"},
}};

constexpr std::array<optionItem, 2> psLineItems = {{{"Totals"}, {"Averages"}}};
constexpr std::array<optionItem, 1> psKeyItems = {{{"Abbr Key"}}};

// The group with the games role is what choiceWord looks up for this report. There is no players
// group, so asking for that role finds nothing.
constexpr std::array<optionControl, 7> psControls = {{
    checks(destinations, psWord::screen, destinationItems, {2, 4, 21, 7},
           "Destination:", {2, 3, 16, 4}),
    choices(games, psWord::games, psGameItems, {2, 9, 21, 14}, "Games:", {2, 8, 10, 9}),
    checks(heading, psWord::title, psHeadingItems, {2, 16, 21, 19}, "Heading:", {2, 15, 16, 16}),
    checks(columns, psWord::quarters, psColumnItems1, {24, 4, 40, 19}),
    checks(columns, psWord::assists, psColumnItems2, {42, 4, 57, 15}),
    checks(lines, psWord::totals, psLineItems, {42, 17, 57, 19}, "Totals:", {42, 16, 50, 17}),
    checks(key, psWord::key, psKeyItems, {42, 20, 57, 21}),
}};

// The Team Season Games report.

constexpr std::array<optionItem, 5> tsgGameItems = {{
    {"~A~ll", "all"},
    {"Co~n~ference", "conference"},
    {"Nonconf", "nonconference"},
    {"~T~ournament", "tournament"},
    {"S~e~lect..."},
}};

// This order is also the one writeSeasonHeading counts its offsets by: team name, title, four
// records, two quarter score lines. Moving an item here alone would make a box switch on a
// different heading line.
constexpr std::array<optionItem, 8> tsgHeadingItems = {{
    {"Tea~m~ Name"},
    {"T~i~tle"},
    {"Conf ~R~ecord"},
    {"Nonconf Recor~d~"},
    {"To~u~rnmt Record"},
    {"Tota~l~ Record"},
    {"Team ~Q~tr Sc"},
    {"Opnt Qtr Sc"},
}};

// These columns start at the total points word; this report offers no quarters or points per
// quarter column.
constexpr std::array<optionItem, 13> tsgColumnItems1 = {{
    {"Total Pts", "pts"},
    {"3pt Att", "3pa"},
    {"3pt Made", "3pm"},
    {"~3~pt %", "3p%"},
    {"2pt Att", "2pa"},
    {"2pt Made", "2pm"},
    {"~2~pt %", "2p%"},
    {"2&3pt Att", "fga"},
    {"2&3pt Made", "fgm"},
    {"2~&~3pt %", "fg%"},
    {"Fr T Att", "fta"},
    {"Fr T Made", "ftm"},
    {"Fr T ~%~", "ft%"},
}};

constexpr std::array<optionItem, 10> tsgColumnItems2 = {{
    {"Assists", "ast"},
    {"Off Re~b~", "oreb"},
    {"Def Reb", "dreb"},
    {"Tot Reb", "reb"},
    {"Fouls", "fouls"},
    {"Steals", "stl"},
    {"Turno~v~ers", "to"},
    {"Bl~k~ Shots", "blk"},
    {"C~h~g Tkn", "chg"},
    {"Ratin~g~...", "rating"},
}};

// Used by both season dialogs, so their total and average words must follow the team totals word
// in the same order.
constexpr std::array<optionItem, 4> seasonLineItems = {{
    {"Team Totals"},
    {"Team Avgs"},
    {"Opnt Totals"},
    {"Opnt Avgs"},
}};

constexpr std::array<optionControl, 7> tsgControls = {{
    checks(destinations, tsgWord::screen, destinationItems, {2, 3, 18, 6},
           "Destination:", {2, 2, 16, 3}),
    choices(games, tsgWord::games, tsgGameItems, {2, 8, 18, 13}, "Games:", {2, 7, 10, 8}),
    checks(heading, tsgWord::teamName, tsgHeadingItems, {19, 3, 38, 11},
           "Heading:", {19, 2, 34, 3}),
    checks(columns, tsgWord::totalPoints, tsgColumnItems1, {39, 3, 54, 16}),
    checks(columns, tsgWord::assists, tsgColumnItems2, {55, 3, 72, 13}),
    checks(lines, tsgWord::teamTotals, seasonLineItems, {55, 15, 72, 19},
           "Totals:", {55, 14, 63, 15}),
    checks(key, tsgWord::key, keyItems, {19, 13, 38, 14}),
}};

// The Team Season Players report.

constexpr std::array<optionItem, 5> tspGameItems = {{
    {"~A~ll", "all"},
    {"Co~n~f", "conference"},
    {"Nonconf", "nonconference"},
    {"~T~ournament", "tournament"},
    {"S~e~lect..."},
}};

// The item without a name is the one markedChoiceWord finds: index 1 here, 2 in the Team Game
// players group and 4 in the games groups.
constexpr std::array<optionItem, 2> tspPlayerItems = {{{"A~l~l", "all"}, {"Select..."}}};

// The wording differs from the Team Season Games dialog but the order must not, since one function
// writes the heading of both reports.
constexpr std::array<optionItem, 8> tspHeadingItems = {{
    {"Tea~m~ Name"},
    {"~R~eport Title"},
    {"Conf Recor~d~"},
    {"Nonconf Record"},
    {"To~u~rnmt Record"},
    {"Total Record"},
    {"Team ~Q~tr Sc"},
    {"Opnt Qtr Sc"},
}};

// The per-game columns take names ending in "/g", such as "pts/g", which keeps them apart from the
// totals they are derived from.
constexpr std::array<optionItem, 8> tspColumnItemsA = {{
    {"~G~ames", "games"},
    {"Quarters", "qtrs"},
    {"Total Pts", "pts"},
    {"Pts/Qtr", "pts/qtr"},
    {"Pts~/~Game", "pts/g"},
    {"~3~pt Att", "3pa"},
    {"3pt Made", "3pm"},
    {"3pt ~%~", "3p%"},
}};

constexpr std::array<optionItem, 9> tspColumnItemsB = {{
    {"~2~pt Att", "2pa"},
    {"2pt Made", "2pm"},
    {"2pt %", "2p%"},
    {"2&3 Att", "fga"},
    {"2~&~3 Made", "fgm"},
    {"2&3 %", "fg%"},
    {"FT Att", "fta"},
    {"FT Made", "ftm"},
    {"FT %", "ft%"},
}};

constexpr std::array<optionItem, 8> tspColumnItemsC = {{
    {"Ass~i~sts", "ast"},
    {"Ast/Game", "ast/g"},
    {"Off Re~b~", "oreb"},
    {"Def Reb", "dreb"},
    {"Tot Reb", "reb"},
    {"Reb/Game", "reb/g"},
    {"Fouls", "fouls"},
    {"Steals", "stl"},
}};

constexpr std::array<optionItem, 8> tspColumnItemsD = {{
    {"Stl/Game", "stl/g"},
    {"Turno~v~ers", "to"},
    {"TrnOvr/Game", "to/g"},
    {"Bl~k~ Shots", "blk"},
    {"C~h~g Tkn", "chg"},
    {"Pts Agnst", "ptsagn"},
    {"Pts Agn/Game", "ptsagn/g"},
    {"Rating...", "rating"},
}};

// Four groups share the columns role here. Code that needs the whole set of columns must walk the
// controls, because control() gives the first group alone.
constexpr std::array<optionControl, 10> tspControls = {{
    checks(destinations, tspWord::screen, destinationItems, {2, 3, 18, 6},
           "Destination:", {2, 2, 16, 3}),
    choices(games, tspWord::games, tspGameItems, {2, 8, 18, 13}, "Games:", {2, 7, 10, 8}),
    choices(players, tspWord::players, tspPlayerItems, {2, 15, 18, 17},
            "Players:", {2, 14, 11, 15}),
    checks(heading, tspWord::teamName, tspHeadingItems, {19, 3, 38, 11},
           "Heading:", {19, 2, 34, 3}),
    checks(columns, tspWord::gamesPlayed, tspColumnItemsA, {39, 3, 54, 11}),
    checks(columns, tspWord::twoPtAtt, tspColumnItemsB, {39, 12, 54, 21}),
    checks(columns, tspWord::assists, tspColumnItemsC, {55, 3, 72, 11}),
    checks(columns, tspWord::stealsPerGame, tspColumnItemsD, {55, 12, 72, 20}),
    checks(lines, tspWord::teamTotals, seasonLineItems, {19, 13, 38, 17},
           "Totals:", {19, 12, 27, 13}),
    checks(key, tspWord::key, keyItems, {19, 18, 38, 19}),
}};

bool sameName(std::string_view a, std::string_view b) {
    // Texts of different lengths are unequal, so a name must be typed whole. The casts are needed
    // because tolower is undefined for negative char values other than EOF.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// This report alone counts a box as checked when its word is exactly 1; the other three accept any
// nonzero word. A word of 2 is therefore unchecked here and checked there.
const optionTable tgOptionTable{
    .name = "tg",
    .title = "Game Report Options",
    .bounds = {9, 0, 71, 23},
    .controls = tgControls,
    .columnsTitle = "Main Report Columns",
    .columnsTitleBounds = {33, 2, 53, 3},
    .okBounds = {30, 20, 40, 22},
    .cancelBounds = {46, 20, 56, 22},
    .checked = checkedWhen::one,
    .wordCount = tgWord::count,
};

const optionTable psOptionTable{
    .name = "ps",
    .title = "Player Season Report Options",
    .bounds = {10, 0, 69, 23},
    .controls = psControls,
    .columnsTitle = "Report Columns",
    .columnsTitleBounds = {34, 3, 50, 4},
    .okBounds = {9, 20, 19, 22},
    .cancelBounds = {24, 20, 34, 22},
    .checked = checkedWhen::nonZero,
    .wordCount = psWord::count,
};

const optionTable tsgOptionTable{
    .name = "tsg",
    .title = "Team Season Games Report Options",
    .bounds = {3, 1, 77, 22},
    .controls = tsgControls,
    .columnsTitle = "Report Columns",
    .columnsTitleBounds = {47, 2, 63, 3},
    .okBounds = {22, 17, 32, 19},
    .cancelBounds = {40, 17, 50, 19},
    .checked = checkedWhen::nonZero,
    .wordCount = tsgWord::count,
};

const optionTable tspOptionTable{
    .name = "tsp",
    .title = "Team Season Players Report Options",
    .bounds = {3, 0, 77, 23},
    .controls = tspControls,
    .columnsTitle = "Report Columns",
    .columnsTitleBounds = {47, 2, 63, 3},
    .okBounds = {7, 20, 17, 22},
    .cancelBounds = {22, 20, 32, 22},
    .checked = checkedWhen::nonZero,
    .wordCount = tspWord::count,
};

std::span<const optionTable* const> optionTables() {
    // Static, because the span returned would otherwise point into an array that ends with the
    // call.
    static constexpr std::array<const optionTable*, 4> tables = {&tgOptionTable, &psOptionTable,
                                                                 &tsgOptionTable, &tspOptionTable};
    return tables;
}

const optionTable* optionTableOf(reportKind kind) {
    switch (kind) {
        case reportKind::tg:
            return &tgOptionTable;
        case reportKind::ps:
            return &psOptionTable;
        case reportKind::tsg:
            return &tsgOptionTable;
        case reportKind::tsp:
            return &tspOptionTable;
        // These two kinds have no option table, so callers must be ready for a null result.
        case reportKind::adv:
        case reportKind::pbp:
            break;
    }
    return nullptr;
}

const optionControl* optionTable::control(optionRole role) const {
    // Gives the first control with the role, which is the whole answer for a role held by one
    // group, and null when the table has none.
    const auto found = std::ranges::find(controls, role, &optionControl::role);
    return found == controls.end() ? nullptr : &*found;
}

// controlValues

controlValues::controlValues(const optionTable& table, std::span<const std::uint16_t> words)
    : table_(table) {
    // values_ runs parallel to the table's controls: each pass below adds exactly one value, and
    // storeIn pairs them up again by index.
    values_.reserve(table.controls.size());
    for (const optionControl& c : table.controls) {
        if (c.kind == controlKind::radioButtons) {
            // The choice is copied as it stands, without a check against the number of items.
            values_.push_back(words[c.firstWord]);
            continue;
        }
        // Bit k stands for item k: boxes with the words 1, 0, 1 give binary 101, which is 5.
        std::uint16_t bits = 0;
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            const std::uint16_t word = words[c.firstWord + k];
            const bool checked = table.checked == checkedWhen::one ? word == 1 : word != 0;
            if (checked) bits |= static_cast<std::uint16_t>(1u << k);
        }
        values_.push_back(bits);
    }
}

void controlValues::storeIn(std::span<std::uint16_t> words) const {
    // Writes back just the words that belong to a control and leaves the others alone. Radio words
    // return unchanged, but a check box word becomes 0 or 1: a stored 7 that counted as checked
    // comes back as 1.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const optionControl& c = table_.controls[i];
        if (c.kind == controlKind::radioButtons) {
            words[c.firstWord] = values_[i];
            continue;
        }
        for (std::size_t k = 0; k < c.items.size(); ++k)
            words[c.firstWord + k] = (values_[i] >> k) & 1u;
    }
}

// The command line

std::optional<std::size_t> columnWord(const optionTable& table, std::string_view name) {
    // Looks through each column group and gives the index of the option word, not the position in
    // the list. "FTM" in the Team Game table is item 1 of the second group, so the result is
    // tgWord::freeThrowAtt + 1.
    for (const optionControl& c : table.controls) {
        if (c.role != columns) continue;
        for (std::size_t k = 0; k < c.items.size(); ++k)
            if (sameName(c.items[k].name, name)) return c.firstWord + k;
    }
    return std::nullopt;
}

std::vector<std::string_view> columnNames(const optionTable& table) {
    // The names come out in table order, group after group, as views of the constant items; no
    // text is copied.
    std::vector<std::string_view> names;
    for (const optionControl& c : table.controls) {
        if (c.role != columns) continue;
        for (const optionItem& item : c.items)
            names.push_back(item.name);
    }
    return names;
}

void showOnlyColumns(const optionTable& table, std::span<const std::size_t> shown,
                     std::span<std::uint16_t> words) {
    // Each column word is set to 1 or 0, so earlier choices do not survive and an empty `shown`
    // turns the columns off. `shown` holds word indexes as columnWord gives them; the words of
    // other roles are not touched.
    for (const optionControl& c : table.controls) {
        if (c.role != columns) continue;
        for (std::size_t word = c.firstWord; word < c.firstWord + c.items.size(); ++word)
            words[word] = std::ranges::find(shown, word) != shown.end() ? 1 : 0;
    }
}

std::optional<std::uint16_t> choiceWord(const optionTable& table, optionRole role,
                                        std::string_view value) {
    const optionControl* c = table.control(role);
    // An empty value is turned away first, because it would match the item that has no name. The
    // comparison below is exact in case, unlike that of column names.
    if (c == nullptr || value.empty()) return std::nullopt;
    const auto found = std::ranges::find(c->items, value, &optionItem::name);
    if (found == c->items.end()) return std::nullopt;
    // The position in the list is the word's value: "tournament" gives 3 in the games groups.
    return static_cast<std::uint16_t>(found - c->items.begin());
}

std::uint16_t markedChoiceWord(const optionTable& table, optionRole role) {
    // The table must have a control of this role with an unnamed item, since neither is checked
    // here.
    const optionControl* c = table.control(role);
    const auto found = std::ranges::find(c->items, std::string_view{}, &optionItem::name);
    return static_cast<std::uint16_t>(found - c->items.begin());
}

std::string choiceNames(const optionTable& table, optionRole role) {
    std::string names;
    // The role must exist in the table, as the control is used without a check. Unnamed items are
    // left out because they cannot be typed: the Team Game players give "all, played".
    for (const optionItem& item : table.control(role)->items) {
        if (item.name.empty()) continue;
        if (!names.empty()) names += ", ";
        names += item.name;
    }
    return names;
}

// The four reports' option tables: what their controls cover, the dialog values they transfer
// to and from the option words, and the names the command line gives their choices and columns.
#include "report_text/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/report_mgr.h"

namespace {

// The stored defaults of each report's words.
std::vector<std::uint16_t> defaultWords(const optionTable& table) {
    // Copies the words of a newly made report record, so a test can change them freely.
    const auto of = [](const auto& record) {
        return std::vector<std::uint16_t>(record.words().begin(), record.words().end());
    };
    // Tables are told apart by address, so the argument must be one of the program's own tables
    // and not a copy. Whatever is not among the first three is taken for the last.
    if (&table == &tgOptionTable) return of(gameReport());
    if (&table == &psOptionTable) return of(PSReport());
    if (&table == &tsgOptionTable) return of(TSGReport());
    return of(TSReport());
}

TEST(OptionTable, ControlsCoverEveryWordOnceInOrderFromTheDestinations) {
    for (const optionTable* table : optionTables()) {
        SCOPED_TRACE(std::string(table->name));
        ASSERT_FALSE(table->controls.empty());
        const optionControl& first = table->controls.front();
        EXPECT_EQ(first.role, optionRole::destinations);
        EXPECT_EQ(first.kind, controlKind::checkBoxes);
        EXPECT_EQ(first.items.size(), 3u);
        // The word at which the next control must begin. It grows by each control's word count, so
        // a gap or an overlap between two controls shows at the first one out of place.
        std::size_t next = 0;
        for (const optionControl& c : table->controls) {
            EXPECT_EQ(c.firstWord, next);
            // A dialog value is a 16-bit word with one bit for each check box, so a 17th item
            // would have no bit.
            EXPECT_LE(c.items.size(), 16u) << "a value holds 16 items";
            EXPECT_EQ(c.bounds.by - c.bounds.ay, static_cast<int>(c.items.size()))
                << "one row per item from word " << c.firstWord;
            next += c.wordCount();
        }
        // The controls must use up the words exactly, and the stored defaults must have the same
        // length, or the last words would belong to no control.
        EXPECT_EQ(next, table->wordCount);
        EXPECT_EQ(defaultWords(*table).size(), table->wordCount);
    }
}

TEST(OptionTable, EveryColumnHasItsOwnNameAndEveryChoiceOneMarkedList) {
    for (const optionTable* table : optionTables()) {
        SCOPED_TRACE(std::string(table->name));
        const std::vector<std::string_view> names = columnNames(*table);
        EXPECT_FALSE(names.empty());
        // The set drops repeated names, so equal sizes mean that no name occurs twice.
        const std::set<std::string_view> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size());
        for (const std::string_view name : names) {
            EXPECT_FALSE(name.empty());
            // In a list of names, a blank or a comma inside one could not be told from the end of
            // the name.
            EXPECT_EQ(name.find_first_of(" ,"), std::string_view::npos) << name;
        }
        for (const optionControl& c : table->controls) {
            if (c.kind != controlKind::radioButtons) continue;
            // The choice without a name is the one that opens a list to mark from. The command
            // line cannot name it, so there must be exactly one for markedChoiceWord to find.
            EXPECT_EQ(std::ranges::count(c.items, std::string_view{}, &optionItem::name), 1);
            EXPECT_TRUE(c.items.back().name.empty()) << "Select... is the last choice";
        }
    }
}

// A report's words from its defaults with some changed, the dialog values they give, and the
// words those values store (which are the words given, but for values other than 0 and 1).
struct conversionCase {
    const optionTable* table;
    std::function<void(std::vector<std::uint16_t>&)> change;
    // One value for each control: check boxes give a bit per item, the first item lowest, and
    // radio buttons give the word itself.
    std::vector<std::uint16_t> values;
    // Changes the given words into the ones expected back. The default changes nothing, for cases
    // whose words come back as they were.
    std::function<void(std::vector<std::uint16_t>&)> stored = [](auto&) {};
};

TEST(OptionTable, WordsAndDialogValuesConvertBothWays) {
    // In the first case the screen and file words are 1 and the one between them is 0, which gives
    // 0b101, and the players choice 2 stays 2. In the season dialog of the second case, the
    // quarters word at 0 clears the lowest of 15 bits, which gives 0x7FFE.
    const std::vector<conversionCase> cases = {
        {&tgOptionTable,
         [](auto& w) {
             std::ranges::fill(w, 0);
             w[tgWord::screen] = 1;
             w[tgWord::file] = 1;
             w[tgWord::players] = 2;
             w[tgWord::teamNames] = 1;
             w[tgWord::seasonScores] = 1;
             w[tgWord::quarters] = 1;
             w[tgWord::fieldGoalPct] = 1;
             w[tgWord::freeThrowAtt] = 1;
             w[tgWord::rating] = 1;
             w[tgWord::opponentLine] = 1;
             w[tgWord::key] = 1;
             w[tgWord::date] = 7;  // only the value 1 checks a box of this dialog
         },
         {0b101, 2, 0b100000001, 0b100000000001, 0b10000000000001, 0b10, 1},
         [](auto& w) { w[tgWord::date] = 0; }},
        {&psOptionTable,
         [](auto& w) {
             w[psWord::games] = 4;
             w[psWord::quarters] = 0;
             w[psWord::rating] = 2;  // any value but 0 checks a box of the season dialogs
         },
         {0b010, 4, 0b111, 0x7FFE, 0x7FF, 0b11, 1},
         [](auto& w) { w[psWord::rating] = 1; }},
        {&tsgOptionTable,
         [](auto& w) {
             w[tsgWord::games] = 2;
             w[tsgWord::opponentQuarterScores] = 0;
             w[tsgWord::freeThrowPct] = 0;
             w[tsgWord::teamAverages] = 0;
         },
         {0b010, 2, 0x7F, 0x0FFF, 0x3FF, 0b1101, 1}},
        {&tspOptionTable,
         [](auto& w) {
             w[tspWord::games] = 4;
             w[tspWord::players] = 1;
             w[tspWord::opponentQuarterScores] = 0;
             w[tspWord::freeThrowPct] = 0;
             w[tspWord::rating] = 0;
             w[tspWord::opponentAverages] = 0;
         },
         {0b010, 4, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0b0111, 1}},
    };
    for (const conversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.table->name));
        std::vector<std::uint16_t> words = defaultWords(*c.table);
        c.change(words);
        // The values are taken from the words as given, before the expected changes are made to
        // them below.
        const controlValues values(*c.table, words);
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(values[i], c.values[i]) << "control " << i;
        // Filled with 9, which no case expects back, so a word that storeIn leaves out shows up.
        std::vector<std::uint16_t> stored(words.size(), 9);
        values.storeIn(stored);
        // A checked box is stored as 1 and an unchecked one as 0, whatever the word was. So the
        // rating of 2 comes back as 1, and the date of 7, which checks nothing in its dialog,
        // comes back as 0.
        c.stored(words);
        EXPECT_EQ(stored, words);
    }
}

TEST(OptionTable, ColumnNamesChooseTheirWordsInAnyLetterCase) {
    EXPECT_EQ(columnWord(tgOptionTable, "qtrs"), tgWord::quarters);
    EXPECT_EQ(columnWord(tgOptionTable, "FT%"), tgWord::freeThrowPct);
    EXPECT_EQ(columnWord(psOptionTable, "ptsagn"), psWord::pointsAgainst);
    EXPECT_EQ(columnWord(tsgOptionTable, "rating"), tsgWord::rating);
    EXPECT_EQ(columnWord(tspOptionTable, "to/g"), tspWord::turnoversPerGame);
    // The name means the games played column here, although the same report also has a word for
    // its choice of games.
    EXPECT_EQ(columnWord(tspOptionTable, "games"), tspWord::gamesPlayed);
    EXPECT_EQ(columnWord(tsgOptionTable, "qtrs"), std::nullopt) << "not a column of tsg";
    // Some items have no name, and an empty text must not match the first of them.
    EXPECT_EQ(columnWord(tgOptionTable, ""), std::nullopt);
    EXPECT_EQ(columnWord(tgOptionTable, "Team Names"), std::nullopt) << "a heading line";
}

TEST(OptionTable, ShowingSomeColumnsLeavesTheOtherWordsAsTheyAre) {
    std::vector<std::uint16_t> words = defaultWords(tspOptionTable);
    const std::vector<std::uint16_t> before = words;
    // Given in the opposite order to the table, as the order of the names must not matter.
    const std::vector<std::size_t> shown = {tspWord::rating, tspWord::gamesPlayed};
    showOnlyColumns(tspOptionTable, shown, words);
    for (std::size_t w = 0; w < words.size(); ++w) {
        // In this report the columns are one unbroken run of words from games played to rating.
        // Inside it a word must be 1 if it was asked for and 0 if not; outside it the default must
        // remain.
        const bool column = w >= tspWord::gamesPlayed && w <= tspWord::rating;
        const std::uint16_t expected =
            !column ? before[w] : (w == tspWord::rating || w == tspWord::gamesPlayed);
        EXPECT_EQ(words[w], expected) << "word " << w;
    }
}

TEST(OptionTable, ChoiceNamesGiveTheirWords) {
    EXPECT_EQ(choiceWord(tgOptionTable, optionRole::players, "played"), 1);
    // The marked list comes after the named choices, so its word depends on the report: 2 here,
    // after all and played, but 1 in the report that has no played choice.
    EXPECT_EQ(markedChoiceWord(tgOptionTable, optionRole::players), 2);
    EXPECT_EQ(choiceWord(tspOptionTable, optionRole::players, "played"), std::nullopt);
    EXPECT_EQ(markedChoiceWord(tspOptionTable, optionRole::players), 1);
    // The word is the choice's place counted from 0: all, conference, nonconference, tournament.
    // The marked list follows as 4.
    EXPECT_EQ(choiceWord(psOptionTable, optionRole::games, "tournament"), 3);
    // The marked list's own name is empty, but an empty text must not choose it.
    EXPECT_EQ(choiceWord(tsgOptionTable, optionRole::games, ""), std::nullopt);
    EXPECT_EQ(markedChoiceWord(tspOptionTable, optionRole::games), 4);
    EXPECT_EQ(choiceNames(tsgOptionTable, optionRole::games),
              "all, conference, nonconference, tournament");
    EXPECT_EQ(choiceNames(tgOptionTable, optionRole::players), "all, played");
    // This report has no choice of players, and asking for the control gives null, so callers must
    // check before they use it.
    EXPECT_EQ(tsgOptionTable.control(optionRole::players), nullptr);
}

// The in-program help's words on `table`'s dialog, from "The TITLE dialog" to where it tells
// how to move in it, with every run of blanks and line ends one blank.
std::string helpOnDialog(const optionTable& table) {
    // Read from the source folder, so the test sees the help text as written. If the file cannot
    // be opened the text is empty, no heading is found and the caller's check for an empty result
    // fails.
    std::ifstream in(std::filesystem::path(COURTBOOK_SOURCE_DIR) / "help/courtbook_help.txt");
    const std::string help{std::istreambuf_iterator<char>(in), {}};
    const std::size_t start = help.find("The " + std::string(table.title) + " dialog");
    // The closing sentence is looked for from this dialog's heading onwards, because it can also
    // stand in the text of an earlier dialog.
    const std::size_t end = help.find("The dialog opens on Destination.", start);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::string words;
    for (const char c : help.substr(start, end - start)) {
        // The help breaks its lines anywhere, even inside an item's name. Making line ends into
        // blanks, carriage returns included, lets a name be found as one piece.
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        if (!blank)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return words;
}

// The help tells each dialog's groups and their items as the dialog shows them, in its order.
TEST(OptionTable, TheHelpNamesEveryGroupAndItemInOrder) {
    for (const optionTable* table : optionTables()) {
        SCOPED_TRACE(std::string(table->title));
        const std::string help = helpOnDialog(*table);
        ASSERT_FALSE(help.empty());
        // Where the last text found ends. Each search begins here, so a name that stands only
        // earlier in the help counts as missing, which is how the order is checked.
        std::size_t at = 0;
        const auto expectNext = [&](std::string text) {
            // The tilde marks a control's shortcut letter and the colon ends a group's label; the
            // help's wording need not have either.
            std::erase(text, '~');
            if (text.ends_with(':')) text.pop_back();
            const std::size_t found = help.find(text, at);
            EXPECT_NE(found, std::string::npos) << "'" << text << "' after: " << help.substr(at);
            // After a miss the place stays where it was, so one missing name does not make the
            // names after it fail too.
            if (found != std::string::npos) at = found + text.size();
        };
        bool columnsTitled = false;
        for (const optionControl& c : table->controls) {
            // The columns can be spread over several controls under one title, so the title is
            // expected once, before the first of them.
            if (c.role == optionRole::columns && !columnsTitled) {
                expectNext(std::string(table->columnsTitle));
                columnsTitled = true;
            }
            // A control without a label has nothing for the help to name, and only its items are
            // looked for.
            if (!c.label.empty()) expectNext(std::string(c.label));
            for (const optionItem& item : c.items)
                expectNext(std::string(item.text));
        }
    }
}

}  // namespace

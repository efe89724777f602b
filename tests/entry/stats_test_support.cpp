/*
 * Drives the statistics entry dialogs from a queued script and checks what they show and what
 * reaches the game file. SetUp points the program's settings into the test folder, and openGame
 * then creates a team and a game and starts the application. Keys and checkpoints queued after
 * that run later, while the script is played. The game file helpers read from disk through
 * gamePath, so they need openGame first.
 */
#include "stats_test_support.h"

#include <algorithm>
#include <sstream>

#include "entry/num_input_line.h"
#include "state/season.h"
#include "tui/dialog.h"

namespace {

std::vector<TNumInputLine*> numberFields(const TDialog& dialog) {
    std::vector<TNumInputLine*> fields;
    for (TView* v : dialog.subviews()) {
        if (auto* f = dynamic_cast<TNumInputLine*>(v)) fields.push_back(f);
    }
    return fields;
}

}  // namespace

void StatsEntryTest::SetUp() {
    DialogTest::SetUp();
    savedSettings = programSeason().settings;
    programSeason().settings = reportMgr(dir / settingsFileName);
}

void StatsEntryTest::TearDown() {
    if (term) {
        // A step left over means that some queued check never ran, so the test must not pass.
        EXPECT_EQ(term->scriptLeft(), 0u) << "the script was not played to its end";
    }
    programSeason().settings = savedSettings;
    DialogTest::TearDown();
    term = nullptr;
}

void StatsEntryTest::openGame(std::initializer_list<playerName> roster, const scoreRecord& scores) {
    // A failed ASSERT leaves only this function: the calling test goes on, but without a started
    // application.
    ASSERT_EQ(programSeason().teams.addTeam("Wildcats", programSeason().team), 0);
    for (const playerName& player : roster)
        ASSERT_EQ(programSeason().team.addPlayer(player), writeResult::written);
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    const scheduleItem item(1, 5, 95, "Central", true, gtConference);
    ASSERT_EQ(
        programSeason().games->addGame(item, programSeason().team.roster(), programSeason().game),
        1);
    if (scores != scoreRecord{}) {
        ASSERT_NE(programSeason().game->setScores(scores), writeResult::failed);
    }
    gamePath = programSeason().game->path();
    start();
}

void StatsEntryTest::enterMenu(char letter) {
    term->key(kbAltE);
    term->type(std::string(1, letter));
}

void StatsEntryTest::fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        term->type(text);
        term->key(kbTab);
    }
}

void StatsEntryTest::expectFields(const std::string& title, const std::vector<std::string>& texts) {
    // The checkpoint runs after this function has returned, so it holds copies of its arguments.
    checkpoint([title, texts] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << title;
        EXPECT_EQ(d->title, title);
        std::vector<std::string> shown;
        for (TNumInputLine* f : numberFields(*d))
            shown.push_back(f->data);
        EXPECT_EQ(shown, texts) << title;
    });
}

void StatsEntryTest::expectFocusedField(const std::string& title, int field) {
    checkpoint([title, field] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr) << "no dialog open, expected " << title;
        EXPECT_EQ(d->title, title);
        const std::vector<TNumInputLine*> fields = numberFields(*d);
        const auto at = std::find(fields.begin(), fields.end(), d->current);
        // A focused control that is no number field gives fields.size(), for example 3 with three
        // fields; the ASSERT below then stops before the dereference.
        EXPECT_EQ(at - fields.begin(), field) << title;
        ASSERT_NE(at, fields.end());
        // Its text is selected, so the next keys replace it.
        EXPECT_EQ((*at)->selStart, 0);
        EXPECT_EQ((*at)->selEnd, static_cast<int>((*at)->data.size()));
    });
}

void StatsEntryTest::expectNothingOpen() {
    checkpoint([] {
        TDialog* d = frontDialog();
        // The message is built only when the check fails, so d is not null there.
        EXPECT_EQ(d, nullptr) << "still open: " << d->title;
    });
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // "a\r\n\r\nb\r\n" gives "a", "" and "b": blank lines count, the final line end adds none.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> StatsEntryTest::gameLines() const {
    return splitLines(fileBytes(gamePath));
}

std::string StatsEntryTest::statsLineOf(const std::string& last, const std::string& first) const {
    const std::vector<std::string> lines = gameLines();
    // Player records start at index 5 and take four lines, counters last. With 13 lines i is 5 and
    // 9; a cut-off record is not read.
    for (std::size_t i = 5; i + 3 < lines.size(); i += 4) {
        if (lines[i] == last && lines[i + 1] == first) return lines[i + 3];
    }
    return "";
}

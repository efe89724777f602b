/*
 * Sets up a team and its games directly through the season's data objects, then reads back files
 * and screen cells for the tests to compare. A team must be opened first, since adding a game uses
 * the game list and roster that this step prepares. Both setup and the running program work on the
 * one programSeason(), so what is made current here is what the menu commands find.
 */
#include "entry/game_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/file_faults.h"
#include "data/notify.h"
#include "entry/date_input_line.h"
#include "entry/sel_list_box.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/list_box.h"
#include "tui/scroll_bar.h"
#include "tui/static_text.h"

using namespace gametest;

// Faults are cleared first, so one that was armed but never met cannot disturb the base class's
// cleanup or a later test.
void GameCommandsTest::TearDown() {
    clearFaults();
    DialogTest::TearDown();
}

void GameCommandsTest::openTeam(std::initializer_list<playerName> roster) {
    ASSERT_EQ(programSeason().teams.addTeam("Wildcats", programSeason().team), 0);
    for (const playerName& p : roster)
        ASSERT_EQ(programSeason().team.addPlayer(p), writeResult::written);
    // Built last, because it takes its directory and file name from the team just added.
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
}

std::filesystem::path GameCommandsTest::addGameData(int month, int day, int year,
                                                    std::string_view opponent, bool home,
                                                    uint16_t gameType) {
    const scheduleItem item(month, day, year, opponent, home, gameType);
    // A successful addGame() returns 1 and leaves the new game in programSeason().game, which is
    // how its file is found.
    EXPECT_EQ(
        programSeason().games->addGame(item, programSeason().team.roster(), programSeason().game),
        1);
    // Copied before the reset below destroys the game that holds it.
    std::filesystem::path path = programSeason().game ? programSeason().game->path() : "";
    programSeason().game.reset();
    return path;
}

void GameCommandsTest::makeCurrent(const std::filesystem::path& path) {
    programSeason().game = std::make_unique<gameFile>(path);
}

std::vector<std::string> GameCommandsTest::gameFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ".CBG") names.push_back(e.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted for comparison.
    std::sort(names.begin(), names.end());
    return names;
}

std::string GameCommandsTest::scheduleLines(const std::string& name) const {
    const std::string text = fileBytes(dir / name);
    std::size_t end = 0;
    for (int line = 0; line < 3; ++line) {
        end = text.find('\n', end);
        // A file with fewer than three line ends is returned whole, so the comparison shows what
        // it holds.
        if (end == std::string::npos) return text;
        // Steps past the line end; otherwise the next search would find it again.
        ++end;
    }
    return text.substr(0, end);
}

void GameCommandsTest::gameMenu(char letter) {
    term->keys({kbAltG, static_cast<uint16_t>(letter)});
}

std::vector<std::string> GameCommandsTest::listRows(int firstScreenLine, int rows, int x,
                                                    int width) const {
    std::vector<std::string> out;
    for (int y = firstScreenLine; y < firstScreenLine + rows; ++y)
        out.push_back(rightTrimmed(rawText(x, y, width)));
    return out;
}

std::string gametest::displayOf(int month, int day, std::string_view opponent, bool home) {
    // The year and game type are fixed because the display string shows neither.
    return scheduleItem(month, day, 95, opponent, home, gtConference).getDateOpntStr();
}

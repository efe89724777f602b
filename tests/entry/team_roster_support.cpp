/*
 * Starts the program for each test, sets the current team and game in the season object the
 * program itself uses, and checks the open dialog and the bottom line. makeTeam adds a team, then
 * hands its file name to openTeam, which rebuilds the game list and clears the current game.
 * addGame needs that list, and enterStats needs the game that addGame sets, so a test calls them
 * in that order.
 */
#include "team_roster_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "data/notify.h"
#include "entry/num_input_line.h"
#include "entry/sel_list_box.h"
#include "state/season.h"
#include "support/text.h"
#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/scroll_bar.h"
#include "tui/sorted_list_box.h"
#include "tui/static_text.h"

void CommandTest::SetUp() {
    DialogTest::SetUp();
    start();
}

void CommandTest::TearDown() {
    // Faults a test planned but did not use up must not reach later file work.
    clearFaults();
    DialogTest::TearDown();
}

void CommandTest::expectInputs(const std::vector<std::string>& texts) {
    // The texts are captured by copy, so the check does not depend on the caller's vector.
    checkpoint([texts] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        std::vector<std::string> shown;
        for (TView* v : d->subviews()) {
            if (auto* i = dynamic_cast<TInputLine*>(v)) shown.push_back(i->data);
        }
        EXPECT_EQ(shown, texts);
    });
}

void CommandTest::expectFocus(int index) {
    checkpoint([index] {
        TDialog* d = frontDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(focusedControl(*d), index) << d->title;
    });
}

std::string CommandTest::makeTeam(
    const std::string& name, std::initializer_list<std::pair<std::string, std::string>> players) {
    EXPECT_EQ(programSeason().teams.addTeam(name, programSeason().team), 0);
    for (const auto& [last, first] : players)
        EXPECT_EQ(programSeason().team.addPlayer(playerName(last, first)), writeResult::written);
    const std::string fileName = programSeason().team.fileName();
    openTeam(fileName);
    return fileName;
}

void CommandTest::openTeam(const std::string& fileName) {
    programSeason().team.closeTeamFile();
    programSeason().team.openTeamFile(fileName);
    // The list takes its folder and name from the team file just opened, so this must follow
    // openTeamFile.
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    programSeason().game.reset();
    teamView->update(programSeason().team.teamName());
    gameView->update("NONE");
}

void CommandTest::addGame(int day, const std::string& opponent) {
    const scheduleItem item(1, day, 95, opponent, true, gtConference);
    ASSERT_EQ(
        programSeason().games->addGame(item, programSeason().team.roster(), programSeason().game),
        1);
    gameView->update(opponent);
}

void CommandTest::enterStats(const std::string& last, const std::string& first,
                             const playerStats& stats) {
    const playerName name(last, first);
    ASSERT_NE(programSeason().game->setPlayerRec(name, stats), writeResult::failed);
    ASSERT_NE(programSeason().team.setDataEntered(name), writeResult::failed);
}

std::string CommandTest::teamViewText() {
    app->redraw();
    // The 30 cells from column 21 end just before column 51, where the game view's 29 begin.
    return rightTrimmed(rawText(21, 24, 30));
}

std::string CommandTest::gameViewText() {
    app->redraw();
    return rightTrimmed(rawText(51, 24, 29));
}

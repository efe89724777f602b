#include "team_roster_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "data/notify.h"
#include "entry/num_input_line.h"
#include "entry/sel_list_box.h"
#include "state/globals.h"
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
    clearFaults();
    DialogTest::TearDown();
}

void CommandTest::expectInputs(const std::vector<std::string>& texts) {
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
    EXPECT_EQ(teamFileManager.addTeam(name, currentTeamFile), 0);
    for (const auto& [last, first] : players)
        EXPECT_EQ(currentTeamFile.addPlayer(playerName(last, first)), 1);
    const std::string fileName = currentTeamFile.fileName();
    openTeam(fileName);
    return fileName;
}

void CommandTest::openTeam(const std::string& fileName) {
    currentTeamFile.closeTeamFile();
    currentTeamFile.openTeamFile(fileName);
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.dir(), currentTeamFile.fileName());
    currentGameFile.reset();
    teamView->update(currentTeamFile.teamName());
    gameView->update("NONE");
}

void CommandTest::addGame(int day, const std::string& opponent) {
    const scheduleItem item(1, day, 95, opponent, true, gtConference);
    ASSERT_EQ(currentGFM->addGame(item, currentTeamFile.roster(), currentGameFile), 1);
    gameView->update(opponent);
}

void CommandTest::enterStats(const std::string& last, const std::string& first,
                             const playerStats& stats) {
    const playerName name(last, first);
    ASSERT_EQ(currentGameFile->setPlayerRec(name, stats), 0);
    ASSERT_NE(currentTeamFile.setDataEntered(name), writeResult::failed);
}

std::string CommandTest::teamViewText() {
    app->redraw();
    return rightTrimmed(rawText(21, 24, 30));
}

std::string CommandTest::gameViewText() {
    app->redraw();
    return rightTrimmed(rawText(51, 24, 29));
}

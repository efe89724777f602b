/*
 * Drives the running application through a scripted terminal and checks what it shows and what it
 * leaves in the season. A test may first put programSeason() into a state with setUpState, then
 * calls start(), queues keys, mouse events and checkpoints on term, and calls run(), which plays
 * them in their order. A checkpoint therefore sees the screen as it stands after the input queued
 * before it, while plain statements between them take effect before the first key is played. What
 * is checked after run() is the end result: the season, the recorded commands or the help context.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "app/commands.h"
#include "app/desktop_views.h"
#include "app/help_location.h"
#include "data/file_faults.h"
#include "data/notify.h"
#include "state/season.h"
#include "support/app_test_support.h"

namespace {

using StatAppTest = AppTest;

// The program's states, set up through the data layer.
enum class state { noTeam, team, game, scoredGame };

// The states build on each other: scoredGame passes through the steps of team and game and stops
// only at the end. An ASSERT that fails in here leaves this function but not the test that called
// it, so the caller goes on with a half-made state.
void setUpState(state s) {
    if (s == state::noTeam) return;
    ASSERT_EQ(programSeason().teams.addTeam("Wildcats", programSeason().team), 0);
    // The game manager takes the directory and file name of the open team, so it can be made only
    // after addTeam has filled programSeason().team.
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    if (s == state::team) return;
    const scheduleItem item(1, 5, 95, "Central", true, gtConference);
    ASSERT_EQ(
        programSeason().games->addGame(item, programSeason().team.roster(), programSeason().game),
        1);
    if (s == state::game) return;
    scoreRecord scores{};
    // Only the opponent's final score is set; the other scores stay zero. The tests of changed and
    // damaged game files look for this 48, so change it there too.
    scores[scoreStat::opntFinal] = 48;
    ASSERT_NE(programSeason().game->setScores(scores), writeResult::failed);
}

// The enabled set is complete: a command that is not in it must be disabled in that state.
struct enablingCase {
    state setUp;
    std::set<uint16_t> enabled;
};

// These four sets share no number, and each adds to the ones before it as the state advances. A
// command belongs in the set of the first state that enables it. 221 is in none of them, so it is
// expected to be disabled in all four states.
const std::set<uint16_t> alwaysOn{200, 202, 203, 204, 222, 223};
const std::set<uint16_t> teamOn{201, 205, 207, 208, 210, 211, 212, 218, 219, 220};
const std::set<uint16_t> gameOn{206, 213, 217};
const std::set<uint16_t> scoredOn{214, 215, 216};

std::set<uint16_t> unite(std::initializer_list<std::set<uint16_t>> sets) {
    std::set<uint16_t> all;
    for (const auto& s : sets)
        all.insert(s.begin(), s.end());
    return all;
}

TEST_F(StatAppTest, EachStateEnablesItsCommands) {
    const enablingCase cases[] = {
        {state::noTeam, alwaysOn},
        {state::team, unite({alwaysOn, teamOn})},
        {state::game, unite({alwaysOn, teamOn, gameOn})},
        {state::scoredGame, unite({alwaysOn, teamOn, gameOn, scoredOn})},
    };
    // Each round is a small test of its own, with its own season and its own application.
    for (const auto& c : cases) {
        setUpState(c.setUp);
        start();
        TEvent idle;
        // One pass of an empty event goes through the application before the commands are looked
        // at, so that they are read after its event handling and not straight after start().
        app->handleEvent(idle);
        for (uint16_t cmd = cmSelectTeam; cmd <= cmHelpOnHelp; ++cmd) {
            // Nothing is expected of 209, in any state.
            if (cmd == 209) continue;
            // Comparing the two truth values catches both errors: a command enabled too early and
            // one still disabled.
            EXPECT_EQ(TView::commandEnabled(cmd), c.enabled.count(cmd) == 1)
                << "command " << cmd << " in state " << static_cast<int>(c.setUp);
        }
        // The application goes before the fixture is torn down under it. TearDown and SetUp are
        // then called by hand to give the next round a fresh start; the last SetUp is matched by
        // the TearDown that GoogleTest itself calls.
        app.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(StatAppTest, GameMenuItemsAreDrawnDisabledWithoutATeam) {
    start();
    term->key(kbAltG);
    checkpoint([&] {
        const std::string line = rawLine(3);  // the second item: not highlighted
        // When the text is missing, find gives npos, which the cast turns into -1, so the next
        // line stops the checkpoint before x is used as a column.
        const auto x = static_cast<int>(line.find("Edit..."));
        ASSERT_GE(x, 0);
        // Column x + 1 is the "d" of "Edit...", a letter inside the text and not its first one.
        EXPECT_EQ(term->attr(x + 1, 3), app->getPalette()[3]) << "disabled text colour";
    });
    run();
}

TEST_F(StatAppTest, EveryMenuOpensWithItsAltKey) {
    const struct {
        uint16_t key;
        const char* firstItem;
        const char* lastItem;
    } menus[] = {
        {kbAltT, "Select...", "Alt-X"},           {kbAltG, "Select...", "Remove..."},
        {kbAltP, "Add...", "Edit Name..."},       {kbAltE, "Game Score...", "By Team..."},
        {kbAltR, "Team Game...", "Close Report"}, {kbAltH, "Index...", "Help on help"},
    };
    start();
    for (const auto& m : menus) {
        term->key(m.key);
        checkpoint([&] {
            // The first item is expected on row 2, right under the frame. The menus differ in
            // length, so the last item is looked for on the whole screen.
            EXPECT_NE(rawLine(2).find(m.firstItem), std::string::npos) << m.firstItem;
            EXPECT_TRUE(onScreen(m.lastItem)) << m.lastItem;
        });
        // The menu must be closed again, or the next Alt key would arrive while it is still open.
        term->key(kbEsc);
    }
    run();
}

TEST_F(StatAppTest, TeamMenuShowsItsItemsSeparatorsAndKeyTexts) {
    start();
    term->key(kbAltT);
    checkpoint([&] {
        // line() gives UTF-8, where the corner takes three bytes: with the space before it that
        // makes the four bytes compared.
        EXPECT_EQ(term->line(1).substr(0, 4), " ┌");
        // The spaces after the text belong to the check: they show that a short item is padded to
        // the menu's width.
        EXPECT_NE(term->line(2).find("Select...        "), std::string::npos);
        EXPECT_NE(term->line(4).find("├"), std::string::npos);
        EXPECT_NE(term->line(8).find("Change Dir..."), std::string::npos);
        EXPECT_NE(term->line(10).find("Exit"), std::string::npos);
        EXPECT_NE(term->line(10).find("Alt-X"), std::string::npos);
    });
    run();
}

TEST_F(StatAppTest, ReportSPicksTeamSeasonGames) {
    setUpState(state::team);
    start();
    term->keys({kbAltR, 'S'});
    run();
    // Two reports could answer to S, so the test asks both that the one command was given and that
    // the other was not.
    EXPECT_NE(std::find(app->commands.begin(), app->commands.end(), cmTeamSeasonGmRpt),
              app->commands.end());
    EXPECT_EQ(std::find(app->commands.begin(), app->commands.end(), cmTeamSeasonReport),
              app->commands.end());
}

TEST_F(StatAppTest, RightClickDoesNothingWhereALeftClickActs) {
    start();
    term->mouse(evMouseDown, {3, 0}, mbRightButton);
    term->mouse(evMouseUp, {3, 0}, 0);
    checkpoint([&] { EXPECT_EQ(rawLine(2).find("Select..."), std::string::npos); });
    // Both buttons held together count as no left click either.
    term->mouse(evMouseDown, {3, 0}, mbLeftButton | mbRightButton);
    term->mouse(evMouseUp, {3, 0}, 0);
    checkpoint([&] { EXPECT_EQ(rawLine(2).find("Select..."), std::string::npos); });
    // The plain click at the same place proves that the spot does open the menu; without it the
    // two checks above would also pass on a wrong position.
    term->click({3, 0});
    checkpoint([&] { EXPECT_NE(rawLine(2).find("Select..."), std::string::npos); });
    run();
}

TEST_F(StatAppTest, AltXQuits) {
    start();
    term->key(kbAltX);
    // This checkpoint is reached only if the program is still taking input after Alt-X, so
    // reaching it is the failure.
    term->checkpoint([] { ADD_FAILURE() << "still running after Alt-X"; });
    run();
}

TEST_F(StatAppTest, F1OnTheDesktopShowsTheApplicationsTopic) {
    writeHelpFile(dir);
    start();
    term->key(kbF1);
    checkpoint([&] {
        EXPECT_EQ(helpWindows(), 1);
        EXPECT_TRUE(onScreen(helpTitle(0)));
    });
    term->key(kbEsc);
    checkpoint([&] { EXPECT_EQ(helpWindows(), 0); });
    run();
}

TEST_F(StatAppTest, F1InAnOpenMenuShowsTheHighlightedItemsTopic) {
    writeHelpFile(dir);
    start();
    // No arrow key is pressed, so the topic is that of the item highlighted when the menu opens.
    term->keys({kbAltT, kbF1});
    checkpoint([&] { EXPECT_TRUE(onScreen(helpTitle(11))); });
    run();
}

TEST_F(StatAppTest, F1InsideADialogShowsTheDialogsTopic) {
    writeHelpFile(dir);
    start();
    term->keys({kbAltT, 'C', kbF1});
    checkpoint([&] {
        EXPECT_EQ(helpWindows(), 1);
        EXPECT_TRUE(onScreen(helpTitle(20)));
    });
    run();
}

TEST_F(StatAppTest, F1InsideTheHelpWindowOpensNoSecondOne) {
    writeHelpFile(dir);
    start();
    term->keys({kbF1, kbF1});
    checkpoint([&] { EXPECT_EQ(helpWindows(), 1); });
    // A single Esc must leave no help window, which also shows that the second F1 did not open one
    // behind the first.
    term->key(kbEsc);
    checkpoint([&] { EXPECT_EQ(helpWindows(), 0); });
    run();
}

TEST_F(StatAppTest, HelpIndexShowsTopic57AndAStaysTheApplicationsContext) {
    writeHelpFile(dir);
    start();
    term->keys({kbAltH, 'I'});
    checkpoint([&] { EXPECT_TRUE(onScreen(helpTitle(57))); });
    // F1 on the desktop showed topic 0 in the earlier test; after the index was chosen it must
    // show 57, because the command changed the application's own context.
    term->keys({kbEsc, kbF1});
    checkpoint([&] { EXPECT_TRUE(onScreen(helpTitle(57))); });
    term->keys({kbEsc, kbAltH, 'H'});
    checkpoint([&] { EXPECT_TRUE(onScreen(helpTitle(1))); });
    run();
    EXPECT_EQ(app->helpCtx, 1);
}

TEST_F(StatAppTest, HelpIndexWithoutAHelpFileSaysSoAndStillSetsTheContext) {
    // The message appears only if the search finds no help file at all, so the test is skipped on
    // a machine that has one in another searched directory.
    for (const auto& d : helpSearchDirs(programSeason().helpDir)) {
        if (d != programSeason().helpDir && !findHelpFile({d}).empty())
            GTEST_SKIP() << "a help file is in " << d;
    }
    start();
    term->keys({kbAltH, 'I'});
    checkpoint([&] {
        EXPECT_TRUE(onScreen("Could not open help file"));
        EXPECT_EQ(helpWindows(), 0);
    });
    term->key(kbEnter);
    checkpoint([&] { EXPECT_FALSE(onScreen("Could not open help file")); });
    run();
    // The context is set although no window could be opened.
    EXPECT_EQ(app->helpCtx, 57);
}

TEST_F(StatAppTest, ChangeDirMarksTheTeamListsStaleAndKeepsTheTeam) {
    setUpState(state::team);
    // Reading the names brings the lists up to date. Without this they could be stale from the
    // start, and the check after run() would prove nothing.
    programSeason().teams.nameList();
    ASSERT_FALSE(programSeason().teams.dirty());
    start();
    teamView->update(programSeason().team.teamName());
    term->keys({kbAltT, 'C'});
    checkpoint([&] { EXPECT_TRUE(onScreen("Change Directory")); });
    // The dialog is cancelled, and the lists must be stale all the same.
    term->key(kbEsc);
    run();
    EXPECT_TRUE(programSeason().teams.dirty());
    EXPECT_TRUE(programSeason().team.teamExists());
    // The 16 columns hold exactly "| Team: " and "Wildcats", eight characters each.
    EXPECT_EQ(rawText(21, 24, 16), "| Team: Wildcats");
}

TEST_F(StatAppTest, ReportWebSiteWritesTheSiteIntoTheTypedFolder) {
    setUpState(state::game);
    start();
    term->keys({kbAltR, 'W'});
    checkpoint([&] { EXPECT_TRUE(onScreen("Folder for the site")); });
    // The dialog must survive the empty answer: the folder name typed next goes into the same
    // field.
    term->key(kbEnter);  // no folder typed yet
    expectMessage("Information", "Type the folder to write the web site into.");
    term->type("web");
    term->key(kbEnter);
    expectMessage("Information",
                  "The web site is in web: index.html.  4 files written, 0 unchanged, 0 removed.");
    // Again, with the folder offered as typed: nothing to write.
    term->keys({kbAltR, 'W', kbEnter});
    expectMessage("Information",
                  "The web site is in web: index.html.  0 files written, 4 unchanged, 0 removed.");
    // A file where the folder should be: told, nothing written.
    std::ofstream(dir / "taken") << "a file";
    term->keys({kbAltR, 'W'});
    // The field offers "web" from the last time; three backspaces clear it before the new name is
    // typed.
    term->type("\b\b\btaken");
    term->key(kbEnter);
    expectMessage("Error", "Unable to write the web site.  Check the disk.");
    run();
    for (const char* file : {"index.html", "site.css", "sort.js", "game-t001g001.html"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "web" / file)) << file;
}

TEST_F(StatAppTest, DataLayerMessagesShowInAMessageBox) {
    setNotifyHandler(notifyByMessageBox);
    start();
    // The message is raised from inside a checkpoint because the box needs a running application.
    // The next checkpoint looks for it, once the program has had its turn to draw it.
    checkpoint([] { notify(notifyKind::error, "Unable to add team.  Check the disk."); });
    checkpoint([&] { EXPECT_TRUE(onScreen("Unable to add team.  Check the disk.")); });
    term->key(kbEnter);
    checkpoint([&] { EXPECT_FALSE(onScreen("Check the disk.")); });
    run();
    // The handler is not part of the application and would outlast it, so it is taken back here.
    setNotifyHandler({});
}

TEST_F(StatAppTest, PalettesAppendTheHelpWindowEntries) {
    const struct {
        int colors;
        int mode;
        uint8_t extra[8];
    } modes[] = {
        {16, apColor, {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E}},
        {0, apMonochrome, {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70}},
    };
    for (const auto& m : modes) {
        start({80, 25}, m.colors);
        ASSERT_EQ(TProgram::appPalette, m.mode);
        const TPalette& p = app->getPalette();
        const TPalette& standard = TProgram::standardPalette(m.mode);
        // Palette entries count from 1: 63 standard ones and 8 for the help window make 71, with
        // extra[0] at entry 64 and extra[7] at entry 71.
        ASSERT_EQ(p.size(), 71u);
        for (size_t i = 1; i <= 63; ++i)
            EXPECT_EQ(p[i], standard[i]) << i;
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(p[64 + i], m.extra[i]) << 64 + i;
        app.reset();
    }
}

// A game file changed by another hand while the program runs is read once, as the next command
// starts; until then, and for the commands after, what the season holds is used.
TEST_F(StatAppTest, AGameChangedByAnotherHandIsReadOnceByTheNextCommand) {
    setUpState(state::scoredGame);
    {
        // A second gameFile on the same path plays the other hand: it changes the file on disk,
        // while the season's own object still holds 48.
        gameFile other(programSeason().game->path());
        scoreRecord scores = other.getScores();
        scores[scoreStat::opntFinal] = 51;
        ASSERT_NE(other.setScores(scores), writeResult::failed);
    }
    EXPECT_EQ(programSeason().game->getOpntScore(), 48) << "nothing looks before a command";
    start();
    ASSERT_FALSE(programSeason().teams.nameList().empty());  // the team list's scan is not counted
    // Counting starts here, so the opens made by the set-up, start() and the list scan are left
    // out.
    clearFaults();
    // The second round gives the same command again with the file unchanged; a second read would
    // make the count of opens 2.
    for (int i = 0; i < 2; ++i) {
        term->keys({kbAltE, 'G'});
        checkpoint([&] { EXPECT_TRUE(onScreen("51")) << i; });
        term->key(kbEsc);
    }
    run();
    EXPECT_EQ(programSeason().game->getOpntScore(), 51);
    EXPECT_EQ(callsMade(fileOp::open), 1u) << "read once";
}

// A game file another hand damaged is told once, by the next command, and what could be read
// is used.
TEST_F(StatAppTest, AGameDamagedByAnotherHandIsToldOnceByTheNextCommand) {
    setUpState(state::scoredGame);
    const std::filesystem::path path = programSeason().game->path();
    std::ofstream(path, std::ios::app | std::ios::binary)
        << "Adams\r\nBob\r\n1 1\r\n4 0 0 0 99999 0 0 0 0 0 0 0 0 0 0 0\r\n";
    setNotifyHandler(notifyByMessageBox);
    start();
    for (int i = 0; i < 2; ++i) {
        term->keys({kbAltE, 'G'});
        // The box is expected in the first round only; in the second the score must come up with
        // nothing in front of it.
        if (i == 0)
            expectMessage("Warning",
                          "The file T001G001.CBG is damaged: it could be read only up to line "
                          "9.  What was read is used; before the file is next changed, its "
                          "original is kept as T001G001.CBG.damaged.");
        checkpoint([&] { EXPECT_TRUE(onScreen("48")) << i; });
        term->key(kbEsc);
    }
    run();
    setNotifyHandler({});
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(programSeason().game->players().size(), 0u) << "the record where the fault is";
}

}  // namespace

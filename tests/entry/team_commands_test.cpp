/*
 * Exercises the commands that add, select, rename and remove teams, and the opening of a team at
 * program start, against real files in a test folder. Keys, expected messages and checkpoints are
 * queued first; the command called next plays them while its dialogs run, so whatever a dialog
 * needs must be queued before the call. Afterwards the tests compare three things that have to
 * agree: the files on disk, the open team and game in programSeason(), and the text of the team
 * and game views. Cases that change files rebuild the fixture between rounds, so that file numbers
 * start at 001 again.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/commands.h"
#include "app/desktop_views.h"
#include "data/file_faults.h"
#include "entry/team_commands.h"
#include "state/season.h"
#include "team_roster_support.h"

namespace {

using TeamCommandTest = CommandTest;

// The names of the files in the directory.
std::set<std::string> filesIn(const std::filesystem::path& dir) {
    // A set, because directory_iterator promises no order. Comparing the whole folder also shows
    // leftovers, such as a temporary file, that a check for single names would miss.
    // Subdirectories are listed by name but not entered.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(TeamCommandTest, DialogsShowTheirControlsInOrderWithTheFocusOnTheListOrTheName) {
    struct dialogCase {
        void (*command)(TDeskTop*, season&);
        dialogShape shape;
    };
    const dialogCase cases[] = {
        {selectTeam, {"Select Team", 12, 3}},
        {removeTeam, {"Remove Team", 18, 3}},
        {addTeam, {"Add Team", 16, 2}},
        {editTeamName, {"Edit Team Name", 14, 2}},
    };
    makeTeam("Lions");
    for (const auto& c : cases) {
        expectDialog(c.shape);
        term->key(kbEsc);
        c.command(TProgram::deskTop, programSeason());
        // Esc must change nothing, not even write a LASTTEAM.CBL note. That is also why the four
        // cases can share one fixture: each finds Lions open, as the one before left it.
        EXPECT_EQ(filesIn(dir), std::set<std::string>{"TEAM001.CBT"}) << c.shape.title;
        EXPECT_EQ(programSeason().team.teamName(), "Lions");
    }
}

TEST_F(TeamCommandTest, AddTeamCreatesLionsAndLIONSAsTwoTeams) {
    term->type("Lions");
    term->key(kbEnter);
    addTeam(TProgram::deskTop, programSeason());

    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Lions\r\n");
    EXPECT_EQ(programSeason().team.teamName(), "Lions");
    ASSERT_NE(programSeason().games, nullptr);
    EXPECT_EQ(programSeason().games->teamFileName(), "TEAM001.CBT");
    EXPECT_EQ(teamViewText(), "| Team: Lions");
    EXPECT_EQ(gameViewText(), " Game: NONE");

    // Gives the first team a current game, so that the checks below can show the second team being
    // added without it and the game file staying on disk.
    addGame(5, "Central");
    EXPECT_EQ(gameViewText(), " Game: Central");
    term->type("LIONS");
    term->key(kbEnter);
    addTeam(TProgram::deskTop, programSeason());

    EXPECT_EQ(fileBytes(dir / "TEAM002.CBT"), "LIONS\r\n");
    EXPECT_EQ(programSeason().team.fileName(), "TEAM002.CBT");
    EXPECT_EQ(programSeason().games->teamFileName(), "TEAM002.CBT");
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(teamViewText(), "| Team: LIONS");
    EXPECT_EQ(gameViewText(), " Game: NONE");
    // Sorted by character code rather than by order of creation: "LIONS" was added second but
    // comes first, since 'I' sorts before 'i'.
    EXPECT_EQ(programSeason().teams.nameList(), (std::vector<std::string>{"LIONS", "Lions"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "T001G001.CBG")) << "the first team keeps its game";
}

TEST_F(TeamCommandTest, TheTeamMenuAddsATeamAndOffersItsCommands) {
    term->key(kbAltT);
    term->type("A");
    expectDialog({"Add Team", 16, 2});
    term->type("Lions");
    term->key(kbEnter);
    term->wait(50);  // an idle turn of the application's loop
    // Capturing by reference is fine here, because run() plays the checkpoint before the test's
    // locals go out of scope.
    checkpoint([&] {
        EXPECT_EQ(rawText(21, 24, 13), "| Team: Lions");
        EXPECT_TRUE(TView::commandEnabled(cmEditTeamName));
        EXPECT_TRUE(TView::commandEnabled(cmAddPlayer));
    });
    run();
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Lions\r\n");
}

TEST_F(TeamCommandTest, RefusedNamesKeepTheDialogOpenWithTheTypedText) {
    struct refusalCase {
        const char* what;
        void (*command)(TDeskTop*, season&);
        std::function<void(HeadlessTerminal&)> typeName;
        std::string kept;
        std::string message;
    };
    const std::string lionsExists =
        "The team name \"Lions\" already exists.  Use a different team name.";
    const refusalCase cases[] = {
        {"add, empty", addTeam, [](HeadlessTerminal& t) { t.key(kbEnter); }, "",
         "Enter a team name or Cancel."},
        {"add, used name", addTeam,
         [](HeadlessTerminal& t) {
             t.type("Lions");
             t.key(kbEnter);
         },
         "Lions", lionsExists},
        {"edit, emptied", editTeamName,
         [](HeadlessTerminal& t) {
             // One Backspace is enough to empty the line: the dialog opens with the whole name
             // selected, so the key deletes "Lions" at once.
             t.keys({kbBack, kbEnter});
         },
         "", "Enter a team name or Cancel."},
        {"add, blanks only", addTeam,
         [](HeadlessTerminal& t) {
             t.type("   ");
             t.key(kbEnter);
         },
         "   ", "Enter a team name or Cancel."},
        {"edit, blanks only", editTeamName,
         [](HeadlessTerminal& t) {
             t.type("   ");
             t.key(kbEnter);
         },
         "   ", "Enter a team name or Cancel."},
        {"edit, unchanged", editTeamName, [](HeadlessTerminal& t) { t.key(kbEnter); }, "Lions",
         lionsExists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeTeam("Lions");
        // Only queues the keys; the dialog sees them when c.command runs below. The message, the
        // kept text and the focus are then checked in that order, before "Tigers" ends the dialog.
        c.typeName(*term);
        expectMessage("Error", c.message);
        expectInputs({c.kept});
        // Back on the name line with the kept text selected: the typed name replaces it.
        expectFocus(2);
        term->type("Tigers");
        term->key(kbEnter);
        c.command(TProgram::deskTop, programSeason());

        // The two commands end differently. Adding leaves Lions in TEAM001.CBT and puts Tigers
        // into TEAM002.CBT, with a note; editing rewrites TEAM001.CBT and writes no note.
        const bool added = c.command == addTeam;
        // A team added is the folder's last team, kept in its note.
        const std::set<std::string> files =
            added ? std::set<std::string>{"LASTTEAM.CBL", "TEAM001.CBT", "TEAM002.CBT"}
                  : std::set<std::string>{"TEAM001.CBT"};
        EXPECT_EQ(filesIn(dir), files);
        EXPECT_EQ(fileBytes(dir / (added ? "TEAM002.CBT" : "TEAM001.CBT")), "Tigers\r\n");
        EXPECT_EQ(teamViewText(), "| Team: Tigers");
        // Gives the next case an empty folder and an empty script. The last round ends with SetUp
        // too, which pairs with the TearDown that the framework calls after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(TeamCommandTest, TheTwentiethTeamIsTheLastOneAdded) {
    // The first 19 teams go straight through the data layer, which needs no script; only the
    // twentieth is added through the dialog.
    for (int i = 1; i <= 19; ++i)
        ASSERT_EQ(programSeason().teams.addTeam("Team " + std::to_string(i), programSeason().team),
                  0);
    term->type("Team 20");
    term->key(kbEnter);
    addTeam(TProgram::deskTop, programSeason());
    EXPECT_EQ(fileBytes(dir / "TEAM020.CBT"), "Team 20\r\n");

    // No name is queued for this second call: the full folder has to be noticed before the name
    // dialog opens.
    expectMessage("Information",
                  "A team cannot be added.  This directory contains the maximum number of teams.");
    addTeam(TProgram::deskTop, programSeason());
    EXPECT_EQ(filesIn(dir).size(), 21u) << "20 teams and the last one's note";
    EXPECT_FALSE(app->exitRequested()) << "no dialog after the message";
}

TEST_F(TeamCommandTest, SelectTeamOpensTheFirstFileOfTheChosenNameAndDropsTheGame) {
    // Two files carry the name Lions, TEAM001.CBT and TEAM003.CBT. Their rosters differ, so the
    // player found after the selection tells which of them was opened.
    makeTeam("Lions", {{"Adams", "Bob"}});
    makeTeam("Bears");
    makeTeam("Lions", {{"Zeta", ""}});
    // Starts from Bears with a current game, so the selection has both a team to replace and a
    // game to drop.
    openTeam("TEAM002.CBT");
    addGame(5, "Central");

    checkpoint([&] {
        // The list starts on screen line 8, its text one column into the list box.
        EXPECT_EQ(rawText(18, 8, 6), "Bears ");
        EXPECT_EQ(rawText(18, 9, 6), "Lions ");
        EXPECT_EQ(rawText(18, 10, 6), "      ") << "a name of two files is listed once";
    });
    term->type("L");
    term->key(kbEnter);
    selectTeam(TProgram::deskTop, programSeason());

    EXPECT_EQ(programSeason().team.fileName(), "TEAM001.CBT");
    EXPECT_EQ(programSeason().team.roster()[0].fullName(), "Adams, Bob");
    ASSERT_NE(programSeason().games, nullptr);
    EXPECT_EQ(programSeason().games->teamFileName(), "TEAM001.CBT");
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(teamViewText(), "| Team: Lions");
    EXPECT_EQ(gameViewText(), " Game: NONE");
}

TEST_F(TeamCommandTest, SelectAndRemoveWithoutTeamsSaySo) {
    const std::pair<void (*)(TDeskTop*, season&), std::string> cases[] = {
        {selectTeam,
         "There are no teams in this directory.  Change directories or add a new team."},
        {removeTeam, "There are no teams in this directory.  Change directories."},
    };
    // With just one message queued, a list dialog opening after it would find no keys to close it.
    for (const auto& [command, message] : cases) {
        expectMessage("Information", message);
        command(TProgram::deskTop, programSeason());
        EXPECT_FALSE(app->exitRequested()) << "no dialog after the message: " << message;
    }
}

TEST_F(TeamCommandTest, ATeamWhoseFileCannotBeReadLeavesNoTeamOpen) {
    makeTeam("Lions");
    makeTeam("Bears");
    addGame(5, "Central");
    term->type("L");
    // The fault is set between the typed letter and Enter, when the list has already been filled,
    // so the open that fails is the one for the chosen team's file.
    checkpoint([] { failNext(fileOp::open); });
    term->key(kbEnter);
    expectMessage("Error", "Unable to update team information.  Check the disk.");
    selectTeam(TProgram::deskTop, programSeason());

    // Bears was open before the command and is not kept as a fallback: after the failure there is
    // no team, no game list and no game.
    EXPECT_FALSE(programSeason().team.teamExists());
    EXPECT_EQ(programSeason().games, nullptr);
    EXPECT_EQ(programSeason().game, nullptr);
    EXPECT_EQ(teamViewText(), "| Team: NONE");
    EXPECT_EQ(gameViewText(), " Game: NONE");
    // The command was called directly, without the application's loop and its idle turns, so the
    // enabled commands have to be refreshed by hand.
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmEditTeamName));
    EXPECT_FALSE(TView::commandEnabled(cmAddPlayer));
}

TEST_F(TeamCommandTest, ARenameThatCannotBeWrittenKeepsTheOldName) {
    makeTeam("Lions");
    term->type("Tigers");
    // The new content replaces the old file by a rename. Failing just that step must leave
    // TEAM001.CBT with its old bytes and no temporary file beside it.
    checkpoint([] { failNext(fileOp::rename); });
    term->key(kbEnter);
    expectMessage("Error", "Error updating team information.  Check the disk.");
    editTeamName(TProgram::deskTop, programSeason());

    EXPECT_EQ(programSeason().team.teamName(), "Lions");
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Lions\r\n");
    EXPECT_EQ(teamViewText(), "| Team: Lions");
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"TEAM001.CBT"});
}

TEST_F(TeamCommandTest, RemoveTeamDeletesTheTeamAndItsGames) {
    struct removalCase {
        const char* what;
        const char* typed;  // in the list
        const char* name;
        uint16_t answerKey;
        std::set<std::string> filesLeft;
        bool lionsOpen;
    };
    // Lions is team 001 with two games and Bears is team 002 with one. Game numbers count per
    // team, so both have a G001 and a removal has to go by the team's number too.
    const std::set<std::string> all{"TEAM001.CBT", "T001G001.CBG", "T001G002.CBG", "TEAM002.CBT",
                                    "T002G001.CBG"};
    const removalCase cases[] = {
        {"the current team", "L", "Lions", kbEnter, {"TEAM002.CBT", "T002G001.CBG"}, false},
        {"another team",
         "B",
         "Bears",
         kbEnter,
         {"TEAM001.CBT", "T001G001.CBG", "T001G002.CBG"},
         true},
        {"not confirmed", "L", "Lions", kbEsc, all, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeTeam("Lions");
        addGame(5, "Central");
        addGame(9, "East");
        makeTeam("Bears");
        addGame(3, "North");
        openTeam("TEAM001.CBT");
        // Assigning the game directly bypasses the command that would update the view, so the view
        // is set by hand to match.
        programSeason().game = std::make_unique<gameFile>(dir / "T001G002.CBG");
        gameView->update("East");
        // Kept only to compare addresses: an untouched team must still have the same objects, not
        // reloaded ones. They must not be dereferenced after removeTeam, which may have destroyed
        // them.
        const gameFileMgr* lionsGames = programSeason().games.get();
        const gameFile* lionsGame = programSeason().game.get();
        ASSERT_EQ(filesIn(dir), all);

        term->type(c.typed);
        term->key(kbEnter);
        expectMessage("Warning",
                      std::string("All statistics for the team \"") + c.name +
                          "\" will be removed.  Continue?",
                      c.answerKey);
        removeTeam(TProgram::deskTop, programSeason());

        EXPECT_EQ(filesIn(dir), c.filesLeft);
        EXPECT_EQ(programSeason().team.teamExists(), c.lionsOpen);
        EXPECT_EQ(programSeason().games.get(), c.lionsOpen ? lionsGames : nullptr);
        EXPECT_EQ(programSeason().game.get(), c.lionsOpen ? lionsGame : nullptr);
        EXPECT_EQ(teamViewText(), c.lionsOpen ? "| Team: Lions" : "| Team: NONE");
        EXPECT_EQ(gameViewText(), c.lionsOpen ? " Game: East" : " Game: NONE");
        app->updateCommands();
        EXPECT_EQ(TView::commandEnabled(cmEditTeamName), c.lionsOpen);
        std::vector<std::string> expectedNames{"Bears", "Lions"};
        // Enter confirmed the removal, so the name must be gone from the list: "Lions" leaves
        // {"Bears"}. After Esc both names stay.
        if (c.answerKey == kbEnter) std::erase(expectedNames, std::string(c.name));
        EXPECT_EQ(programSeason().teams.nameList(), expectedNames);
        TearDown();
        SetUp();
    }
}

TEST_F(TeamCommandTest, RemoveTeamStopsWhenAFileCannotBeDeleted) {
    struct failureCase {
        const char* what;
        const char* typed;
        std::string message;
        std::set<std::string> filesLeft;
    };
    const failureCase cases[] = {
        // The team and all its games stay, so no game is left for a later team of number 001.
        {"a game file",
         "L",
         "Unable to remove game information.  Check the disk.",
         {"TEAM001.CBT", "T001G001.CBG", "T001G002.CBG", "TEAM002.CBT"}},
        {"the team file of a team without games",
         "B",
         "Unable to remove team.  Check the disk.",
         {"TEAM001.CBT", "T001G001.CBG", "T001G002.CBG", "TEAM002.CBT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeTeam("Lions");
        addGame(5, "Central");
        addGame(9, "East");
        makeTeam("Bears");
        openTeam("TEAM001.CBT");

        term->type(c.typed);
        term->key(kbEnter);
        // Set while the warning is open, so that it hits the first deletion after the
        // confirmation. Game files go before the team file; a failure at the first one leaves the
        // whole team in place.
        checkpoint([] { failNext(fileOp::remove); });
        term->key(kbEnter);  // confirms
        expectMessage("Warning", c.message);
        removeTeam(TProgram::deskTop, programSeason());

        EXPECT_EQ(filesIn(dir), c.filesLeft);
        EXPECT_TRUE(programSeason().team.teamExists());
        ASSERT_NE(programSeason().games, nullptr);
        // The list in memory must still match the disk: both Lions games are there, whichever
        // team's removal failed.
        EXPECT_EQ(programSeason().games->getDFList().size(), 2u);
        EXPECT_EQ(teamViewText(), "| Team: Lions");
        TearDown();
        SetUp();
    }
}

TEST_F(TeamCommandTest, AfterChangeDirATeamOfTheSameFileNameElsewhereIsRemovedAlone) {
    makeTeam("Lions");
    const std::filesystem::path other = dir / "other";
    // Both folders get a TEAM001.CBT, Lions in dir and Bears in other. The team list follows the
    // current directory, and markDirty makes it read the folder again after each change.
    std::filesystem::create_directory(other);
    std::filesystem::current_path(other);
    programSeason().teams.markDirty();
    ASSERT_EQ(programSeason().teams.addTeam("Bears", programSeason().team), 0);
    openTeam("TEAM001.CBT");  // Bears, now current...
    std::filesystem::current_path(dir);
    programSeason().teams.markDirty();
    openTeam("TEAM001.CBT");  // ...and Lions again, as after Change Dir
    // Lions stays open from dir while the list now shows the folder of Bears. A removal that
    // compared only file names would take Bears for the open team and close Lions.
    std::filesystem::current_path(other);
    programSeason().teams.markDirty();

    term->key(kbEnter);
    expectMessage("Warning", "All statistics for the team \"Bears\" will be removed.  Continue?");
    removeTeam(TProgram::deskTop, programSeason());

    EXPECT_FALSE(std::filesystem::exists(other / "TEAM001.CBT"));
    EXPECT_EQ(fileBytes(dir / "TEAM001.CBT"), "Lions\r\n");
    EXPECT_EQ(programSeason().team.teamName(), "Lions");
    EXPECT_NE(programSeason().games, nullptr);
    EXPECT_EQ(teamViewText(), "| Team: Lions");
}

// At start the folder's one team opens; of several, the one used there last, kept in a note
// of its own beside them (never taken as a path, written atomically, only when it changes).
TEST_F(TeamCommandTest, AtStartTheFoldersOneTeamOrTheOneUsedLastThereOpens) {
    const std::filesystem::path note = dir / "LASTTEAM.CBL";
    // Imitates a new program start. The team is closed and the change announced first, so the text
    // returned shows what openTeamAtStart did and not the team shown before; the list is marked
    // dirty because the test changes files behind its back.
    const auto restart = [&] {
        programSeason().team.closeTeamFile();
        programSeason().games.reset();
        programSeason().changed(stateChange::team);
        programSeason().teams.markDirty();
        openTeamAtStart(programSeason());
        return teamViewText();
    };
    makeTeam("Lions");
    EXPECT_EQ(restart(), "| Team: Lions") << "the one team";
    EXPECT_EQ(fileBytes(note), "TEAM001.CBT\r\n");
    makeTeam("Bears");
    // The restart above wrote a note naming Lions. It has to go, or Lions would open again instead
    // of the choice being left to the user.
    std::filesystem::remove(note);
    EXPECT_EQ(restart(), "| Team: NONE") << "two teams, none used yet";

    // Any bytes will do: the check further down only wants them unchanged after the note was
    // written. The temporary stream closes its file at the end of the statement, so the content is
    // on disk before the command runs.
    std::ofstream(dir / "CBOPTS.RPT", std::ios::binary) << "settings as they were";
    term->type("B");
    term->key(kbEnter);
    selectTeam(TProgram::deskTop, programSeason());
    EXPECT_EQ(fileBytes(note), "TEAM002.CBT\r\n");
    EXPECT_EQ(restart(), "| Team: Bears") << "the one used last";
    EXPECT_EQ(fileBytes(dir / "CBOPTS.RPT"), "settings as they were");
    EXPECT_EQ(programSeason().teams.nameList(), (std::vector<std::string>{"Bears", "Lions"}));

    // A note opens a team only if it names a team file of this folder. The other entries, the
    // empty one included, must end with no team open, even though TEAM001.CBT exists.
    for (const auto& [kept, shown] : std::vector<std::pair<std::string, std::string>>{
             {"team001.cbt\r\n", "| Team: Lions"},    // the name in another letter case
             {"TEAM003.CBT\r\n", "| Team: NONE"},     // a team removed since
             {"../TEAM001.CBT\r\n", "| Team: NONE"},  // never a path
             {"TEAM001.CBT/x\r\n", "| Team: NONE"},
             {"", "| Team: NONE"}}) {
        SCOPED_TRACE(kept);
        std::ofstream(note, std::ios::binary) << kept;
        EXPECT_EQ(restart(), shown);
    }

    // Kept as it is when it names the team already: no write at all.
    std::ofstream(note, std::ios::binary) << "TEAM001.CBT\r\n";
    // Starts the call counts over, so the zero below covers this restart alone and not the notes
    // written earlier.
    clearFaults();
    EXPECT_EQ(restart(), "| Team: Lions");
    EXPECT_EQ(callsMade(fileOp::create), 0u);
    // A write that fails leaves the note as it was and no temporary file, and says nothing.
    term->type("B");
    checkpoint([] { failNext(fileOp::rename); });
    term->key(kbEnter);
    selectTeam(TProgram::deskTop, programSeason());
    // The note is only a convenience: Bears opens although its note could not be written, and no
    // message is queued because none may appear.
    EXPECT_EQ(teamViewText(), "| Team: Bears");
    EXPECT_EQ(fileBytes(note), "TEAM001.CBT\r\n");
    EXPECT_EQ(filesIn(dir),
              (std::set<std::string>{"CBOPTS.RPT", "LASTTEAM.CBL", "TEAM001.CBT", "TEAM002.CBT"}));
    // Removing another team keeps the note; removing the team it names deletes it.
    for (const auto& [typed, name, left] :
         std::vector<std::tuple<std::string, std::string, std::set<std::string>>>{
             {"B", "Bears", {"CBOPTS.RPT", "LASTTEAM.CBL", "TEAM001.CBT"}},
             {"L", "Lions", {"CBOPTS.RPT"}}}) {
        term->type(typed);
        term->key(kbEnter);
        expectMessage("Warning",
                      "All statistics for the team \"" + name + "\" will be removed.  Continue?");
        removeTeam(TProgram::deskTop, programSeason());
        EXPECT_EQ(filesIn(dir), left);
    }
}

}  // namespace

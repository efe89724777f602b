// Report > Player Season on the headless terminal: the player, the options, the games, the
// rating weights and the report at its destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/player_season_report.h"
#include "season_report_fixture.h"
#include "state/season.h"
#include "tui/dialog.h"

namespace {

// Looked up twice over: as the title of a dialog on the desktop and, in
// expectOptionsDialogCancelled, as the title of the option table, so it has to match both to the
// letter.
constexpr const char* optionsTitle = "Player Season Report Options";
constexpr const char* jones = "Jones, Mike";
// The roster's sorted display names, as the player picker lists them.
enum rosterIndex { brownIndex, jonesIndex, smithIndex, youngIndex };

// SetUp writes the season before it starts the program, so a test of this class begins at the
// menu. A test that needs another team runs on SeasonReportTest directly.
class PlayerSeasonTest : public SeasonReportTest {
  protected:
    void SetUp() override {
        SeasonReportTest::SetUp();
        makeSeason();
        start();
    }
    // Report > Player Season for the player at `index`.
    void runFor(int index) {
        pickPlayerSeason();
        choose(index);
    }
};

// Runs on the base fixture because PlayerSeasonTest fills the roster before the test body begins.
// The team does have one game, so the missing players are the reason for the message; the player
// picker must not open behind it.
TEST_F(SeasonReportTest, PlayerSeasonOfATeamWithoutPlayersIsToldSo) {
    makeTeamWithoutPlayers();
    start();
    pickPlayerSeason();
    checkpoint([&] {
        EXPECT_TRUE(onScreen("There are no players entered for this team."));
        EXPECT_EQ(dialogTitled("Player Season Report"), nullptr);
    });
    term->key(kbEnter);
    run();
    EXPECT_FALSE(settingsFileExists());
    EXPECT_TRUE(noReportMade());
}

TEST_F(PlayerSeasonTest, OptionsDialogHasItsControlsInOrderAndFocusesTheDestinations) {
    runFor(jonesIndex);
    expectOptionsDialogCancelled(optionsTitle, 51, 2);
}

// Brown is the one player whom makeSeason leaves without the data-entered mark, so he is turned
// away at once. Young has the mark and gets as far as the options.
TEST_F(PlayerSeasonTest, PlayerWithoutStatsIsToldSoBeforeTheOptions) {
    runFor(brownIndex);
    expectToldBeforeOptions("There are no stats entered for this player.", optionsTitle);
}

// The two cases reach an empty report in different ways: Young has the data-entered mark but no
// quarter played in a game, while choice 3, Tournament, selects none of the season's conference
// and nonconference games.
TEST_F(PlayerSeasonTest, NoRowInTheGamesSelectedIsToldAfterTheOptionsAreStored) {
    struct noRowCase {
        int player;
        int gamesChoice;
    };
    // Young played no quarter; Jones played no tournament game.
    for (const noRowCase c : {noRowCase{youngIndex, 0}, noRowCase{jonesIndex, 3}}) {
        // chooseGames counts from the stored choice, so the defaults are put back to make
        // gamesChoice equal the stored word whatever an earlier case left.
        programSeason().settings.setPSRpt(PSReport());
        runFor(c.player);
        chooseGames(c.gamesChoice);
        acceptReportOptions(1);
        checkpoint([&] {
            EXPECT_TRUE(showing({"For the games selected,", "no stats entered", "player."}))
                << term->screenText();
            EXPECT_EQ(dialogTitled("Enter Rating Values"), nullptr);
        });
        term->key(kbEnter);
        run();
        EXPECT_TRUE(noReportMade());
        EXPECT_EQ(programSeason().settings.getPSRpt().word(psWord::games), c.gamesChoice);
        // A second reportMgr built on the file shows that the options were saved, not just changed
        // in memory.
        EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getPSRpt().words(),
                  programSeason().settings.getPSRpt().words());
        start();
    }
}

// Esc in the marking dialog does not skip the check for rows: Young has none in the season, so the
// message comes even with nothing marked, and the weights are not asked. For Jones, who has rows,
// the same Esc ends the command without a message.
TEST_F(PlayerSeasonTest, CancelledMarkingOfAPlayerWithoutARowStillTellsOfTheMissingRows) {
    runFor(youngIndex);
    chooseGames(4);  // Select...
    acceptReportOptions(1);
    checkpoint([&] { EXPECT_NE(dialogTitled("Select Games for Report"), nullptr); });
    term->key(kbEsc);
    checkpoint([&] { EXPECT_TRUE(showing({"For the games selected,", "player."})); });
    term->key(kbEnter);
    checkpoint([&] { EXPECT_EQ(dialogTitled("Enter Rating Values"), nullptr); });
    run();
    EXPECT_TRUE(noReportMade());
    EXPECT_EQ(programSeason().settings.getPSRpt().word(psWord::games), 4);
}

// OK with no destination left on stores nothing and keeps the options dialog open. Enter closes
// the message, the focus must then be on subview 2, the destination cluster, and Esc leaves the
// dialog.
TEST_F(PlayerSeasonTest, OkWithoutADestinationIsRefusedWithTheFocusOnTheDestinations) {
    runFor(jonesIndex);
    toggleDestinations(false, true, false);  // the printer, the only one chosen, off
    acceptReportOptions();
    checkpoint([&] { EXPECT_TRUE(onScreen("One or more report destinations must be selected.")); });
    term->key(kbEnter);
    checkpoint([&] {
        TDialog* d = dialogTitled(optionsTitle);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->current, d->subviews()[2]);
    });
    term->key(kbEsc);
    run();
    EXPECT_FALSE(settingsFileExists());
    EXPECT_TRUE(noReportMade());
}

// Each case sets just what brings up the dialog to cancel: File asks for a name, choice 4 asks for
// the games, and with neither the weights come first, since the Rating column is on by default. OK
// has stored the options by then, so the later Esc must not undo them.
TEST_F(PlayerSeasonTest, CancelledDialogsAfterTheOptionsMakeNoReportButKeepTheOptions) {
    struct cancelCase {
        const char* dialog;
        bool file;
        int gamesChoice;
    };
    const cancelCase cases[] = {
        {"Report File Name", true, 0},
        {"Select Games for Report", false, 4},
        {"Enter Rating Values", false, 0},
    };
    for (const cancelCase& c : cases) {
        programSeason().settings.setPSRpt(PSReport());
        runFor(jonesIndex);
        toggleDestinations(false, false, c.file);
        chooseGames(c.gamesChoice);
        acceptReportOptions(1);
        checkpoint([&] { EXPECT_NE(dialogTitled(c.dialog), nullptr) << c.dialog; });
        term->key(kbEsc);
        checkpoint([&] { EXPECT_FALSE(onScreen("For the games selected")) << c.dialog; });
        run();
        EXPECT_TRUE(noReportMade()) << c.dialog;
        EXPECT_EQ(programSeason().settings.getPSRpt().word(psWord::file), c.file ? 1 : 0)
            << c.dialog;
        EXPECT_EQ(programSeason().settings.getPSRpt().word(psWord::games), c.gamesChoice)
            << c.dialog;
        EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getPSRpt().words(),
                  programSeason().settings.getPSRpt().words());
        start();
    }
}

TEST_F(PlayerSeasonTest, CancelledPlayerChoiceEndsTheCommand) {
    pickPlayerSeason();
    checkpoint([&] { EXPECT_NE(dialogTitled("Player Season Report"), nullptr); });
    term->key(kbEsc);
    checkpoint([&] { EXPECT_EQ(dialogTitled(optionsTitle), nullptr); });
    run();
    EXPECT_FALSE(settingsFileExists());
    EXPECT_TRUE(noReportMade());
}

TEST_F(PlayerSeasonTest, OptionsStoredByOkAreShownNextTimeAndSavedInTheSettingsFile) {
    runFor(jonesIndex);
    toggleDestinations(true, true, false);  // Screen on, Printer off
    chooseGames(1);                         // Conference
    acceptReportOptions(1);
    term->key(kbEsc);  // the rating weights dialog
    runFor(jonesIndex);
    checkpoint([&] {
        // The dialog's destination cluster starts at screen column 12, line 5; its games
        // cluster on line 10.
        EXPECT_EQ(rawText(12, 5, 11), " [X] Screen");
        EXPECT_EQ(rawText(12, 6, 12), " [ ] Printer");
        EXPECT_EQ(rawText(12, 11, 15), " (\x07) Conference");
    });
    term->key(kbEsc);
    run();
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 5u);
    // Screen switched on, Printer off, File left off and Conference as choice 1 give the leading 1
    // 0 0 1; the words after them keep their defaults.
    EXPECT_EQ(lines[3].substr(0, 16), "1 0 0 1 1 1 1 1 ") << "line 4 begins with the words";
    EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getPSRpt().words(),
              programSeason().settings.getPSRpt().words());
    EXPECT_TRUE(noReportMade());
}

TEST_F(PlayerSeasonTest, ReportGoesToAFileWithTheWeightsJustConfirmed) {
    runFor(jonesIndex);
    toggleDestinations(false, true, true);  // File instead of Printer
    acceptReportOptions();
    term->type("jones.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_NE(dialogTitled("Enter Rating Values"), nullptr); });
    term->type("5");  // the 3 point made weight
    acceptRating();
    run();
    ASSERT_EQ(programSeason().settings.getRteRec().threePtMadeWt, 5);
    const std::string file = fileBytes(dir / "jones.txt");
    EXPECT_EQ(file, asFile(expectedPS(jones, allGames())));
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the a
    // of "al" would become part of \xA9.
    EXPECT_NE(file.find("Montr\xC3\xA9"
                        "al"),
              std::string::npos)
        << "code page 437 text converted to UTF-8";
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(PlayerSeasonTest, WithoutTheRatingColumnTheWeightsAreNotAsked) {
    runFor(jonesIndex);
    toggleDestinations(false, true, true);
    chooseGames(1);  // Conference
    // chooseGames has used one Tab already, so these three lead to the fourth stop after the
    // destinations, and acceptReportOptions(4) counts the same four back. Up on a cluster's first
    // item wraps round to its last.
    term->keys({kbTab, kbTab, kbTab});
    term->keys({kbUp, kbSpace});  // Rating, the last item of the second column cluster, off
    acceptReportOptions(4);
    term->type("conf.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_EQ(dialogTitled("Enter Rating Values"), nullptr); });
    run();
    EXPECT_EQ(programSeason().settings.getPSRpt().word(psWord::rating), 0);
    EXPECT_EQ(fileBytes(dir / "conf.txt"), asFile(expectedPS(jones, gamesOfType(gtConference))));
}

TEST_F(PlayerSeasonTest, ReportGoesToTheScreen) {
    runFor(jonesIndex);
    toggleDestinations(true, true, false);
    acceptReportOptions();
    acceptRating();
    checkpoint([&] {
        EXPECT_TRUE(windowShows("Player Season Report", expectedPS(jones, allGames())));
        EXPECT_TRUE(onScreen("Player Season Report:  All Games"));
    });
    run();
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(PlayerSeasonTest, APlayerIsFoundByHisRosterEntryWhateverHisNameHolds) {
    // A comma in the last name: his display name no longer splits back into his names.
    const playerName renamed("Smith, Jr", "Al");
    // The games and the roster are renamed separately, and both must agree for his statistics to
    // be found. Split at its first comma, "Smith, Jr, Al" would give the last name Smith, which
    // nobody has now. The entry still sorts third, so smithIndex stays right.
    ASSERT_TRUE(programSeason().games->editPlayerName(playerName("Smith", "Al"), renamed, nullptr));
    ASSERT_EQ(programSeason().team.editPlayerName(playerName("Smith", "Al"), renamed),
              writeResult::written);
    runFor(smithIndex);
    toggleDestinations(true, true, false);
    acceptReportOptions();
    acceptRating();
    checkpoint([&] {
        EXPECT_FALSE(onScreen("There are no stats entered for this player."));
        EXPECT_TRUE(onScreen("Player name:  Smith, Jr, Al"));
        EXPECT_TRUE(windowShows("Player Season Report", expectedPS("Smith, Jr, Al", allGames())));
    });
    run();
}

TEST_F(PlayerSeasonTest, MarkedGamesAreTheOnesReported) {
    runFor(jonesIndex);
    toggleDestinations(false, true, true);
    chooseGames(4);  // Select...
    acceptReportOptions(1);
    term->type("marked.txt");
    term->key(kbEnter);
    // Rows count from 0 in date order, so these are the Lions and Montréal games.
    mark({1, 2});
    acceptRating();
    run();
    const schedList games = allGames();
    EXPECT_EQ(fileBytes(dir / "marked.txt"), asFile(expectedPS(jones, {games[1], games[2]})));
}

}  // namespace

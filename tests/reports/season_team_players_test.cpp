// Report > Team Season Players on the headless terminal: the options, the games, the players,
// the rating weights and the report at its destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/team_season_players_report.h"
#include "season_report_fixture.h"
#include "state/season.h"
#include "tui/dialog.h"

namespace {

constexpr const char* optionsTitle = "Team Season Players Report Options";
// The display names in picker order: mark() takes positions in this list, and expectedTS takes the
// strings, so both sides of a comparison name the same players.
const std::vector<std::string> roster{"Brown, Tom", "Jones, Mike", "Smith, Al", "Young, Zed"};

// As in the team games tests, begin() is a separate call so that a test can set up another team
// before start(), and runReport() resets the options first.
class TeamSeasonPlayersTest : public SeasonReportTest {
  protected:
    void begin() {
        makeSeason();
        start();
    }
    // Report > Team Season Players with the stored options back at their defaults.
    void runReport() {
        programSeason().settings.setTSRpt(TSReport());
        pickTeamSeasonPlayers();
    }
    // From the destination cluster: the games `gameDowns` and the players `playerDowns` below
    // the stored ones; the focus ends on the players cluster.
    void chooseGamesAndPlayers(int gameDowns, int playerDowns) {
        // chooseGames leaves the focus one Tab past the destinations and the next Tab makes two,
        // hence acceptReportOptions(2) after this helper.
        chooseGames(gameDowns);
        term->key(kbTab);
        for (int i = 0; i < playerDowns; ++i)
            term->key(kbDown);
    }
};

TEST_F(TeamSeasonPlayersTest, OptionsDialogHasItsControlsInOrderAndFocusesTheDestinations) {
    begin();
    pickTeamSeasonPlayers();
    expectOptionsDialogCancelled(optionsTitle, 49, 1);
}

TEST_F(TeamSeasonPlayersTest, TeamWithoutGamesIsToldSoBeforeTheOptions) {
    makeTeamWithoutGames();
    start();
    pickTeamSeasonPlayers();
    expectToldBeforeOptions("There are no games entered for this team.", optionsTitle);
}

// The dialogs come in the order file name, games, players, weights. The second case asks for both
// games and players to be marked, and the games dialog must be the one that shows; with choice 1
// for the games, the third case goes straight to the players. The last one leaves all players
// chosen and so arrives at the weights.
TEST_F(TeamSeasonPlayersTest, CancelledDialogsAfterTheOptionsMakeNoReportButKeepTheOptions) {
    struct cancelCase {
        const char* dialog;
        bool file;
        int gamesChoice;
        int playersChoice;
    };
    const cancelCase cases[] = {
        {"Report File Name", true, 0, 0},
        {"Select Games for Report", false, 4, 1},
        {"Select Players for Report", false, 1, 1},
        {"Enter Rating Values", false, 2, 0},
    };
    begin();
    for (const cancelCase& c : cases) {
        runReport();
        toggleDestinations(false, false, c.file);
        chooseGamesAndPlayers(c.gamesChoice, c.playersChoice);
        acceptReportOptions(2);
        checkpoint([&] { EXPECT_NE(dialogTitled(c.dialog), nullptr) << c.dialog; });
        term->key(kbEsc);
        run();
        EXPECT_TRUE(noReportMade()) << c.dialog;
        EXPECT_EQ(programSeason().settings.getTSRpt().word(tspWord::file), c.file ? 1 : 0)
            << c.dialog;
        EXPECT_EQ(programSeason().settings.getTSRpt().word(tspWord::games), c.gamesChoice)
            << c.dialog;
        EXPECT_EQ(programSeason().settings.getTSRpt().word(tspWord::players), c.playersChoice)
            << c.dialog;
        EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getTSRpt().words(),
                  programSeason().settings.getTSRpt().words());
        start();
    }
}

TEST_F(TeamSeasonPlayersTest, OptionsStoredByOkAreShownNextTimeAndSavedInTheSettingsFile) {
    begin();
    pickTeamSeasonPlayers();
    toggleDestinations(true, false, true);  // Screen and File on, Printer still on
    chooseGamesAndPlayers(3, 1);            // Tournament, Select...
    acceptReportOptions(2);
    // With File on, the name is asked first, so this Esc ends the command before the marking of
    // players that was also chosen.
    term->key(kbEsc);  // the file name dialog
    pickTeamSeasonPlayers();
    checkpoint([&] {
        // The dialog's destination cluster starts at screen column 5, line 4; its games
        // cluster on line 9, its players cluster on line 16.
        EXPECT_EQ(rawText(5, 4, 11), " [X] Screen");
        EXPECT_EQ(rawText(5, 5, 12), " [X] Printer");
        EXPECT_EQ(rawText(5, 6, 12), " [X] File...");
        EXPECT_EQ(rawText(5, 12, 15), " (\x07) Tournament");
        EXPECT_EQ(rawText(5, 17, 14), " (\x07) Select...");
    });
    term->key(kbEsc);
    run();
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 5u);
    // All three destinations are on, as Printer was not flipped, and Tournament is choice 3, which
    // gives 1 1 1 3.
    EXPECT_EQ(lines[2].substr(0, 16), "1 1 1 3 1 1 1 1 ") << "line 3 begins with the words";
    EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getTSRpt().words(),
              programSeason().settings.getTSRpt().words());
    EXPECT_TRUE(noReportMade());
}

TEST_F(TeamSeasonPlayersTest, MarkedPlayersOverConferenceGamesGoToAFile) {
    begin();
    runReport();
    toggleDestinations(false, true, true);  // File instead of Printer
    chooseGamesAndPlayers(1, 1);            // Conference, Select...
    acceptReportOptions(2);
    term->type("players.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_NE(dialogTitled("Select Players for Report"), nullptr); });
    // Rows 1 and 2 of the sorted roster are Jones and Smith, the entries roster[1] and roster[2]
    // used for the expected text.
    mark({1, 2});
    checkpoint([&] { EXPECT_NE(dialogTitled("Enter Rating Values"), nullptr); });
    acceptRating();
    run();
    const std::string file = fileBytes(dir / "players.txt");
    // Conference leaves the Hawks and Montréal games. Smith has numbers in the first only, so the
    // two players' rows rest on different numbers of games.
    EXPECT_EQ(file, asFile(expectedTS(gamesOfType(gtConference), {roster[1], roster[2]})));
    EXPECT_NE(file.find("Jones, Mike"), std::string::npos);
    EXPECT_EQ(file.find("Brown, Tom"), std::string::npos);
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(TeamSeasonPlayersTest, WithoutTheRatingColumnTheWeightsAreNotAsked) {
    begin();
    runReport();
    toggleDestinations(false, true, true);
    // Starts from the destinations, since neither games nor players are chosen here. The same 7
    // goes to acceptReportOptions, which sends nine Shift+Tabs: seven back, then two to OK.
    for (int i = 0; i < 7; ++i)
        term->key(kbTab);
    term->keys({kbUp, kbSpace});  // Rating, the last item of the last column cluster, off
    acceptReportOptions(7);
    term->type("all.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_EQ(dialogTitled("Enter Rating Values"), nullptr); });
    run();
    EXPECT_EQ(programSeason().settings.getTSRpt().word(tspWord::rating), 0);
    // With all players chosen the whole roster is expected, including Brown without statistics and
    // Young without a quarter.
    EXPECT_EQ(fileBytes(dir / "all.txt"), asFile(expectedTS(allGames(), roster)));
}

// An empty roster does not end this command, unlike Player Season: the message stands in for the
// marking dialog, and after Enter the weights are asked as usual. The team still has its one game,
// so the expected report is made from that game and an empty list of players.
TEST_F(TeamSeasonPlayersTest, MarkingPlayersOfAnEmptyRosterIsToldAndTheReportHasNoPlayerRows) {
    makeTeamWithoutPlayers();
    start();
    runReport();
    toggleDestinations(false, true, true);
    chooseGamesAndPlayers(0, 1);  // Select...
    acceptReportOptions(2);
    term->type("empty.txt");
    term->key(kbEnter);
    checkpoint([&] {
        EXPECT_TRUE(onScreen("There are no players entered for this team."));
        EXPECT_EQ(dialogTitled("Select Players for Report"), nullptr);
    });
    term->key(kbEnter);
    acceptRating();
    run();
    EXPECT_EQ(fileBytes(dir / "empty.txt"), asFile(expectedTS(allGames(), {})));
}

TEST_F(TeamSeasonPlayersTest, ReportGoesToTheScreen) {
    begin();
    runReport();
    toggleDestinations(true, true, false);
    acceptReportOptions();
    acceptRating();
    checkpoint([&] {
        // The window title says "Player" in the singular, unlike the title of the options dialog,
        // and windowShows compares it exactly.
        EXPECT_TRUE(windowShows("Team Season Player Report", expectedTS(allGames(), roster)));
        EXPECT_TRUE(onScreen("Team Season Report:  All Games"));
    });
    run();
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

}  // namespace

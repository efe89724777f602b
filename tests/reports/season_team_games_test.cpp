// Report > Team Season Games on the headless terminal: the options, the games, the rating
// weights and the report at its destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_text/team_season_games_writer.h"
#include "reports/file_viewer.h"
#include "reports/team_season_games_report.h"
#include "season_report_fixture.h"
#include "state/season.h"
#include "tui/dialog.h"

namespace {

constexpr const char* optionsTitle = "Team Season Games Report Options";

// Has no SetUp of its own: most tests call begin(), but the one for a team without games needs
// other data before start(). Tests that look at remembered options pick the menu item directly,
// because runReport() would reset them.
class TeamSeasonGamesTest : public SeasonReportTest {
  protected:
    void begin() {
        makeSeason();
        start();
    }
    // Report > Team Season Games with the stored options back at their defaults.
    void runReport() {
        programSeason().settings.setTSGRpt(TSGReport());
        pickTeamSeasonGames();
    }
};

TEST_F(TeamSeasonGamesTest, OptionsDialogHasItsControlsInOrderAndFocusesTheDestinations) {
    begin();
    pickTeamSeasonGames();
    // 47 is the help context the dialog must carry, and 1 the subview index of its destination
    // cluster, right after the frame.
    expectOptionsDialogCancelled(optionsTitle, 47, 1);
}

TEST_F(TeamSeasonGamesTest, TeamWithoutGamesIsToldSoBeforeTheOptions) {
    makeTeamWithoutGames();
    start();
    pickTeamSeasonGames();
    expectToldBeforeOptions("There are no games entered for this team.", optionsTitle);
}

// The cases follow the order of the dialogs: file name, games to mark, weights. The first two
// appear only when File or choice 4 is set; the third case uses choice 1 so that the stored games
// word differs from the default 0. Printer stays on throughout, so OK is not refused for want of a
// destination.
TEST_F(TeamSeasonGamesTest, CancelledDialogsAfterTheOptionsMakeNoReportButKeepTheOptions) {
    struct cancelCase {
        const char* dialog;
        bool file;
        int gamesChoice;
    };
    const cancelCase cases[] = {
        {"Report File Name", true, 0},
        {"Select Games for Report", false, 4},
        {"Enter Rating Values", false, 1},
    };
    begin();
    for (const cancelCase& c : cases) {
        runReport();
        toggleDestinations(false, false, c.file);
        chooseGames(c.gamesChoice);
        acceptReportOptions(1);
        checkpoint([&] { EXPECT_NE(dialogTitled(c.dialog), nullptr) << c.dialog; });
        term->key(kbEsc);
        run();
        EXPECT_TRUE(noReportMade()) << c.dialog;
        EXPECT_EQ(programSeason().settings.getTSGRpt().word(tsgWord::file), c.file ? 1 : 0)
            << c.dialog;
        EXPECT_EQ(programSeason().settings.getTSGRpt().word(tsgWord::games), c.gamesChoice)
            << c.dialog;
        EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getTSGRpt().words(),
                  programSeason().settings.getTSGRpt().words());
        start();
    }
}

TEST_F(TeamSeasonGamesTest, OptionsStoredByOkAreShownNextTimeAndSavedInTheSettingsFile) {
    begin();
    pickTeamSeasonGames();
    toggleDestinations(true, true, false);  // Screen on, Printer off
    chooseGames(2);                         // Nonconference
    acceptReportOptions(1);
    term->key(kbEsc);  // the rating weights dialog
    // Picked without runReport(), so the dialog has to open with what the first OK stored,
    // although Esc in the weights dialog ended that command.
    pickTeamSeasonGames();
    checkpoint([&] {
        // The dialog's destination cluster starts at screen column 5, line 5; its games
        // cluster on line 10.
        EXPECT_EQ(rawText(5, 5, 11), " [X] Screen");
        EXPECT_EQ(rawText(5, 6, 12), " [ ] Printer");
        EXPECT_EQ(rawText(5, 12, 12), " (\x07) Nonconf");
    });
    term->key(kbEsc);
    run();
    const std::vector<std::string> lines = settingsLines();
    ASSERT_EQ(lines.size(), 5u);
    // Screen on, Printer off, File off and Nonconference as choice 2 give 1 0 0 2; the remaining
    // words were not touched.
    EXPECT_EQ(lines[1].substr(0, 16), "1 0 0 2 1 1 1 1 ") << "line 2 begins with the words";
    EXPECT_EQ(reportMgr(dir / "CBOPTS.RPT").getTSGRpt().words(),
              programSeason().settings.getTSGRpt().words());
    EXPECT_TRUE(noReportMade());
}

TEST_F(TeamSeasonGamesTest, MarkedGamesGoToAFileWithTheWeightsConfirmed) {
    begin();
    runReport();
    toggleDestinations(false, true, true);  // File instead of Printer
    chooseGames(4);                         // Select...
    acceptReportOptions(1);
    term->type("season.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_NE(dialogTitled("Select Games for Report"), nullptr); });
    // Sends Ins on row 0, two Downs, then Ins on row 2: the Hawks and Montréal are marked and the
    // Lions skipped, which the search for "Lions" below confirms.
    mark({0, 2});
    checkpoint([&] { EXPECT_NE(dialogTitled("Enter Rating Values"), nullptr); });
    acceptRating();
    run();
    const schedList games = allGames();
    const std::string file = fileBytes(dir / "season.txt");
    EXPECT_EQ(file, asFile(expectedTSG({games[0], games[2]})));
    EXPECT_NE(file.find("Montr\xC3\xA9"
                        "al"),
              std::string::npos);
    EXPECT_EQ(file.find("Lions"), std::string::npos);
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(TeamSeasonGamesTest, WithoutTheRatingColumnTheWeightsAreNotAsked) {
    begin();
    runReport();
    toggleDestinations(false, true, true);
    chooseGames(3);  // Tournament: none in this season, so the table has no rows
    // With the Tab inside chooseGames these make four, the number handed to acceptReportOptions
    // below. Up wraps from the cluster's first item to its last.
    term->keys({kbTab, kbTab, kbTab});
    term->keys({kbUp, kbSpace});  // Rating, the last item of the second column cluster, off
    acceptReportOptions(4);
    term->type("none.txt");
    term->key(kbEnter);
    checkpoint([&] { EXPECT_EQ(dialogTitled("Enter Rating Values"), nullptr); });
    run();
    EXPECT_EQ(programSeason().settings.getTSGRpt().word(tsgWord::rating), 0);
    // No game matches, yet the file is still written, without game rows. Player Season differs:
    // there an empty selection ends in a message and no report.
    EXPECT_EQ(fileBytes(dir / "none.txt"), asFile(expectedTSG({})));
}

// The mixed case of "season.Csv" shows that the extension is recognised whatever its case and that
// the file keeps the name as typed. The format belongs to the file alone: the same command fills
// the window with the plain text report.
TEST_F(TeamSeasonGamesTest, AFileNamedCsvGetsTheTablesAsCsvWhileTheScreenGetsTheText) {
    begin();
    runReport();
    toggleDestinations(true, true, true);  // Screen and File instead of Printer
    chooseGames(1);                        // Conference
    acceptReportOptions(1);
    term->type("season.Csv");
    term->key(kbEnter);
    acceptRating();
    run();
    const schedList games = gamesOfType(gtConference);
    const tsgReportData data = gatherTSGData(programSeason().team, *programSeason().games, games,
                                             programSeason().settings.getRteRec());
    const std::string file = fileBytes(dir / "season.Csv");
    EXPECT_EQ(file, asFile(tsgReportCsv(programSeason().settings.getTSGRpt(), data)));
    EXPECT_TRUE(file.starts_with("Line,Name,Date,Result,Tot Pts,3pt Att,")) << file;
    // A game row names its game: the opponent, the date with its full year, the result.
    EXPECT_NE(file.find("\r\ngame,Montr\xC3\xA9"
                        "al,1994-02-02,L 44-48,13,"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\r\nteam totals,Team Totals,,,43,"), std::string::npos) << file;
    EXPECT_TRUE(windowShows("Team Season Games Report", expectedTSG(games)));
}

TEST_F(TeamSeasonGamesTest, ReportGoesToTheScreen) {
    begin();
    runReport();
    toggleDestinations(true, true, false);
    acceptReportOptions();
    acceptRating();
    checkpoint([&] {
        EXPECT_TRUE(windowShows("Team Season Games Report", expectedTSG(allGames())));
        EXPECT_TRUE(onScreen("Team Season Report:  All Games"));
    });
    run();
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(tempFiles(dir).empty());
}

// Touches no destination, so it depends on runReport() having restored the defaults, with Printer
// on and Screen off. Only the heading is looked for in the printed output, and no window may have
// opened.
TEST_F(TeamSeasonGamesTest, ReportGoesToThePrinterByDefault) {
    begin();
    runReport();
    acceptReportOptions();
    acceptRating();
    run();
    EXPECT_NE(printed().find("Team Season Report:  All Games"), std::string::npos);
    EXPECT_EQ(reportWindow, nullptr);
}

}  // namespace

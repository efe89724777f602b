// Report > Team Game: the options dialog, the players covered and the report's destinations.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "report_text/option_table.h"
#include "report_ui_support.h"
#include "reports/file_viewer.h"
#include "reports/team_game_report.h"
#include "state/season.h"
#include "text/cp437.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"

namespace {

using TeamGameReportTest = ReportUiTest;

// Names in the order the report and the Select list have them. Brown, Tom has no statistics, so
// whoPlayed leaves him out.
const std::vector<std::string> everyone{"Brown, Tom", "Jones, Mike", "Smith, Al"};
const std::vector<std::string> whoPlayed{"Jones, Mike", "Smith, Al"};

// The dialog's inside (columns 10 to 69 of lines 2 to 22) with the stored defaults.
const std::array<const char*, 21> defaultOptionsDialog{
    "                                                            ",
    "  Destination:                  Main Report Columns         ",
    "  [ ] Screen               [X] Quarters      [X] FT Att     ",
    "  [X] Printer              [X] Total Pts     [X] FT Made    ",
    "  [ ] File...              [X] Pts/Qtr       [X] FT %       ",
    "                           [X] 3pt Att       [X] Assists    ",
    "  Players:                 [X] 3pt Made      [X] Off Reb    ",
    "  (•) All                  [X] 3pt %         [X] Def Reb    ",
    "  ( ) Played               [X] 2pt Att       [X] Tot Reb    ",
    "  ( ) Select...            [X] 2pt Made      [X] Fouls      ",
    "                           [X] 2pt %         [X] Steals     ",
    "  Heading:                 [X] 2&3 Att       [X] Turnovers  ",
    "  [X] Team Names           [X] 2&3 Made      [X] Blk Shots  ",
    "  [X] Date                 [X] 2&3 %         [X] Chg Tkn    ",
    "  [X] C/NC/Tournmt                           [X] Pts Agnst  ",
    "  [X] Home/Away            Team Totals:      [X] Rating...  ",
    "  [X] Final Score          [X] Team                         ",
    "  [X] Team Record          [X] Opponent      [X] Abbr Key   ",
    "  [X] Opponent Record                                       ",
    "  [X] Quarter Scores             OK   ▄        Cancel ▄     ",
    "  [X] Season Qtr Scores        ▀▀▀▀▀▀▀▀        ▀▀▀▀▀▀▀▀     ",
};

TEST_F(TeamGameReportTest, OptionsDialogShowsTheStoredOptions) {
    makeTeam(dir);
    start();
    runTeamGameReport();
    checkpoint([&] {
        EXPECT_NE(term->line(1).find("═ Game Report Options ═"), std::string::npos);
        for (int y = 2; y <= 22; ++y)
            EXPECT_EQ(term->text(10, y, 60), defaultOptionsDialog[y - 2]) << "line " << y;
        EXPECT_EQ(app->getHelpCtx(), 45);
        auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        // In a lambda ASSERT leaves only the lambda. The test goes on, so the queued Esc still
        // closes the dialog and run() can end.
        ASSERT_NE(dialog, nullptr);
        // The dialog hands over one 16-bit word for each entry of the option table; a control
        // without an entry would make the sizes differ.
        EXPECT_EQ(dialog->dataSize(), tgOptionTable.controls.size() * sizeof(uint16_t));
    });
    term->key(kbEsc);
    run();
    EXPECT_FALSE(std::filesystem::exists(dir / "CBOPTS.RPT")) << "Cancel stores nothing";
    EXPECT_EQ(printed(), "");
}

// By default the Printer is the one destination ticked, so unticking it leaves none and OK brings
// a message. The dialog then has to stay open with the focus on the destinations.
TEST_F(TeamGameReportTest, OptionsNeedADestinationAndAreStoredOnOK) {
    makeTeam(dir);
    start();
    std::string shown;
    bool destinationFocused = false;
    runTeamGameReport();
    term->type("p");  // Printer off: no destination left
    acceptOptions();
    checkpoint([&] { shown = term->screenText(); });
    term->key(kbEnter);
    checkpoint([&] {
        auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        ASSERT_NE(dialog, nullptr);
        // The destinations are known by their count: Screen, Printer and File make a cluster of
        // three check boxes.
        auto* focused = dynamic_cast<TCheckBoxes*>(dialog->current);
        destinationFocused = focused != nullptr && focused->count() == 3;
    });
    term->type("s");
    acceptOptions();
    acceptRating();  // the stored options have the Rating column
    run();
    EXPECT_NE(shown.find("One or more report destinations must be selected."), std::string::npos)
        << shown;
    EXPECT_TRUE(destinationFocused);
    std::string stored = fileBytes(dir / "CBOPTS.RPT");
    // The first four words are Screen 1, Printer 0, File 0 and Players 0, which is All: the order
    // setTGOptions() takes them in too.
    EXPECT_EQ(stored.substr(0, 10), "1 0 0 0 1 ") << stored;
    EXPECT_EQ(programSeason().settings.getGmRpt().word(tgWord::screen), 1);
    ASSERT_NE(reportWindow, nullptr);
    EXPECT_EQ(reportWindow->title, "Game Report");
    EXPECT_EQ(printed(), "");
}

// Each hot letter of the dialog belongs to one control: Alt-H reaches Home/Away, not Chg Tkn
// of a later group, and Alt-P the Printer, not the Opponent totals.
TEST_F(TeamGameReportTest, AltLettersReachTheirOwnItem) {
    makeTeam(dir);
    // Screen is on as well, since unticking the Printer as the only destination would make OK be
    // refused.
    setTGOptions(true, true, false);
    start();
    runTeamGameReport();
    term->keys({kbAltH, kbAltP});
    acceptOptions();
    run();
    const gameReportWords words = programSeason().settings.getGmRpt().words();
    EXPECT_EQ(words[tgWord::location], 0) << "Home/Away unticked";
    EXPECT_EQ(words[tgWord::printer], 0) << "Printer unticked";
    // Items whose captions also hold an h or a p, such as Chg Tkn and Pts Agnst, keep their ticks:
    // 1 means that the key went elsewhere.
    EXPECT_EQ(words[tgWord::chargesTaken], 1);
    EXPECT_EQ(words[tgWord::pointsAgainst], 1);
    EXPECT_EQ(words[tgWord::opponentLine], 1);
    EXPECT_EQ(words[tgWord::opponentRecord], 1);
}

TEST_F(TeamGameReportTest, ScreenAndPrinterGetTheWholeReport) {
    makeTeam(dir);
    setTGOptions(true, true, false);
    start();
    runTeamGameReport();
    acceptOptions();
    checkpoint([&] {
        ASSERT_NE(interior(), nullptr);
        EXPECT_NE(term->line(1).find(" Game Report "), std::string::npos);
        // The title is 21 characters, which leaves 57 of the 78 columns: 29 go before it and 28
        // after, so the odd space is on the left.
        EXPECT_EQ(rawText(1, 3, 78),
                  std::string(29, ' ') + "Eagles 62 -- Hawks 58" + std::string(28, ' '));
        EXPECT_FALSE(onScreen("report is being prepared.")) << "the notice is gone";
    });
    run();
    const std::string report = expectedTGReport(everyone);
    EXPECT_EQ(printed(), printerBytesOf(report));
    EXPECT_TRUE(tempFiles(dir).empty());
}

TEST_F(TeamGameReportTest, PlayersWhoPlayedLeaveOutPlayersWithoutStatistics) {
    makeTeam(dir);
    // The fourth argument is the Players choice, counted from 0 down the dialog's buttons: 0 All,
    // 1 Played, 2 Select. Left out, it is 0.
    setTGOptions(false, true, false, 1);
    start();
    runTeamGameReport();
    acceptOptions();
    run();
    EXPECT_EQ(printed(), printerBytesOf(expectedTGReport(whoPlayed)));
    EXPECT_EQ(printed().find("Brown"), std::string::npos);
}

TEST_F(TeamGameReportTest, SelectedPlayersAreTheMarkedOnes) {
    makeTeam(dir);
    setTGOptions(false, true, false, 2);
    start();
    runTeamGameReport();
    acceptOptions();
    term->click({15 + 6, 1 + 2 + 3 + 2});  // Smith, Al: the third name of the list
    term->key(kbEnter);
    run();
    EXPECT_EQ(printed(), printerBytesOf(expectedTGReport({"Smith, Al"})));
}

TEST_F(TeamGameReportTest, NothingToReportIsToldAndNoReportIsMade) {
    // One way to have nothing to report. Where optionsShown is false the message comes without the
    // options dialog, and acceptOptions() must not be called, as its keys would go to the message.
    struct emptyCase {
        const char* what;
        scoreRecord scores;
        uint16_t players;
        const char* message;
        bool optionsShown;
    };
    // In the second case the 50 and 40 give the game statistics, so the options dialog opens. The
    // players' own records are still zero, and the Played choice then finds no one.
    const emptyCase cases[] = {
        {"no stats for the game", {}, 0, "There are no stats entered for this game.", false},
        {"nobody played",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 40},
         1,
         "No player data is entered for this game.",
         true},
    };
    for (const emptyCase& c : cases) {
        SCOPED_TRACE(c.what);
        makeTeam(dir);
        ASSERT_NE(programSeason().game->setScores(c.scores), writeResult::failed);
        for (const std::string& name : everyone) {
            std::string last, first;
            stringToName(name, last, first);
            // Compared with failed rather than written, because storing zeros over a record that
            // is already zero, as Brown's may be, can come back as unchanged.
            ASSERT_NE(programSeason().game->setPlayerRec(playerName(last, first), playerStats{}),
                      writeResult::failed);
        }
        setTGOptions(false, true, false, c.players);
        start();
        std::string shown;
        runTeamGameReport();
        if (c.optionsShown) acceptOptions();
        checkpoint([&] { shown = term->screenText(); });
        term->key(kbEnter);
        run();
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_EQ(printed(), "");
        EXPECT_EQ(reportWindow, nullptr);
        // Gives the next case a fresh fixture. GoogleTest calls TearDown() once more after the
        // body, so each pass has to end on a SetUp().
        TearDown();
        SetUp();
    }
}

// The Rating column needs weights, so with it ticked a second dialog follows the options. Esc
// there drops the whole command, and the printer gets nothing.
TEST_F(TeamGameReportTest, RatingWeightsAreAskedForAndTheirCancelEndsTheReport) {
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "accepted");
        makeTeam(dir);
        setTGOptions(false, true, false, 0, true);
        start();
        std::string shown;
        runTeamGameReport();
        acceptOptions();
        checkpoint([&] { shown = term->screenText(); });
        if (cancel)
            term->key(kbEsc);
        else
            acceptRating();
        run();
        EXPECT_NE(shown.find("Enter Rating Values"), std::string::npos) << shown;
        EXPECT_EQ(printed(), cancel ? "" : printerBytesOf(expectedTGReport(everyone)));
        TearDown();
        SetUp();
    }
}

TEST_F(TeamGameReportTest, FileWithAnEmptyNameWritesNoFileAndSaysSo) {
    makeTeam(dir);
    setTGOptions(false, true, true);
    start();
    std::vector<std::filesystem::path> before;
    // Listed once the program is up, so files it makes while starting are in both lists.
    checkpoint([&] {
        for (const auto& e : std::filesystem::directory_iterator(dir))
            before.push_back(e.path());
    });
    runTeamGameReport();
    acceptOptions();
    checkpoint([&] { EXPECT_TRUE(onScreen("Report File Name")); });
    // Enter on the untouched field gives an empty name. Only the file is dropped for that: the
    // report still reaches the printer, which is checked below.
    term->key(kbEnter);
    checkpoint(
        [&] { EXPECT_TRUE(onScreen("No file name was given, so no report file was written.")); });
    term->key(kbEnter);
    run();
    EXPECT_EQ(printed(), printerBytesOf(expectedTGReport(everyone)));
    std::vector<std::filesystem::path> after;
    // The printer file is left out because the Printer is on and the print makes it after the
    // first listing.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path() != printerFile) after.push_back(e.path());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST_F(TeamGameReportTest, ReplaceAnsweredNoAsksAgainWithTheNameAndCancelEndsTheCommand) {
    makeTeam(dir);
    // All three destinations are on, so the empty printer output and the missing window show that
    // nothing is put out until the file name is settled.
    setTGOptions(true, true, true);
    std::ofstream(dir / "old.txt") << "keep";
    start();
    std::string question, again;
    runTeamGameReport();
    acceptOptions();
    term->type("old.txt");
    term->key(kbEnter);
    checkpoint([&] { question = term->screenText(); });
    term->type("n");
    checkpoint([&] { again = term->screenText(); });
    // The name is still in the field after the No, so Enter alone gives old.txt again and brings
    // the same question back.
    term->key(kbEnter);
    term->key(kbEsc);  // Cancel in the second question
    run();
    EXPECT_NE(question.find("The file name \"old.txt\""), std::string::npos) << question;
    EXPECT_NE(question.find("already exists.  Replace?"), std::string::npos) << question;
    EXPECT_NE(again.find("Report File Name"), std::string::npos) << again;
    EXPECT_NE(again.find("old.txt"), std::string::npos) << again;
    EXPECT_EQ(fileBytes(dir / "old.txt"), "keep");
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(reportWindow, nullptr);
}

TEST_F(TeamGameReportTest, ReplaceAnsweredYesWritesTheReportInUtf8) {
    // The hex escape ends at the q, which is no hex digit. Followed by a letter from a to f or a
    // digit, it would take that in as well.
    makeTeam(dir, "\x90quipe");  // É in code page 437
    setTGOptions(false, true, true);
    std::ofstream(dir / "old.txt") << "keep";
    start();
    runTeamGameReport();
    acceptOptions();
    term->type("old.txt");
    term->key(kbEnter);
    term->type("y");
    run();
    const std::string report = expectedTGReport(everyone);
    ASSERT_NE(report.find("\x90quipe"), std::string::npos);
    const std::string copy = fileBytes(dir / "old.txt");
    EXPECT_EQ(copy, cp437ToUtf8String(report));
    EXPECT_NE(copy.find("Équipe"), std::string::npos);
    EXPECT_NE(copy.find("\r\n"), std::string::npos);
    EXPECT_EQ(printed(), printerBytesOf(report)) << "the printer gets code page 437";
}

TEST_F(TeamGameReportTest, TypedFileNameIsUsedInTheFileSystemsEncoding) {
    makeTeam(dir);
    setTGOptions(false, true, true);
    const std::string typed = "r\x82sum\x82.txt";  // résumé.txt in code page 437
    const std::filesystem::path utf8Name = dir / "r\xc3\xa9sum\xc3\xa9.txt";
    start();
    runTeamGameReport();
    acceptOptions();
    term->type(typed);
    term->key(kbEnter);
    // The second time the file is there: the replace question names it as typed.
    bool asked = false;
    checkpoint([&] { EXPECT_TRUE(std::filesystem::exists(utf8Name)); });
    runTeamGameReport();
    acceptOptions();
    term->type(typed);
    term->key(kbEnter);
    // The screen works in code page 437, so the question is searched for with the bytes as typed,
    // not with the name on disk.
    checkpoint(
        [&] { asked = onScreen("The file name \"" + typed + "\"") && onScreen("Replace?"); });
    term->type("y");
    run();
    EXPECT_TRUE(asked);
    EXPECT_EQ(fileBytes(utf8Name), cp437ToUtf8String(expectedTGReport(everyone)));
    EXPECT_FALSE(std::filesystem::exists(dir / typed)) << "no name of code page 437 bytes";
}

TEST_F(TeamGameReportTest, NameThatCannotBeCreatedIsRefusedAndAskedAgain) {
    makeTeam(dir);
    setTGOptions(false, true, true);
    start();
    std::string shown;
    runTeamGameReport();
    acceptOptions();
    term->type("no such dir/r.txt");
    term->key(kbEnter);
    checkpoint([&] { shown = term->screenText(); });
    term->key(kbEnter);  // the message
    // The refused name stays in the field. It has 17 characters, 11 for the directory, the slash
    // and 5 for the file, so 17 backspaces empty it before the new name is typed.
    for (int i = 0; i < 17; ++i)
        term->key(kbBack);
    term->type("new.txt");
    term->key(kbEnter);
    run();
    EXPECT_NE(shown.find("Unable to create file.  Illegal"), std::string::npos) << shown;
    EXPECT_NE(shown.find("file name or disk problem."), std::string::npos) << shown;
    EXPECT_EQ(fileBytes(dir / "new.txt"), expectedTGReport(everyone));
    EXPECT_EQ(printed(), printerBytesOf(expectedTGReport(everyone)));
}

}  // namespace

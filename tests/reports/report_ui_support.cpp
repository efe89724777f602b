/*
 * Prepares the shared season object for report tests and gives them ways to drive the dialogs and
 * inspect the results. SetUp swaps in settings kept in the test's folder and a file in place of
 * the printer, and TearDown puts the old settings back. A test normally makes the team first, then
 * stores options, starts the program and queues its steps, which take effect in run(). Expected
 * reports are built from the same season object and stored options that the program reads, so they
 * have to be requested while both are still in place.
 */
#include "report_ui_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "report_text/team_game_writer.h"
#include "reports/file_viewer.h"
#include "reports/team_game_report.h"
#include "state/season.h"
#include "tui/desk_top.h"

void ReportUiTest::SetUp() {
    AppTest::SetUp();
    savedSettings_ = programSeason().settings;
    // dir comes from the base class, so its SetUp has to run first. The old settings are saved
    // before this because the season object outlives the test.
    programSeason().settings = reportMgr(dir / "CBOPTS.RPT");
    printerFile = dir / "printer.out";
    ::setenv("COURTBOOK_PRINTER", printerFile.c_str(), 1);
}

void ReportUiTest::TearDown() {
    ::unsetenv("COURTBOOK_PRINTER");
    programSeason().settings = savedSettings_;
    AppTest::TearDown();
}

// A failed ASSERT here leaves only this function; the calling test goes on unless it checks for
// the failure itself.
void ReportUiTest::makeTeam(const std::filesystem::path& where, const std::string& teamName) {
    std::filesystem::create_directories(where);
    const auto back = std::filesystem::current_path();
    // addTeam is given no folder, so the team is created in the working one, which is then
    // restored for the test.
    std::filesystem::current_path(where);
    programSeason().teams.markDirty();
    ASSERT_EQ(programSeason().teams.addTeam(teamName, programSeason().team), 0);
    std::filesystem::current_path(back);
    for (const playerName& p :
         {playerName("Jones", "Mike"), playerName("Smith", "Al"), playerName("Brown", "Tom")})
        ASSERT_EQ(programSeason().team.addPlayer(p), writeResult::written);
    // The game files belong to the team's folder and file name, so this has to follow addTeam.
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    const scheduleItem game(1, 12, 94, "Hawks", true, gtConference);
    ASSERT_EQ(
        programSeason().games->addGame(game, programSeason().team.roster(), programSeason().game),
        1);
    // The scores alternate between the teams: 14 + 18 + 12 + 18 = 62 and 16 + 12 + 14 + 16 = 58,
    // the two totals at the end.
    ASSERT_NE(programSeason().game->setScores({14, 16, 18, 12, 12, 14, 18, 16, 0, 0, 62, 58}),
              writeResult::failed);
    ASSERT_NE(programSeason().game->setPlayerRec(playerName("Jones", "Mike"),
                                                 {4, 3, 1, 10, 6, 4, 3, 2, 5, 3, 4, 2, 1, 0, 1, 8}),
              writeResult::failed);
    ASSERT_NE(programSeason().game->setPlayerRec(playerName("Smith", "Al"),
                                                 {3, 0, 0, 8, 5, 2, 2, 1, 3, 2, 1, 0, 2, 1, 0, 6}),
              writeResult::failed);
}

void ReportUiTest::setTGOptions(bool screen, bool printer, bool file, uint16_t players,
                                bool rating) {
    // Each call starts from a fresh gameReport and not from the stored options, so choices of an
    // earlier call do not carry over.
    gameReportWords words = gameReport().words();
    words[tgWord::screen] = screen;
    words[tgWord::printer] = printer;
    words[tgWord::file] = file;
    words[tgWord::players] = players;
    words[tgWord::rating] = rating;
    gameReport options;
    options.words() = words;
    ASSERT_EQ(programSeason().settings.setGmRpt(options), 0);
}

void ReportUiTest::runTeamGameReport() {
    // Only queues the step: the report is made during run(), so its results belong in a later
    // checkpoint or after run().
    checkpoint([] { teamGameReport(TProgram::deskTop, programSeason()); });
}

// The click lands 3 columns inside the button: 9 + 30 + 3 = 42, on row 1 + 20 = 21.
void ReportUiTest::acceptOptions() {
    // The OK button at (30, 20) of the dialog at (9, 0) of the desktop, which starts on line 1.
    term->click({9 + 33, 1 + 20});
}

// Column 18 + 30 + 3 = 51, row 1 + 1 + 7 = 9.
void ReportUiTest::acceptRating() {
    // The OK button at (30, 7) of the dialog at (18, 1) of the desktop.
    term->click({18 + 33, 1 + 1 + 7});
}

// Each name must have a record in the current game, because the lookup's result is dereferenced
// directly.
std::string ReportUiTest::expectedTGReport(const std::vector<std::string>& players) const {
    playerRecordList rows;
    for (const std::string& name : players)
        rows.insert(*programSeason().game->getPlayerRecList().findPlayerRec(name));
    const tgReportData data =
        gatherTGData(programSeason().team, *programSeason().game, *programSeason().games, rows,
                     programSeason().settings.getRteRec());
    std::string out;
    writeTGReport(out, programSeason().settings.getGmRpt(), data);
    return out;
}

std::string ReportUiTest::printerBytesOf(std::string reportText) {
    // Both pairs are 2 bytes long, so positions stay valid, and stepping over the swapped pair
    // keeps its CR from being matched with a following LF.
    for (size_t at = 0; (at = reportText.find("\r\n", at)) != std::string::npos; at += 2)
        reportText.replace(at, 2, "\n\r");
    return reportText + "\f";
}

std::string ReportUiTest::printed() const {
    return fileBytes(printerFile);
}

std::vector<std::string> ReportUiTest::tempFiles(const std::filesystem::path& where) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(where, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("TMP", 0) == 0) names.push_back(name);
    }
    return names;
}

fileInterior* ReportUiTest::interior() {
    if (!reportWindow) return nullptr;
    for (TView* v : reportWindow->subviews())
        if (auto* i = dynamic_cast<fileInterior*>(v)) return i;
    return nullptr;
}

// Counts by type on the desktop instead of relying on reportWindow, so a window left behind by a
// replacement is found too.
int ReportUiTest::reportWindows() {
    int n = 0;
    for (TView* v : TProgram::deskTop->subviews())
        if (dynamic_cast<fileViewer*>(v) != nullptr) ++n;
    return n;
}

bool ReportUiTest::showing(std::initializer_list<std::string_view> fragments) const {
    for (std::string_view f : fragments)
        if (!onScreen(std::string(f))) return false;
    return true;
}

/*
 * Builds a small season through the program's own data classes, steers the menus and dialogs by
 * keys, and works out what a report should hold. A test first calls a builder, then start(), a
 * menu pick and the option helpers, whose key counts depend on where the focus is and on the
 * options already stored. The expected texts are made from the current data, options and weights
 * in programSeason(), so they fit only once the dialogs have stored their values. Other helpers
 * examine what a command leaves behind: the window, the settings file and the test directory.
 */
#include "season_report_fixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "report_text/option_table.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"
#include "reports/file_viewer.h"
#include "reports/report_output.h"
#include "state/season.h"
#include "text/cp437.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

const playerName brown("Brown", "Tom");
const playerName jones("Jones", "Mike");
const playerName smith("Smith", "Al");
const playerName young("Young", "Zed");

// One game with all that makeSeason writes for it. Brown has no member here because he gets no
// record at all.
struct seasonGame {
    scheduleItem item;
    scoreRecord scores;
    opntStats opponent;
    playerStats jones;
    playerStats smith;
    playerStats young;
};

// Scores come in pairs, own team first, with the totals last: Lions 10+14+12+16+4 = 56 against
// 12+16+10+12+2 = 52. Of a player's numbers the third counts 3 points, the fifth 2 and the seventh
// 1, so Jones has 3*1 + 2*6 + 3 = 18 against the Hawks. The é of Montréal is the code page 437
// byte \x82, split from "al" so that the escape does not take in the a.
const seasonGame fixtureGames[] = {
    {scheduleItem(1, 12, 94, "Hawks", true, gtConference),
     {14, 16, 18, 12, 12, 14, 18, 16, 0, 0, 62, 58},
     {12, 4, 30, 15, 14, 8, 9, 20, 17, 11, 2, 0, 0},
     {4, 3, 1, 10, 6, 4, 3, 2, 5, 3, 4, 2, 1, 0, 1, 8},
     {3, 0, 0, 8, 5, 2, 2, 1, 3, 2, 1, 0, 2, 1, 0, 6},
     {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {scheduleItem(1, 19, 94, "Lions", false, gtNonconference),
     {10, 12, 14, 16, 12, 10, 16, 12, 4, 2, 56, 52},
     {9, 3, 28, 14, 10, 6, 7, 18, 15, 13, 3, 0, 0},
     {4, 2, 1, 6, 3, 2, 2, 1, 4, 2, 3, 1, 2, 0, 0, 10},
     {2, 1, 0, 4, 2, 0, 0, 0, 2, 1, 0, 1, 1, 0, 0, 4},
     {}},
    {scheduleItem(2, 2, 94,
                  "Montr\x82"
                  "al",
                  true, gtConference),
     {8, 12, 10, 14, 12, 12, 14, 10, 0, 0, 44, 48},
     {10, 2, 26, 16, 12, 10, 6, 22, 14, 9, 1, 0, 0},
     {3, 2, 0, 9, 4, 6, 5, 3, 6, 4, 2, 3, 3, 1, 0, 12},
     {},
     {}},
};

}  // namespace

void SeasonReportTest::SetUp() {
    ReportUiTest::SetUp();
}

// addTeam has to come first: the players go into the team it sets up, and the game manager takes
// its directory and file name from that team.
void SeasonReportTest::makeTeamWithoutGames() {
    ASSERT_EQ(programSeason().teams.addTeam("Eagles", programSeason().team), 0);
    for (const playerName& p : {brown, jones, smith, young})
        ASSERT_EQ(programSeason().team.addPlayer(p), writeResult::written);
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
}

// The one game keeps the "no games" message out of the way, so that a test meets the empty roster
// alone. Its handle is dropped at once, as no scores are needed.
void SeasonReportTest::makeTeamWithoutPlayers() {
    ASSERT_EQ(programSeason().teams.addTeam("Eagles", programSeason().team), 0);
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    std::unique_ptr<gameFile> game;
    ASSERT_EQ(
        programSeason().games->addGame(fixtureGames[0].item, programSeason().team.roster(), game),
        1);
}

// The roster must be complete before the first addGame, which takes it as an argument; scores and
// statistics then go in through the handle that addGame returns. The data-entered marks are set on
// the team at the end: Brown is left out, while Young gets one although he played no quarter,
// which gives the tests both kinds of player without a report.
void SeasonReportTest::makeSeason() {
    makeTeamWithoutGames();
    for (const seasonGame& g : fixtureGames) {
        std::unique_ptr<gameFile> game;
        ASSERT_EQ(programSeason().games->addGame(g.item, programSeason().team.roster(), game), 1);
        ASSERT_NE(game->setScores(g.scores), writeResult::failed);
        opntRecord opponent;
        opponent.setOpntRecord(g.opponent);
        ASSERT_NE(game->setOpntRec(opponent), writeResult::failed);
        ASSERT_NE(game->setPlayerRec(jones, g.jones), writeResult::failed);
        ASSERT_NE(game->setPlayerRec(smith, g.smith), writeResult::failed);
        ASSERT_NE(game->setPlayerRec(young, g.young), writeResult::failed);
    }
    for (const playerName& p : {jones, smith, young})
        ASSERT_NE(programSeason().team.setDataEntered(p), writeResult::failed);
}

void SeasonReportTest::pickPlayerSeason() {
    term->key(kbAltR);
    term->type("P");
}

void SeasonReportTest::pickTeamSeasonGames() {
    term->key(kbAltR);
    term->type("S");  // the first of the two items with the hot letter S
}

void SeasonReportTest::pickTeamSeasonPlayers() {
    term->key(kbAltR);
    // A screen position in the open menu, so it has to follow any change to the menu's layout.
    term->click({50, 4});  // S picks the item above it
}

// Walks down only, so the items must be in ascending order. {1, 2} sends Down, Ins, Down, Ins,
// Enter; an item repeated or out of order would send Ins to the current row again.
void SeasonReportTest::mark(const std::vector<int>& items) {
    int at = 0;
    for (int item : items) {
        for (; at < item; ++at)
            term->key(kbDown);
        term->key(kbIns);
    }
    term->key(kbEnter);
}

void SeasonReportTest::choose(int index) {
    for (int i = 0; i < index; ++i)
        term->key(kbDown);
    term->key(kbEnter);
}

// The count must match the Tabs sent before: with tabs = 2, two Shift+Tabs return to the
// destinations and two more reach OK. A wrong count would press Enter on another control.
void SeasonReportTest::acceptReportOptions(int tabs) {
    for (int i = 0; i < tabs + 2; ++i)
        term->key(kbShiftTab);  // back to the destinations, then Cancel, then OK
    term->key(kbEnter);
}

void SeasonReportTest::acceptRating() {
    term->keys({kbShiftTab, kbShiftTab, kbEnter});
}

// True means flip, not switch on. With Printer on by default, (false, true, true) turns Printer
// off and File on. The three Downs go once round the cluster and end on Screen again.
void SeasonReportTest::toggleDestinations(bool screen, bool printer, bool file) {
    for (bool toggle : {screen, printer, file}) {
        if (toggle) term->type(" ");
        term->key(kbDown);
    }
}

// The stored word becomes the old choice plus `downs`, so the two are equal only when the dialog
// opened with choice 0.
void SeasonReportTest::chooseGames(int downs) {
    term->key(kbTab);
    for (int i = 0; i < downs; ++i)
        term->key(kbDown);
}

TDialog* SeasonReportTest::dialogTitled(const std::string& title) {
    for (TView* v : TProgram::deskTop->subviews()) {
        auto* d = dynamic_cast<TDialog*>(v);
        if (d != nullptr && d->title == title) return d;
    }
    return nullptr;
}

schedList SeasonReportTest::allGames() {
    schedList list;
    programSeason().games->getDateOpntStrings(list);
    return list;
}

schedList SeasonReportTest::gamesOfType(uint16_t type) {
    schedList list;
    for (const scheduleItem& item : programSeason().games->getScheduleList())
        if (item.gameType() == type) list.push_back(item.getDateOpntStr());
    return list;
}

bool SeasonReportTest::windowShows(const std::string& title, const std::string& report) const {
    if (reportWindow == nullptr || reportWindow->title != title) return false;
    const fileInterior* in = interior();
    std::vector<std::string> lines;
    std::string_view text = report;
    for (std::string_view line; nextReportLine(text, line);)
        lines.emplace_back(line);
    if (in == nullptr || in->lineCount != static_cast<int16_t>(lines.size())) return false;
    const TRect r = in->getBounds();
    const TRect window = reportWindow->getBounds();
    const int left = window.a.x + r.a.x;
    const int top = 1 + window.a.y + r.a.y;  // the desktop starts on line 1
    const int width = r.b.x - r.a.x;
    for (int row = 0; row < r.b.y - r.a.y && row < static_cast<int>(lines.size()); ++row) {
        std::string expected = lines[static_cast<std::size_t>(row)].substr(0, width);
        expected.resize(static_cast<std::size_t>(width), ' ');
        if (in->lines[static_cast<std::size_t>(row)] != lines[static_cast<std::size_t>(row)] ||
            rawText(left, top + row, width) != expected)
            return false;
    }
    return true;
}

// Made by the writer itself from the settings as they are now, so a comparison tests the choice of
// games, options, weights and destination rather than the wording. Call it after the dialogs have
// stored their values.
std::string SeasonReportTest::expectedPS(const std::string& player, const schedList& games) {
    const psReportData data = gatherPSData(programSeason().team, player, *programSeason().games,
                                           games, programSeason().settings.getRteRec());
    std::string out;
    writePSReport(out, programSeason().settings.getPSRpt(), data);
    return out;
}

std::string SeasonReportTest::expectedTSG(const schedList& games) {
    const tsgReportData data = gatherTSGData(programSeason().team, *programSeason().games, games,
                                             programSeason().settings.getRteRec());
    std::string out;
    writeTSGReport(out, programSeason().settings.getTSGRpt(), data);
    return out;
}

std::string SeasonReportTest::expectedTS(const schedList& games,
                                         const std::vector<std::string>& players) {
    const tspReportData data = gatherTSPData(programSeason().team, *programSeason().games, games,
                                             players, programSeason().settings.getRteRec());
    std::string out;
    writeTSReport(out, programSeason().settings.getTSRpt(), data);
    return out;
}

std::string SeasonReportTest::asFile(const std::string& report) {
    return cp437ToUtf8String(report);
}

bool SeasonReportTest::settingsFileExists() const {
    return std::filesystem::exists(dir / "CBOPTS.RPT");
}

std::vector<std::string> SeasonReportTest::settingsLines() const {
    std::vector<std::string> lines;
    const std::string bytes = fileBytes(dir / "CBOPTS.RPT");
    std::string_view text = bytes;
    for (std::string_view line; nextReportLine(text, line);)
        lines.emplace_back(line);
    return lines;
}

// Judges files by extension: .CBT, .CBG and .RPT may exist, since the season and the stored
// options use them, and a file with another extension counts as a report or a leftover.
bool SeasonReportTest::noReportMade() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".CBT" && ext != ".CBG" && ext != ".RPT") return false;
    }
    return reportWindow == nullptr;
}

// `destinations` is an index among the subviews and differs between dialogs: 2 for Player Season,
// 1 for the two team reports. The option table is found by its title, and each of its controls
// must account for one uint16_t of dialog data.
void SeasonReportTest::expectOptionsDialogCancelled(const std::string& optionsTitle,
                                                    uint16_t helpCtx, size_t destinations) {
    checkpoint([&] {
        TDialog* d = dialogTitled(optionsTitle);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->helpCtx, helpCtx);
        expectLook(*term, *d);
        EXPECT_EQ(d->current, d->subviews()[destinations])
            << "the destination cluster, after the frame";
        const auto table = std::ranges::find_if(
            optionTables(), [&](const optionTable* t) { return t->title == optionsTitle; });
        ASSERT_NE(table, optionTables().end());
        EXPECT_EQ(d->dataSize(), (*table)->controls.size() * sizeof(uint16_t))
            << "a value per control of the table";
    });
    term->key(kbEsc);
    run();
    EXPECT_FALSE(settingsFileExists()) << "Cancel stores nothing";
    EXPECT_TRUE(noReportMade());
}

void SeasonReportTest::expectToldBeforeOptions(const std::string& message,
                                               const std::string& optionsTitle) {
    checkpoint([&] {
        EXPECT_TRUE(onScreen(message));
        EXPECT_EQ(dialogTitled(optionsTitle), nullptr);
    });
    term->key(kbEnter);
    // Checked again after Enter, because the options dialog could still open once the message has
    // closed.
    checkpoint([&] { EXPECT_EQ(dialogTitled(optionsTitle), nullptr) << "the command has ended"; });
    run();
    EXPECT_FALSE(settingsFileExists());
    EXPECT_TRUE(noReportMade());
}

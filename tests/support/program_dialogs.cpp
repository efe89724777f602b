/*
 * Lists the dialogs as data and opens any of them on a copy of a sample season. An entry may
 * adjust the report settings, then names a command and the events that pass the dialogs before the
 * wanted one. The fixture loads the season and puts the previous settings back afterwards. Because
 * a command runs its dialogs before it returns, the whole script is queued before the command is
 * sent.
 */
#include "support/program_dialogs.h"

#include "app/commands.h"
#include "data/report_mgr.h"
#include "state/season.h"
#include "tui/commands.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/program.h"

namespace {

TEvent ok() {
    return messageEvent(evCommand, cmOK);
}

// Stores one option word of a report's settings.
void setTeamGameWord(tgWord::index word, uint16_t value) {
    // Changes one word in a local copy of the record and stores the whole record back, so the
    // other options keep their values. The two functions below do the same for their own reports.
    gameReport record = programSeason().settings.getGmRpt();
    record.words()[word] = value;
    programSeason().settings.setGmRpt(record);
}

void setSeasonGamesWord(tsgWord::index word, uint16_t value) {
    TSGReport record = programSeason().settings.getTSGRpt();
    record.words()[word] = value;
    programSeason().settings.setTSGRpt(record);
}

void setSeasonPlayersWord(tspWord::index word, uint16_t value) {
    TSReport record = programSeason().settings.getTSRpt();
    record.words()[word] = value;
    programSeason().settings.setTSRpt(record);
}

}  // namespace

const std::vector<programDialog>& programDialogs() {
    // Built once, on the first call. The settings functions in it run only when withDialog calls
    // them, so they act on the settings the fixture has loaded by then.
    static const std::vector<programDialog> dialogs = {
        {"select_team", cmSelectTeam, {}, {}},
        {"edit_team_name", cmEditTeamName, {}, {}},
        {"add_team", cmAddTeam, {}, {}},
        {"remove_team", cmRemoveTeam, {}, {}},
        {"change_dir", cmChangeDir, {}, {}},
        {"select_game", cmSelectGame, {}, {}},
        {"edit_game", cmEditGame, {}, {}},
        {"add_game", cmAddGame, {}, {}},
        {"remove_game", cmRemoveGame, {}, {}},
        {"add_player", cmAddPlayer, {}, {}},
        {"remove_player", cmRemovePlayer, {}, {}},
        {"edit_player_name_choice", cmEditPlayerName, {}, {}},
        {"edit_player_name", cmEditPlayerName, {}, {ok()}},
        {"game_score", cmEnterGameScore, {}, {}},
        {"opponent_stats", cmEnterOpntStats, {}, {}},
        {"player_stats_choice", cmEnterPlayerStats, {}, {}},
        {"player_stats", cmEnterPlayerStats, {}, {ok()}},
        {"team_stats", cmEnterTeamStats, {}, {}},
        {"team_game_options", cmTeamGameReport, {}, {}},
        {"report_file_name", cmTeamGameReport, [] { setTeamGameWord(tgWord::file, 1); }, {ok()}},
        {"team_game_players",
         cmTeamGameReport,
         [] {
             // These two words lead past the options dialog to the choice of players. The
             // rating_weights entry sets only the first of them, and the same OK then brings up
             // the weights instead.
             setTeamGameWord(tgWord::screen, 1);  // no file name is asked for
             setTeamGameWord(tgWord::players, 2);
         },
         {ok()}},
        {"rating_weights", cmTeamGameReport, [] { setTeamGameWord(tgWord::screen, 1); }, {ok()}},
        {"team_season_games_options", cmTeamSeasonGmRpt, {}, {}},
        {"season_games_choice",
         cmTeamSeasonGmRpt,
         [] { setSeasonGamesWord(tsgWord::games, 4); },
         {ok()}},
        {"team_season_players_options", cmTeamSeasonReport, {}, {}},
        {"season_players_choice",
         cmTeamSeasonReport,
         [] { setSeasonPlayersWord(tspWord::players, 1); },
         {ok()}},
        {"player_season_choice", cmPlayerSeasonReport, {}, {}},
        {"player_season_options", cmPlayerSeasonReport, {}, {ok()}},
    };
    return dialogs;
}

void PrintTo(const programDialog& d, std::ostream* out) {
    *out << d.name;
}

void ProgramDialogTest::SetUp() {
    AppTest::SetUp();
    // Taken before the settings are replaced below, because the season outlives the test.
    savedSettings_ = programSeason().settings;
    const std::filesystem::path season =
        std::filesystem::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/reports/season";
    // Tests work on this copy, so the checked-in season stays unchanged.
    std::filesystem::copy(season, dir);
    programSeason().settings = reportMgr(dir / settingsFileName);
    start();
    // The bare file name is found because AppTest::SetUp made the test's directory the current
    // one.
    programSeason().team.openTeamFile("TEAM001.CBT");
    programSeason().games =
        std::make_unique<gameFileMgr>(programSeason().team.dir(), programSeason().team.fileName());
    programSeason().changed(stateChange::team);
    // Opens each listed game in turn and keeps the one dated November 20; the others are closed as
    // their pointer goes out of scope.
    for (const gameEntry& game : programSeason().games->getDFList()) {
        auto file = std::make_unique<gameFile>(game.path);
        if (file->schedItem().month() == 11 && file->schedItem().day() == 20)
            programSeason().game = std::move(file);
    }
    // A fatal failure here makes the test framework skip the test body, while TearDown still runs.
    ASSERT_NE(programSeason().game, nullptr) << "the game of November 20";
    programSeason().changed(stateChange::game);
}

void ProgramDialogTest::TearDown() {
    // The base class closes the application and the season's files first; only then do the old
    // settings return.
    AppTest::TearDown();
    programSeason().settings = savedSettings_;
}

void ProgramDialogTest::withDialog(const programDialog& d,
                                   const std::function<void(TDialog&)>& check) {
    // Must come before the command, which reads these settings when it builds its dialogs.
    if (d.settings) d.settings();
    for (const TEvent& step : d.steps)
        term->event(step);
    bool seen = false;
    // Runs once the steps are used up. For "player_stats" the single OK has closed the choice of
    // player, so the dialog now in front is the statistics one.
    checkpoint([&] {
        auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        // A failed assertion leaves only this lambda, so check never gets a null dialog and seen
        // stays false.
        ASSERT_TRUE(dialog != nullptr && dialog->getState(sfModal)) << "no dialog for " << d.name;
        seen = true;
        check(*dialog);
    });
    // Queues more Esc keys than one dialog needs, so that dialogs still open behind it or
    // following it are cancelled too.
    for (int i = 0; i < 6; ++i)
        term->key(kbEsc);
    TEvent command = messageEvent(evCommand, d.command);
    // Returns only when the command's dialogs have closed, having consumed the script on the way.
    app->handleEvent(command);
    // Catches a checkpoint that did not run, which would otherwise let the test pass without
    // checking anything.
    EXPECT_TRUE(seen) << d.name << " was not reached";
}

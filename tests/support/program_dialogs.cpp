#include "support/program_dialogs.h"

#include "app/commands.h"
#include "data/report_mgr.h"
#include "state/globals.h"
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
    gameReportWords words = rptMgr.getGmRpt().getGameReport();
    words[word] = value;
    gameReport record;
    record.setGameReport(words);
    rptMgr.setGmRpt(record);
}

void setSeasonGamesWord(tsgWord::index word, uint16_t value) {
    tsgReportWords words = rptMgr.getTSGRpt().getTSGReport();
    words[word] = value;
    TSGReport record;
    record.setTSGReport(words);
    rptMgr.setTSGRpt(record);
}

void setSeasonPlayersWord(tspWord::index word, uint16_t value) {
    tspReportWords words = rptMgr.getTSRpt().getTSReport();
    words[word] = value;
    TSReport record;
    record.setTSReport(words);
    rptMgr.setTSRpt(record);
}

}  // namespace

const std::vector<programDialog>& programDialogs() {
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
    savedSettings_ = rptMgr;
    const std::filesystem::path season =
        std::filesystem::path(COURTBOOK_SOURCE_DIR) / "tests/fixtures/reports/season";
    std::filesystem::copy(season, dir);
    rptMgr = reportMgr(dir / settingsFileName);
    start();
    currentTeamFile.openTeamFile("TEAM001.CBT");
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.dir(), currentTeamFile.fileName());
    stateChanged(stateChange::team);
    for (const gameEntry& game : currentGFM->getDFList()) {
        auto file = std::make_unique<gameFile>(game.path);
        if (file->schedItem().month() == 11 && file->schedItem().day() == 20)
            currentGameFile = std::move(file);
    }
    ASSERT_NE(currentGameFile, nullptr) << "the game of November 20";
    stateChanged(stateChange::game);
}

void ProgramDialogTest::TearDown() {
    AppTest::TearDown();
    rptMgr = savedSettings_;
}

void ProgramDialogTest::withDialog(const programDialog& d,
                                   const std::function<void(TDialog&)>& check) {
    if (d.settings) d.settings();
    for (const TEvent& step : d.steps)
        term->event(step);
    bool seen = false;
    checkpoint([&] {
        auto* dialog = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        ASSERT_TRUE(dialog != nullptr && dialog->getState(sfModal)) << "no dialog for " << d.name;
        seen = true;
        check(*dialog);
    });
    for (int i = 0; i < 6; ++i)
        term->key(kbEsc);
    TEvent command = messageEvent(evCommand, d.command);
    app->handleEvent(command);
    EXPECT_TRUE(seen) << d.name << " was not reached";
}

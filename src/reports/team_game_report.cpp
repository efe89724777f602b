#include "reports/team_game_report.h"

#include <string>
#include <vector>

#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "report_text/team_game_writer.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/message_box.h"
#include "tui/static_text.h"

namespace {

const std::vector<std::string> destinationItems{"~S~creen", "~P~rinter", "~F~ile..."};
const std::vector<std::string> playerItems{"~A~ll", "P~l~ayed", "S~e~lect..."};
const std::vector<std::string> headingItems{
    "~T~eam Names",  "~D~ate",          "C/~N~C/Tournmt",   "~H~ome/Away",      "F~i~nal Score",
    "Team ~R~ecord", "Opponent Record", "~Q~uarter Scores", "Season Qtr Scores"};
const std::vector<std::string> firstColumnItems{"Q~u~arters", "Total Pts", "Pts/Qtr",    "3pt Att",
                                                "3pt ~M~ade", "~3~pt %",   "2pt Att",    "2pt Made",
                                                "~2~pt %",    "2&3 Att",   "2~&~3 Made", "2&3 ~%~"};
const std::vector<std::string> secondColumnItems{
    "FT Att", "FT Made", "FT %",        "Assists",     "Off Re~b~", "Def Reb",   "Tot Reb",
    "Fouls",  "Steals",  "Turno~v~ers", "Bl~k~ Shots", "Ch~g~ Tkn", "Pts Agnst", "Rating..."};
const std::vector<std::string> totalItems{"Team", "Opponent"};
const std::vector<std::string> keyItems{"Abbr Ke~y~"};

// The dialog and its destination cluster, which gets the focus whenever the dialog runs.
struct optionsDialog {
    TDialog* dialog;
    TCheckBoxes* destination;
};

optionsDialog makeOptionsDialog() {
    auto* d = new TDialog(TRect(9, 0, 71, 23), "Game Report Options");
    auto* destination = new TCheckBoxes(TRect(2, 3, 25, 6), destinationItems);
    d->insert(destination);
    d->insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", destination));
    auto* players = new TRadioButtons(TRect(2, 8, 25, 11), playerItems);
    d->insert(players);
    d->insert(new TLabel(TRect(2, 7, 11, 8), "Players:", players));
    auto* heading = new TCheckBoxes(TRect(2, 13, 25, 22), headingItems);
    d->insert(heading);
    d->insert(new TLabel(TRect(2, 12, 11, 13), "Heading:", heading));
    d->insert(new TCheckBoxes(TRect(27, 3, 43, 15), firstColumnItems));
    d->insert(new TCheckBoxes(TRect(45, 3, 60, 17), secondColumnItems));
    d->insert(new TStaticText(TRect(33, 2, 53, 3), "Main Report Columns"));
    auto* totals = new TCheckBoxes(TRect(27, 17, 43, 19), totalItems);
    d->insert(totals);
    d->insert(new TLabel(TRect(27, 16, 40, 17), "Team Totals:", totals));
    d->insert(new TCheckBoxes(TRect(45, 18, 60, 19), keyItems));
    d->insert(new TButton(TRect(30, 20, 40, 22), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(46, 20, 56, 22), "~C~ancel", cmCancel, bfNormal));
    d->helpCtx = hcGameReportOptions;
    return {d, destination};
}

// Bit k of the result is set where words[first + k] is 1: unlike the season reports, only
// the value 1 checks a box of this dialog.
uint16_t bitsOf(const gameReportWords& words, std::size_t first, std::size_t count) {
    uint16_t bits = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (words[first + k] == 1) bits |= static_cast<uint16_t>(1u << k);
    return bits;
}

// The rows of the report by the players choice; false when there is no report to make.
bool choosePlayers(TDeskTop* deskTop, season& s, uint16_t choice, playerRecordList& players) {
    if (!listChosenGamePlayers(*s.game, choice, players))
        return getPlayers(deskTop, s, players) == cmOK;
    if (choice == tpPlayed && players.empty()) {
        messageBox(noPlayedPlayersMessage, mfInformation | mfOKButton);
        return false;
    }
    return true;
}

}  // namespace

gameOptionData getOptionData(const gameReportWords& words) {
    gameOptionData data{};
    data.destination = bitsOf(words, tgWord::screen, destinationItems.size());
    data.players = words[tgWord::players];
    data.heading = bitsOf(words, tgWord::firstHeading, headingItems.size());
    data.columns1 = bitsOf(words, tgWord::firstColumn, firstColumnItems.size());
    data.columns2 = bitsOf(words, tgWord::secondColumn, secondColumnItems.size());
    data.totals = bitsOf(words, tgWord::teamLine, totalItems.size());
    data.key = bitsOf(words, tgWord::key, keyItems.size());
    return data;
}

gameReportWords getGameReport(const gameOptionData& data) {
    gameReportWords words{};
    setOptionWords(words, tgWord::screen, destinationItems.size(), data.destination);
    words[tgWord::players] = data.players;
    setOptionWords(words, tgWord::firstHeading, headingItems.size(), data.heading);
    setOptionWords(words, tgWord::firstColumn, firstColumnItems.size(), data.columns1);
    setOptionWords(words, tgWord::secondColumn, secondColumnItems.size(), data.columns2);
    setOptionWords(words, tgWord::teamLine, totalItems.size(), data.totals);
    setOptionWords(words, tgWord::key, keyItems.size(), data.key);
    return words;
}

uint16_t getReportSpec(TDeskTop* deskTop, season& s) {
    static_assert(sizeof(gameOptionData) == 7 * sizeof(uint16_t), "one word per control");
    const optionsDialog options = makeOptionsDialog();
    return runReportOptions<gameOptionData>(deskTop, options.dialog, options.destination,
                                            getOptionData(s.settings.getGmRpt().getGameReport()),
                                            [&s](const gameOptionData& data) {
                                                gameReport chosen;
                                                chosen.setGameReport(getGameReport(data));
                                                s.settings.setGmRpt(chosen);
                                            });
}

void makeTGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const playerRecordList& players) {
    const reportDestinations to = reportDestinations::of(s.settings.getGmRpt().getGameReport());
    const tgReportData data =
        gatherTGData(s.team, *s.game, *s.games, players, s.settings.getRteRec());
    const std::string csv =
        fileWantsCsv(to, fileName) ? tgReportCsv(s.settings.getGmRpt(), data) : std::string();
    makeReport(deskTop, "Game Report", to, fileName, tgReportText(s.settings.getGmRpt(), data),
               csv);
}

void teamGameReport(TDeskTop* deskTop, season& s) {
    if (!s.game || !s.games) return;
    if (!s.game->dataEntered()) {
        messageBox(noGameStatsMessage, mfInformation | mfOKButton);
        return;
    }
    if (getReportSpec(deskTop, s) != cmOK) return;
    const gameReportWords words = s.settings.getGmRpt().getGameReport();
    playerRecordList players;
    finishReportCommand(
        deskTop, s, words[tgWord::file] == 1, words[tgWord::rating] == 1,
        [&] { return choosePlayers(deskTop, s, words[tgWord::players], players); },
        [&](const std::string& fileName) { makeTGReport(deskTop, s, fileName, players); });
}

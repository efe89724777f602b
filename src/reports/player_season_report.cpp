#include "reports/player_season_report.h"

#include <vector>

#include "data/report_messages.h"
#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "report_text/player_season_writer.h"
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
const std::vector<std::string> gameItems{"~A~ll", "Co~n~ference", "Nonconf~e~rence", "~T~ournament",
                                         "Se~l~ect..."};
const std::vector<std::string> headingItems{"T~i~tle", "Tea~m~ Name", "Pla~y~er Name"};
const std::vector<std::string> firstColumnItems{"Q~u~arters", "Total Pts", "Pts/~Q~tr", "~3~pt Att",
                                                "3pt Ma~d~e", "3pt ~%~",   "~2~pt Att", "2pt Made",
                                                "2pt %",      "2&3 Att",   "2&3 Made",  "2~&~3 %",
                                                "F~r~ T Att", "Fr T Made", "Fr T %"};
const std::vector<std::string> secondColumnItems{
    "Assists",     "Off Re~b~",   "Def Reb",   "Tot Reb",     "Fouls",    "Steals",
    "Turno~v~ers", "Bl~k~ Shots", "C~h~g Tkn", "Pts A~g~nst", "Rating..."};
const std::vector<std::string> totalItems{"Totals", "Averages"};
const std::vector<std::string> keyItems{"Abbr Key"};

// The player's display name centred on the dialog's second row.
TRect playerTextBounds(std::string_view playerText) {
    const int half = static_cast<int>(playerText.size() / 2);
    return {29 - half, 1, half + 30, 2};
}

TDialog* makeOptionsDialog(std::string_view playerText, TCheckBoxes*& destination) {
    auto* d = new TDialog(TRect(10, 0, 69, 23), "Player Season Report Options");
    d->insert(new TStaticText(playerTextBounds(playerText), playerText));
    destination = new TCheckBoxes(TRect(2, 4, 21, 7), destinationItems);
    d->insert(destination);
    d->insert(new TLabel(TRect(2, 3, 16, 4), "Destination:", destination));
    auto* games = new TRadioButtons(TRect(2, 9, 21, 14), gameItems);
    d->insert(games);
    d->insert(new TLabel(TRect(2, 8, 10, 9), "Games:", games));
    auto* heading = new TCheckBoxes(TRect(2, 16, 21, 19), headingItems);
    d->insert(heading);
    d->insert(new TLabel(TRect(2, 15, 16, 16), "Heading:", heading));
    d->insert(new TCheckBoxes(TRect(24, 4, 40, 19), firstColumnItems));
    d->insert(new TCheckBoxes(TRect(42, 4, 57, 15), secondColumnItems));
    d->insert(new TStaticText(TRect(34, 3, 50, 4), "Report Columns"));
    auto* totals = new TCheckBoxes(TRect(42, 17, 57, 19), totalItems);
    d->insert(totals);
    d->insert(new TLabel(TRect(42, 16, 50, 17), "Totals:", totals));
    d->insert(new TCheckBoxes(TRect(42, 20, 57, 21), keyItems));
    d->insert(new TButton(TRect(9, 20, 19, 22), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(24, 20, 34, 22), "~C~ancel", cmCancel, bfNormal));
    d->helpCtx = hcPlayerSeasonReport;
    return d;
}

// The player chosen from the roster; empty when there is none to report on or the choice was
// cancelled.
std::string choosePlayer(TDeskTop* deskTop, season& s) {
    std::vector<std::string> names;
    s.team.getPlayerNames(names);
    if (names.empty()) {
        tellNoPlayers();
        return {};
    }
    std::string chosen;
    if (getPlayer(deskTop, names, "Player Season Report", hcPlayerSeasonReport, chosen) != cmOK)
        return {};
    return chosen;
}

bool statsEntered(const season& s, const std::string& playerText) {
    const playerName* player = s.team.roster().findByFullName(playerText);
    return player != nullptr && player->dataEntered() != 0;
}

// The player's rows in the chosen games; false when there is no report to make. The rows are
// looked at before a cancelled marking is: a player without a row in any of the listed games
// hears so either way.
bool gatherRows(TDeskTop* deskTop, season& s, uint16_t gamesChoice, const std::string& playerText,
                psReportData& data) {
    schedList games;
    const uint16_t listed = listGames(deskTop, s, gamesChoice, games);
    data = gatherPSData(s.team, playerText, *s.games, games, s.settings.getRteRec());
    if (data.rows.empty()) {
        messageBox(noPlayerStatsInGamesMessage, mfInformation | mfOKButton);
        return false;
    }
    return listed == cmOK;
}

}  // namespace

namespace ps {

PSOptionData getOptionData(const psReportWords& words) {
    PSOptionData data{};
    data.destination = optionBits(words, psWord::screen, destinationItems.size());
    data.games = words[psWord::games];
    data.heading = optionBits(words, psWord::firstHeading, headingItems.size());
    data.columns1 = optionBits(words, psWord::firstColumn, firstColumnItems.size());
    data.columns2 = optionBits(words, psWord::secondColumn, secondColumnItems.size());
    data.totals = optionBits(words, psWord::totals, totalItems.size());
    data.key = optionBits(words, psWord::key, keyItems.size());
    return data;
}

psReportWords getPSReport(const PSOptionData& data) {
    psReportWords words{};
    setOptionWords(words, psWord::screen, destinationItems.size(), data.destination);
    words[psWord::games] = data.games;
    setOptionWords(words, psWord::firstHeading, headingItems.size(), data.heading);
    setOptionWords(words, psWord::firstColumn, firstColumnItems.size(), data.columns1);
    setOptionWords(words, psWord::secondColumn, secondColumnItems.size(), data.columns2);
    setOptionWords(words, psWord::totals, totalItems.size(), data.totals);
    setOptionWords(words, psWord::key, keyItems.size(), data.key);
    return words;
}

}  // namespace ps

uint16_t getPSRptSpec(TDeskTop* deskTop, season& s, std::string_view playerText) {
    static_assert(sizeof(PSOptionData) == 7 * sizeof(uint16_t), "one word per control");
    TCheckBoxes* destination = nullptr;
    TDialog* dialog = makeOptionsDialog(playerText, destination);
    return runReportOptions<PSOptionData>(deskTop, dialog, destination,
                                          ps::getOptionData(s.settings.getPSRpt().getPSReport()),
                                          [&s](const PSOptionData& data) {
                                              PSReport chosen;
                                              chosen.setPSReport(ps::getPSReport(data));
                                              s.settings.setPSRpt(chosen);
                                          });
}

void makePSReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const psReportData& data) {
    const reportDestinations to = reportDestinations::of(s.settings.getPSRpt().getPSReport());
    const std::string csv =
        fileWantsCsv(to, fileName) ? psReportCsv(s.settings.getPSRpt(), data) : std::string();
    makeReport(deskTop, "Player Season Report", to, fileName,
               psReportText(s.settings.getPSRpt(), data), csv);
}

void playerSeasonReport(TDeskTop* deskTop, season& s) {
    if (!s.games) return;
    const std::string playerText = choosePlayer(deskTop, s);
    if (playerText.empty()) return;
    if (!statsEntered(s, playerText)) {
        messageBox(noPlayerStatsMessage, mfInformation | mfOKButton);
        return;
    }
    if (getPSRptSpec(deskTop, s, playerText) != cmOK) return;
    const psReportWords words = s.settings.getPSRpt().getPSReport();
    psReportData data;
    finishReportCommand(
        deskTop, s, words[psWord::file] == 1, words[psWord::rating] == 1,
        [&] { return gatherRows(deskTop, s, words[psWord::games], playerText, data); },
        [&](const std::string& fileName) {
            data.weights =
                s.settings.getRteRec();  // as the rating dialog may just have changed them
            makePSReport(deskTop, s, fileName, data);
        });
}

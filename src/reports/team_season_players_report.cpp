#include "reports/team_season_players_report.h"

#include "entry/help_contexts.h"
#include "entry/roster_commands.h"
#include "report_text/team_season_players_writer.h"
#include "reports/report_output.h"
#include "reports/season_report_common.h"
#include "state/season.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desk_top.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

const std::vector<std::string> destinationItems{"~S~creen", "~P~rinter", "~F~ile..."};
const std::vector<std::string> gameItems{"~A~ll", "Co~n~f", "Nonconf", "~T~ournament",
                                         "S~e~lect..."};
const std::vector<std::string> playerItems{"A~l~l", "Select..."};
const std::vector<std::string> headingItems{"Tea~m~ Name",    "~R~eport Title",   "Conf Recor~d~",
                                            "Nonconf Record", "To~u~rnmt Record", "Total Record",
                                            "Team ~Q~tr Sc",  "Opnt Qtr Sc"};
const std::vector<std::string> columnItemsA{"~G~ames",    "Quarters",  "Total Pts", "Pts/Qtr",
                                            "Pts~/~Game", "~3~pt Att", "3pt Made",  "3pt ~%~"};
const std::vector<std::string> columnItemsB{"~2~pt Att", "2pt Made",   "2pt %",
                                            "2&3 Att",   "2~&~3 Made", "2&3 %",
                                            "FT Att",    "FT Made",    "FT %"};
const std::vector<std::string> columnItemsC{"Ass~i~sts", "Ast/Game", "Off Re~b~", "Def Reb",
                                            "Tot Reb",   "Reb/Game", "Fouls",     "Steals"};
const std::vector<std::string> columnItemsD{"Stl/Game",     "Turno~v~ers", "TrnOvr/Game",
                                            "Bl~k~ Shots",  "C~h~g Tkn",   "Pts Agnst",
                                            "Pts Agn/Game", "Rating..."};
const std::vector<std::string> totalItems{"Team Totals", "Team Avgs", "Opnt Totals", "Opnt Avgs"};
const std::vector<std::string> keyItems{"Abbr Ke~y~"};

TDialog* makeOptionsDialog(TCheckBoxes*& destination) {
    auto* d = new TDialog(TRect(3, 0, 77, 23), "Team Season Players Report Options");
    destination = new TCheckBoxes(TRect(2, 3, 18, 6), destinationItems);
    d->insert(destination);
    d->insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", destination));
    auto* games = new TRadioButtons(TRect(2, 8, 18, 13), gameItems);
    d->insert(games);
    d->insert(new TLabel(TRect(2, 7, 10, 8), "Games:", games));
    auto* players = new TRadioButtons(TRect(2, 15, 18, 17), playerItems);
    d->insert(players);
    d->insert(new TLabel(TRect(2, 14, 11, 15), "Players:", players));
    auto* heading = new TCheckBoxes(TRect(19, 3, 38, 11), headingItems);
    d->insert(heading);
    d->insert(new TLabel(TRect(19, 2, 34, 3), "Heading:", heading));
    d->insert(new TCheckBoxes(TRect(39, 3, 54, 11), columnItemsA));
    d->insert(new TCheckBoxes(TRect(39, 12, 54, 21), columnItemsB));
    d->insert(new TCheckBoxes(TRect(55, 3, 72, 11), columnItemsC));
    d->insert(new TCheckBoxes(TRect(55, 12, 72, 20), columnItemsD));
    d->insert(new TStaticText(TRect(47, 2, 63, 3), "Report Columns"));
    auto* totals = new TCheckBoxes(TRect(19, 13, 38, 17), totalItems);
    d->insert(totals);
    d->insert(new TLabel(TRect(19, 12, 27, 13), "Totals:", totals));
    d->insert(new TCheckBoxes(TRect(19, 18, 38, 19), keyItems));
    d->insert(new TButton(TRect(7, 20, 17, 22), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(22, 20, 32, 22), "~C~ancel", cmCancel, bfNormal));
    d->helpCtx = hcTeamSeasonPlayersOptions;
    return d;
}

// The players the report covers: the whole roster, or those the user marks; false when the
// marking was cancelled.
bool listPlayers(TDeskTop* deskTop, season& s, uint16_t choice, std::vector<std::string>& players) {
    return listChosenSeasonPlayers(s.team, choice, players) ||
           getPlNames(deskTop, s, players) == cmOK;
}

}  // namespace

TSOptionData getTSOptData(const tspReportWords& words) {
    TSOptionData data{};
    data.destination = optionBits(words, tspWord::screen, destinationItems.size());
    data.games = words[tspWord::games];
    data.players = words[tspWord::players];
    data.heading = optionBits(words, tspWord::firstHeading, headingItems.size());
    data.columnsA = optionBits(words, tspWord::firstColumn, columnItemsA.size());
    data.columnsB = optionBits(words, tspWord::columnsB, columnItemsB.size());
    data.columnsC = optionBits(words, tspWord::columnsC, columnItemsC.size());
    data.columnsD = optionBits(words, tspWord::columnsD, columnItemsD.size());
    data.totals = optionBits(words, tspWord::firstTotals, totalItems.size());
    data.key = optionBits(words, tspWord::key, keyItems.size());
    return data;
}

tspReportWords getTSReport(const TSOptionData& data) {
    tspReportWords words{};
    setOptionWords(words, tspWord::screen, destinationItems.size(), data.destination);
    words[tspWord::games] = data.games;
    words[tspWord::players] = data.players;
    setOptionWords(words, tspWord::firstHeading, headingItems.size(), data.heading);
    setOptionWords(words, tspWord::firstColumn, columnItemsA.size(), data.columnsA);
    setOptionWords(words, tspWord::columnsB, columnItemsB.size(), data.columnsB);
    setOptionWords(words, tspWord::columnsC, columnItemsC.size(), data.columnsC);
    setOptionWords(words, tspWord::columnsD, columnItemsD.size(), data.columnsD);
    setOptionWords(words, tspWord::firstTotals, totalItems.size(), data.totals);
    setOptionWords(words, tspWord::key, keyItems.size(), data.key);
    return words;
}

uint16_t getTSRptSpec(TDeskTop* deskTop, season& s) {
    static_assert(sizeof(TSOptionData) == 10 * sizeof(uint16_t), "one word per control");
    TCheckBoxes* destination = nullptr;
    TDialog* dialog = makeOptionsDialog(destination);
    return runReportOptions<TSOptionData>(deskTop, dialog, destination,
                                          getTSOptData(s.settings.getTSRpt().getTSReport()),
                                          [&s](const TSOptionData& data) {
                                              TSReport chosen;
                                              chosen.setTSReport(getTSReport(data));
                                              s.settings.setTSRpt(chosen);
                                          });
}

void makeTSReport(TDeskTop* deskTop, season& s, const std::string& fileName, const schedList& games,
                  const std::vector<std::string>& players) {
    const reportDestinations to = reportDestinations::of(s.settings.getTSRpt().getTSReport());
    const tspReportData data =
        gatherTSPData(s.team, *s.games, games, players, s.settings.getRteRec());
    const std::string csv =
        fileWantsCsv(to, fileName) ? tspReportCsv(s.settings.getTSRpt(), data) : std::string();
    makeReport(deskTop, "Team Season Player Report", to, fileName,
               tspReportText(s.settings.getTSRpt(), data), csv);
}

void teamSeasonReport(TDeskTop* deskTop, season& s) {
    if (!seasonHasGames(s) || getTSRptSpec(deskTop, s) != cmOK) return;
    const tspReportWords words = s.settings.getTSRpt().getTSReport();
    schedList games;
    std::vector<std::string> players;
    finishReportCommand(
        deskTop, s, words[tspWord::file] == 1, words[tspWord::rating] == 1,
        [&] {
            return listGames(deskTop, s, words[tspWord::games], games) == cmOK &&
                   listPlayers(deskTop, s, words[tspWord::players], players);
        },
        [&](const std::string& fileName) { makeTSReport(deskTop, s, fileName, games, players); });
}

#include "reports/team_season_games_report.h"

#include <vector>

#include "entry/help_contexts.h"
#include "report_text/team_season_games_writer.h"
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
const std::vector<std::string> gameItems{"~A~ll", "Co~n~ference", "Nonconf", "~T~ournament",
                                         "S~e~lect..."};
const std::vector<std::string> headingItems{
    "Tea~m~ Name",      "T~i~tle",        "Conf ~R~ecord", "Nonconf Recor~d~",
    "To~u~rnmt Record", "Tota~l~ Record", "Team ~Q~tr Sc", "Opnt Qtr Sc"};
const std::vector<std::string> firstColumnItems{
    "Total Pts", "3pt Att",    "3pt Made",  "~3~pt %",  "2pt Att",   "2pt Made", "~2~pt %",
    "2&3pt Att", "2&3pt Made", "2~&~3pt %", "Fr T Att", "Fr T Made", "Fr T ~%~"};
const std::vector<std::string> secondColumnItems{
    "Assists", "Off Re~b~",   "Def Reb",     "Tot Reb",   "Fouls",
    "Steals",  "Turno~v~ers", "Bl~k~ Shots", "C~h~g Tkn", "Ratin~g~..."};
const std::vector<std::string> totalItems{"Team Totals", "Team Avgs", "Opnt Totals", "Opnt Avgs"};
const std::vector<std::string> keyItems{"Abbr Ke~y~"};

TDialog* makeOptionsDialog(TCheckBoxes*& destination) {
    auto* d = new TDialog(TRect(3, 1, 77, 22), "Team Season Games Report Options");
    destination = new TCheckBoxes(TRect(2, 3, 18, 6), destinationItems);
    d->insert(destination);
    d->insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", destination));
    auto* games = new TRadioButtons(TRect(2, 8, 18, 13), gameItems);
    d->insert(games);
    d->insert(new TLabel(TRect(2, 7, 10, 8), "Games:", games));
    auto* heading = new TCheckBoxes(TRect(19, 3, 38, 11), headingItems);
    d->insert(heading);
    d->insert(new TLabel(TRect(19, 2, 34, 3), "Heading:", heading));
    d->insert(new TCheckBoxes(TRect(39, 3, 54, 16), firstColumnItems));
    d->insert(new TCheckBoxes(TRect(55, 3, 72, 13), secondColumnItems));
    d->insert(new TStaticText(TRect(47, 2, 63, 3), "Report Columns"));
    auto* totals = new TCheckBoxes(TRect(55, 15, 72, 19), totalItems);
    d->insert(totals);
    d->insert(new TLabel(TRect(55, 14, 63, 15), "Totals:", totals));
    d->insert(new TCheckBoxes(TRect(19, 13, 38, 14), keyItems));
    d->insert(new TButton(TRect(22, 17, 32, 19), "~O~K", cmOK, bfNormal));
    d->insert(new TButton(TRect(40, 17, 50, 19), "~C~ancel", cmCancel, bfNormal));
    d->helpCtx = hcTeamSeasonGamesOptions;
    return d;
}

}  // namespace

TSGOptionData getTSGOptData(const tsgReportWords& words) {
    TSGOptionData data{};
    data.destination = optionBits(words, tsgWord::screen, destinationItems.size());
    data.games = words[tsgWord::games];
    data.heading = optionBits(words, tsgWord::firstHeading, headingItems.size());
    data.columnsA = optionBits(words, tsgWord::firstColumn, firstColumnItems.size());
    data.columnsB = optionBits(words, tsgWord::secondColumn, secondColumnItems.size());
    data.totals = optionBits(words, tsgWord::firstTotals, totalItems.size());
    data.key = optionBits(words, tsgWord::key, keyItems.size());
    return data;
}

tsgReportWords getTSGReport(const TSGOptionData& data) {
    tsgReportWords words{};
    setOptionWords(words, tsgWord::screen, destinationItems.size(), data.destination);
    words[tsgWord::games] = data.games;
    setOptionWords(words, tsgWord::firstHeading, headingItems.size(), data.heading);
    setOptionWords(words, tsgWord::firstColumn, firstColumnItems.size(), data.columnsA);
    setOptionWords(words, tsgWord::secondColumn, secondColumnItems.size(), data.columnsB);
    setOptionWords(words, tsgWord::firstTotals, totalItems.size(), data.totals);
    setOptionWords(words, tsgWord::key, keyItems.size(), data.key);
    return words;
}

uint16_t getTSGRptSpec(TDeskTop* deskTop, season& s) {
    static_assert(sizeof(TSGOptionData) == 7 * sizeof(uint16_t), "one word per control");
    TCheckBoxes* destination = nullptr;
    TDialog* dialog = makeOptionsDialog(destination);
    return runReportOptions<TSGOptionData>(deskTop, dialog, destination,
                                           getTSGOptData(s.settings.getTSGRpt().getTSGReport()),
                                           [&s](const TSGOptionData& data) {
                                               TSGReport chosen;
                                               chosen.setTSGReport(getTSGReport(data));
                                               s.settings.setTSGRpt(chosen);
                                           });
}

void makeTSGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                   const schedList& games) {
    const reportDestinations to = reportDestinations::of(s.settings.getTSGRpt().getTSGReport());
    const tsgReportData data = gatherTSGData(s.team, *s.games, games, s.settings.getRteRec());
    const std::string csv =
        fileWantsCsv(to, fileName) ? tsgReportCsv(s.settings.getTSGRpt(), data) : std::string();
    makeReport(deskTop, "Team Season Games Report", to, fileName,
               tsgReportText(s.settings.getTSGRpt(), data), csv);
}

void teamSeasonGmRpt(TDeskTop* deskTop, season& s) {
    if (!seasonHasGames(s) || getTSGRptSpec(deskTop, s) != cmOK) return;
    const tsgReportWords words = s.settings.getTSGRpt().getTSGReport();
    schedList games;
    finishReportCommand(
        deskTop, s, words[tsgWord::file] == 1, words[tsgWord::rating] == 1,
        [&] { return listGames(deskTop, s, words[tsgWord::games], games) == cmOK; },
        [&](const std::string& fileName) { makeTSGReport(deskTop, s, fileName, games); });
}

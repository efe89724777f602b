// The four reports byte for byte against golden files, over the fixture season and a few
// made-up games.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "report_golden.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"

namespace {

fixtureSeason& season() {
    static fixtureSeason fixture;
    return fixture;
}

// Option words [first, last] set to value.
struct wordRange {
    std::size_t first;
    std::size_t last;
    std::uint16_t value;
};

void store(gameReport& r, const gameReportWords& w) {
    r.setGameReport(w);
}
void store(PSReport& r, const psReportWords& w) {
    r.setPSReport(w);
}
void store(TSGReport& r, const tsgReportWords& w) {
    r.setTSGReport(w);
}
void store(TSReport& r, const tsReportWords& w) {
    r.setTSReport(w);
}

// The report's default options with the given changes.
template <typename Record>
Record optionsWith(std::initializer_list<wordRange> changes) {
    Record record;
    auto words = record.words();
    for (const wordRange& c : changes) {
        for (std::size_t i = c.first; i <= c.last; ++i)
            words[i] = c.value;
    }
    store(record, words);
    return record;
}

template <typename Record>
Record onlyColumns(std::size_t first, std::size_t last, std::initializer_list<std::size_t> columns,
                   std::initializer_list<wordRange> changes = {}) {
    Record record = optionsWith<Record>(changes);
    auto words = record.words();
    for (std::size_t i = first; i <= last; ++i)
        words[i] = 0;
    for (const std::size_t c : columns)
        words[c] = 1;
    store(record, words);
    return record;
}

template <typename Data, typename Options>
std::string reportText(void (*writer)(std::ostream&, const Options&, const Data&),
                       const Options& options, const Data& data) {
    std::ostringstream out;
    writer(out, options, data);
    return out.str();
}

// Team Game

enum class tgPlayers { all, played, select };

tgReportData tgData(int month, int day, tgPlayers which,
                    std::initializer_list<std::string_view> picked = {}) {
    fixtureSeason& s = season();
    const auto game = s.openGame(month, day);
    playerRecordList players;
    switch (which) {
        case tgPlayers::all:
            players = game->getPlayerRecList();
            break;
        case tgPlayers::played:
            game->playersWhoPlayed(players);
            break;
        case tgPlayers::select:
            for (const std::string_view name : picked) {
                players.insert(*game->getPlayerRecList().findPlayerRec(name));
            }
            break;
    }
    return gatherTGData(s.team, *game, *s.games, players, ratingRecord{});
}

// Heading words 4 to 12 and the key off: the table alone.
constexpr wordRange tgNoHeading = {4, 12, 0};
constexpr wordRange tgNoKey = {41, 41, 0};
constexpr wordRange tgNoColumns = {13, 38, 0};

std::string tg(const gameReport& options, const tgReportData& data) {
    return reportText(writeTGReport, options, data);
}

// The heading once for each heading word switched off, and for a nonconference away game.
std::string tgHeadingWordsOff() {
    const tgReportData home = tgData(11, 20, tgPlayers::all);
    const tgReportData away = tgData(12, 3, tgPlayers::all);
    std::string text;
    for (std::size_t word = 4; word <= 12; ++word) {
        text += "--- word " + std::to_string(word) + " off\r\n";
        text +=
            tg(optionsWith<gameReport>({{word, word, 0}, tgNoColumns, tgNoKey, {39, 40, 0}}), home);
    }
    text += "--- nonconference away game, every heading word\r\n";
    text += tg(optionsWith<gameReport>({tgNoColumns, tgNoKey}), away);
    text += "--- nonconference away game, word 6 off\r\n";
    text += tg(optionsWith<gameReport>({{6, 6, 0}, tgNoColumns, tgNoKey}), away);
    return text;
}

// The heading of the example: Eagles against Hawks with every heading word.
tgReportData tgExample() {
    tgReportData data;
    data.teamName = "Eagles";
    data.game = scheduleItem(1, 12, 94, "Hawks", true, gtConference);
    data.scores = {14, 16, 18, 12, 12, 14, 18, 16, 0, 0, 62, 58};
    opntStats opponent{};
    opponent[opntStat::gamesWon] = 5;
    opponent[opntStat::gamesLost] = 4;
    data.opponent.setOpntRecord(opponent);
    data.seasonScores = {130, 120, 141, 126, 128, 131, 150, 139, 4, 2, 553, 518};
    data.wonLost[wonLostStat::allWon] = 7;
    data.wonLost[wonLostStat::allLost] = 2;
    return data;
}

playerRecord madeUpPlayer(std::string_view last, playerStats stats) {
    playerRecord record(playerName(last, "Big"));
    record.setStatRecord(stats);
    return record;
}

// Two players whose assists sum past 65535; one rating past 32767.
tgReportData tgWrapping() {
    tgReportData data;
    data.teamName = "Wrap";
    data.game = scheduleItem(3, 1, 95, "Bears", true, gtTournament);
    playerStats one{};
    one[playerStat::quartersPlayed] = 4;
    one[playerStat::assists] = 40000;
    playerStats two = one;
    two[playerStat::assists] = 30000;
    two[playerStat::steals] = 1000;
    data.players.insert(madeUpPlayer("One", one));
    data.players.insert(madeUpPlayer("Two", two));
    return data;
}

// Player Season

psReportData psData(std::string_view player, const schedList& games,
                    const ratingRecord& weights = {}) {
    return gatherPSData(season().team, player, *season().games, games, weights);
}

schedList conferenceGames() {
    schedList list;
    season().games->getConfDOStrings(list);
    return list;
}

schedList tournamentGames() {
    schedList list;
    season().games->getTrmtDOStrings(list);
    return list;
}

constexpr wordRange psNoHeading = {4, 6, 0};
constexpr wordRange psNoKey = {35, 35, 0};

std::string ps(const PSReport& options, const psReportData& data) {
    return reportText(writePSReport, options, data);
}

// Team Season Games

ratingRecord pointsCountAgainst() {
    ratingRecord weights;
    weights.perPointWt = -1;
    return weights;
}

tsgReportData tsgData(const schedList& games, const ratingRecord& weights = {}) {
    return gatherTSGData(season().team, *season().games, games, weights);
}

constexpr wordRange tsgNoHeading = {4, 11, 0};
constexpr wordRange tsgNoKey = {39, 39, 0};

std::string tsg(const TSGReport& options, const tsgReportData& data) {
    return reportText(writeTSGReport, options, data);
}

// Two made-up games whose assists sum past 65535.
tsgReportData tsgWrapping() {
    tsgReportData data;
    data.heading.teamName = "Wrap";
    playerStats game{};
    game[playerStat::assists] = 40000;
    data.rows = {{"Bears", game}, {"Wolves", game}};
    data.listedGames = 2;
    data.opponentGames = 2;
    return data;
}

seasonHeading tsgExample() {
    return {"Eagles",
            {210, 190, 230, 200, 215, 205, 240, 220, 12, 8, 907, 823},
            {5, 2, 3, 1, 1, 1, 9, 4}};
}

std::string tsgExampleHeading() {
    std::ostringstream out;
    tsg::writeTSGHd(out, TSGReport().getTSGReport(), tsgExample());
    return out.str();
}

// Team Season Players

std::vector<std::string> roster() {
    std::vector<std::string> names;
    season().team.getPlayerNames(names);
    return names;
}

tsReportData tsData(const schedList& games, const std::vector<std::string>& players,
                    const ratingRecord& weights = {}) {
    return gatherTSData(season().team, *season().games, games, players, weights);
}

constexpr wordRange tsNoHeading = {5, 12, 0};
constexpr wordRange tsNoKey = {50, 50, 0};

std::string ts(const TSReport& options, const tsReportData& data) {
    return reportText(writeTSReport, options, data);
}

// The season across December 1999 and January 2000 (see fixtureSeason).
fixtureSeason& millennium() {
    static fixtureSeason fixture("millennium");
    return fixture;
}

std::vector<std::string> millenniumRoster() {
    std::vector<std::string> names;
    millennium().team.getPlayerNames(names);
    return names;
}

struct goldenCase {
    std::string name;
    std::function<std::string()> text;
};

void PrintTo(const goldenCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<goldenCase> goldenCases() {
    using gr = gameReport;
    const std::string adams = "Adams, Bob";
    const std::string baker = "Baker, ";
    const std::string castellanos = "Castellanos-Rivera, Alexandra";
    const std::string diaz = "Diaz, Carl";
    const std::string evans = "Evans, Dan";
    return {
        // Team Game
        {"tg_heading_example",
         [] {
             return tg(optionsWith<gr>({tgNoColumns, tgNoKey, {39, 40, 0}}), tgExample());
         }},
        {"tg_all_players", [] { return tg(gr(), tgData(11, 20, tgPlayers::all)); }},
        {"tg_played_players",
         [] {
             return tg(optionsWith<gr>({tgNoHeading, tgNoKey}), tgData(11, 20, tgPlayers::played));
         }},
        {"tg_selected_players",
         [=] {
             return tg(optionsWith<gr>({tgNoHeading, tgNoKey}),
                       tgData(11, 20, tgPlayers::select, {adams, diaz}));
         }},
        {"tg_no_quarter_scorer",
         [] {
             return tg(onlyColumns<gr>(13, 38, {13, 14, 15, 38}, {tgNoHeading, tgNoKey}),
                       tgData(12, 3, tgPlayers::played));
         }},
        {"tg_twelve_columns_two_groups",
         [] {
             return tg(onlyColumns<gr>(13, 38, {13, 14, 15, 16, 17, 18, 21, 24, 27, 28, 29, 38},
                                       {tgNoHeading, tgNoKey}),
                       tgData(11, 20, tgPlayers::played));
         }},
        {"tg_unselected_percent_ends_group",
         [] {
             return tg(
                 onlyColumns<gr>(13, 38, {13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25, 26, 28, 29},
                                 {tgNoHeading, tgNoKey}),
                 tgData(11, 20, tgPlayers::played));
         }},
        {"tg_no_columns",
         [] { return tg(optionsWith<gr>({tgNoColumns}), tgData(11, 20, tgPlayers::all)); }},
        {"tg_no_columns",
         [] {
             return tg(optionsWith<gr>({tgNoColumns, {39, 40, 0}}), tgData(11, 20, tgPlayers::all));
         }},
        {"tg_empty_selection",
         [] {
             return tg(optionsWith<gr>({tgNoHeading, tgNoKey}), tgData(11, 20, tgPlayers::select));
         }},
        {"tg_empty_selection_no_team_lines",
         [] {
             return tg(optionsWith<gr>({tgNoHeading, tgNoKey, {39, 40, 0}}),
                       tgData(11, 20, tgPlayers::select));
         }},
        {"tg_heading_words_off", tgHeadingWordsOff},
        {"tg_sums_wrap",
         [] {
             return tg(onlyColumns<gr>(13, 38, {13, 28, 33, 38},
                                       {tgNoHeading, {4, 4, 1}, {6, 6, 1}, tgNoKey}),
                       tgWrapping());
         }},
        // Player Season
        {"ps_all_games", [=] { return ps(PSReport(), psData(castellanos, season().allGames())); }},
        {"ps_zero_quarter_game_no_row",
         [=] {
             return ps(optionsWith<PSReport>({psNoHeading, psNoKey}),
                       psData(diaz, season().allGames()));
         }},
        {"ps_totals_without_averages",
         [=] {
             return ps(optionsWith<PSReport>({psNoHeading, psNoKey, {34, 34, 0}}),
                       psData(diaz, season().allGames()));
         }},
        {"ps_averages_without_totals",
         [=] {
             return ps(optionsWith<PSReport>({psNoHeading, psNoKey, {33, 33, 0}}),
                       psData(diaz, season().allGames()));
         }},
        {"ps_negative_rating_average",
         [=] {
             return ps(onlyColumns<PSReport>(7, 32, {7, 8, 9, 32}, {psNoKey}),
                       psData(baker, season().allGames()));
         }},
        {"ps_conference_games",
         [=] {
             return ps(optionsWith<PSReport>({{3, 3, 1}, {6, 6, 0}, psNoKey}),
                       psData(adams, conferenceGames()));
         }},
        {"ps_no_columns",
         [=] {
             return ps(optionsWith<PSReport>({{7, 32, 0}}), psData(adams, season().allGames()));
         }},
        // Team Season Games
        {"tsg_heading_example", tsgExampleHeading},
        {"tsg_all_games", [] { return tsg(TSGReport(), tsgData(season().allGames())); }},
        {"tsg_no_games_of_type",
         [] {
             return tsg(optionsWith<TSGReport>({{3, 3, 3}, {6, 11, 0}, tsgNoKey}),
                        tsgData(tournamentGames()));
         }},
        {"tsg_only_game_without_data",
         [] {
             return tsg(optionsWith<TSGReport>({{3, 3, 4}, {6, 11, 0}, tsgNoKey}),
                        tsgData({season().game(1, 14)}));
         }},
        {"tsg_totals_without_averages",
         [] {
             return tsg(optionsWith<TSGReport>({tsgNoHeading, tsgNoKey, {36, 36, 0}, {38, 38, 0}}),
                        tsgData(season().allGames()));
         }},
        {"tsg_negative_rating_average",
         [] {
             return tsg(onlyColumns<TSGReport>(12, 34, {12, 34}, {tsgNoHeading, tsgNoKey}),
                        tsgData(season().allGames(), pointsCountAgainst()));
         }},
        {"tsg_no_total_lines",
         [] {
             return tsg(onlyColumns<TSGReport>(12, 34, {12, 15, 25}, {tsgNoHeading, {35, 38, 0}}),
                        tsgData(season().allGames()));
         }},
        {"tsg_no_columns",
         [] {
             return tsg(optionsWith<TSGReport>({{12, 34, 0}}), tsgData(season().allGames()));
         }},
        {"tsg_sums_wrap",
         [] {
             return tsg(onlyColumns<TSGReport>(12, 34, {25, 34}, {tsgNoHeading, tsgNoKey}),
                        tsgWrapping());
         }},
        // Team Season Players
        {"ts_all_players", [] { return ts(TSReport(), tsData(season().allGames(), roster())); }},
        {"ts_selected_players",
         [=] {
             return ts(optionsWith<TSReport>({tsNoHeading, tsNoKey}),
                       tsData(season().allGames(), {adams, evans}));
         }},
        {"ts_totals_without_averages",
         [] {
             return ts(optionsWith<TSReport>({tsNoHeading, tsNoKey, {47, 47, 0}, {49, 49, 0}}),
                       tsData(conferenceGames(), roster()));
         }},
        {"ts_per_game_columns_off",
         [] {
             return ts(optionsWith<TSReport>({tsNoHeading,
                                              tsNoKey,
                                              {31, 31, 0},
                                              {35, 35, 0},
                                              {38, 38, 0},
                                              {40, 40, 0},
                                              {44, 44, 0}}),
                       tsData(season().allGames(), roster()));
         }},
        {"ts_no_games_of_type",
         [] {
             return ts(optionsWith<TSReport>({{3, 3, 3}, {7, 12, 0}, tsNoKey}),
                       tsData(tournamentGames(), roster()));
         }},
        {"ts_negative_rating_average",
         [=] {
             return ts(onlyColumns<TSReport>(13, 45, {13, 15, 45}, {tsNoHeading, tsNoKey}),
                       tsData(season().allGames(), {baker, castellanos}, pointsCountAgainst()));
         }},
        {"ts_no_players_no_total_lines",
         [] {
             return ts(optionsWith<TSReport>({tsNoHeading, tsNoKey, {46, 49, 0}}),
                       tsData(season().allGames(), {}));
         }},
        {"ts_no_columns",
         [] {
             return ts(optionsWith<TSReport>({{13, 45, 0}}), tsData(season().allGames(), roster()));
         }},
        // A season across the turn of the century, with a comma in a last name and a blank
        // opening a first name
        {"tsg_millennium",
         [] {
             fixtureSeason& m = millennium();
             return tsg(TSGReport(), gatherTSGData(m.team, *m.games, m.allGames(), {}));
         }},
        {"tg_millennium_leap_day",
         [] {
             fixtureSeason& m = millennium();
             const auto game = m.openGame(2, 29);
             return tg(optionsWith<gr>({tgNoKey}),
                       gatherTGData(m.team, *game, *m.games, game->getPlayerRecList(), {}));
         }},
        {"ps_millennium_comma_in_last_name",
         [] {
             fixtureSeason& m = millennium();
             return ps(optionsWith<PSReport>({psNoKey}),
                       gatherPSData(m.team, "Smith, Jr, Bob", *m.games, m.allGames(), {}));
         }},
        {"ps_millennium_blank_first_name",
         [] {
             fixtureSeason& m = millennium();
             return ps(optionsWith<PSReport>({psNoKey}),
                       gatherPSData(m.team, "Lead,  Space", *m.games, m.allGames(), {}));
         }},
        {"ts_millennium",
         [] {
             fixtureSeason& m = millennium();
             return ts(optionsWith<TSReport>({tsNoKey}),
                       gatherTSData(m.team, *m.games, m.allGames(), millenniumRoster(), {}));
         }},
    };
}

class reportGolden : public ::testing::TestWithParam<goldenCase> {};

TEST_P(reportGolden, matchesGoldenFile) {
    expectGolden(GetParam().name, GetParam().text());
}

INSTANTIATE_TEST_SUITE_P(reports, reportGolden, ::testing::ValuesIn(goldenCases()),
                         [](const auto& info) {
                             return info.param.name + "_" + std::to_string(info.index);
                         });

// The layouts' example header blocks (every column selected) appear, in order, in the
// reports with every column.
TEST(reportExamples, headerBlocksWithEveryColumn) {
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"tg_header_blocks_example", "tg_all_players"},
        {"ps_header_blocks_example", "ps_all_games"},
        {"tsg_header_blocks_example", "tsg_all_games"},
        {"ts_header_blocks_example", "ts_all_players"},
    };
    for (const auto& [example, report] : examples) {
        const std::string text = goldenText(report);
        std::istringstream lines(goldenText(example));
        std::vector<std::string> blocks(1);
        for (std::string line; std::getline(lines, line);) {
            if (line == "\r") {
                blocks.emplace_back();
            } else {
                blocks.back() += line + "\n";
            }
        }
        std::size_t from = 0;
        for (const std::string& block : blocks) {
            const std::size_t at = text.find(block, from);
            ASSERT_NE(at, std::string::npos) << example << " block not in " << report << ":\n"
                                             << block;
            from = at + block.size();
        }
    }
}

TEST(reportGather, seasonQueriesFillTheReportData) {
    fixtureSeason& s = season();
    EXPECT_TRUE(psData("Adams, Bob", tournamentGames()).rows.empty());
    EXPECT_EQ(psData("Diaz, Carl", s.allGames()).rows.size(), 3u);

    const tsgReportData games = tsgData(s.allGames());
    EXPECT_EQ(games.listedGames, 5u);
    ASSERT_EQ(games.rows.size(), 4u);
    EXPECT_EQ(games.rows[1].opponent, "Northwestern State Tech");
    EXPECT_EQ(games.opponentGames, 5);
    EXPECT_EQ(games.heading.wonLost[wonLostStat::allWon], 2);

    const tsReportData players = tsData(conferenceGames(), {"Diaz, Carl", "Fox, Eli"});
    EXPECT_EQ(players.listedGames, 3);
    EXPECT_EQ(players.opponentGames, 3);
    ASSERT_EQ(players.players.size(), 2u);
    EXPECT_EQ(players.players[0].games(), 2);
    EXPECT_EQ(players.players[1].games(), 0);
}

}  // namespace

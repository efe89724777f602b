// The four reports byte for byte against golden files, over the fixture season and a few
// made-up games; each golden file's .case file says what made it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report_golden.h"
#include "report_text/advanced_writer.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"

namespace {

// Built on first use and then shared by the tests, so a test that changed it would change what
// later tests read.
fixtureSeason& season() {
    static fixtureSeason fixture;
    return fixture;
}

// The season across December 1999 and January 2000 (see fixtureSeason).
fixtureSeason& millennium() {
    static fixtureSeason fixture("millennium");
    return fixture;
}

// The fixture season of a case by its folder name.
fixtureSeason& seasonNamed(std::string_view name) {
    if (name == "millennium") return millennium();
    // EXPECT and not ASSERT, as a fatal assertion cannot stand in a function that returns a value.
    // An unknown name fails the test, which then goes on with the default season.
    EXPECT_EQ(name, "season") << "no such fixture season";
    return season();
}

// The writers append to a string they are given; this hands them an empty one and returns it. Both
// template types are deduced from the writer as well as from the arguments, so a writer paired
// with another report's options or data does not compile.
template <typename Data, typename Options>
std::string reportText(void (*writer)(std::string&, const Options&, const Data&),
                       const Options& options, const Data& data) {
    std::string out;
    writer(out, options, data);
    return out;
}

// Team Game

enum class tgPlayers { all, played, select };

// Opens one game and gathers its report data with the chosen players; `picked` is read only for
// `select`. The rating weights are the default ones whatever the case says.
tgReportData tgData(fixtureSeason& s, int month, int day, tgPlayers which,
                    const std::vector<std::string>& picked = {}) {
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
            for (const std::string& name : picked) {
                // The lookup result is dereferenced unchecked, so each picked name must be a
                // player of this game.
                players.insert(*game->getPlayerRecList().findPlayerRec(name));
            }
            break;
    }
    return gatherTGData(s.team, *game, *s.games, players, ratingRecord{});
}

std::string tg(const gameReport& options, const tgReportData& data) {
    return reportText(writeTGReport, options, data);
}

// The heading of the example: Eagles against Hawks with every heading word.
tgReportData tgExample() {
    // No players are added, so the example is about the heading.
    tgReportData data;
    data.teamName = "Eagles";
    data.game = scheduleItem(1, 12, 94, "Hawks", true, gtConference);
    // Scores go in pairs, one for each side: four quarters, overtime, final. The first side has 14
    // + 18 + 12 + 18 + 0 = 62, the second 16 + 12 + 14 + 16 + 0 = 58. The totals are typed in and
    // not computed, so a change to a quarter needs a change to the total; the season scores below
    // are laid out the same way.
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
    // A copy, so both players have the same quarters played; the assists are then replaced. 40000
    // + 30000 = 70000, while each count alone still fits in sixteen bits.
    playerStats two = one;
    two[playerStat::assists] = 30000;
    two[playerStat::steals] = 1000;
    data.players.insert(madeUpPlayer("One", one));
    data.players.insert(madeUpPlayer("Two", two));
    return data;
}

// Player Season

psReportData psData(fixtureSeason& s, std::string_view player, const schedList& games,
                    const ratingRecord& weights = {}) {
    return gatherPSData(s.team, player, *s.games, games, weights);
}

schedList conferenceGames(fixtureSeason& s) {
    schedList list;
    s.games->getConfDOStrings(list);
    return list;
}

schedList tournamentGames(fixtureSeason& s) {
    schedList list;
    s.games->getTrmtDOStrings(list);
    return list;
}

std::string ps(const PSReport& options, const psReportData& data) {
    return reportText(writePSReport, options, data);
}

// Team Season Games

ratingRecord pointsCountAgainst() {
    // Only the point weight is changed; the other weights keep their defaults.
    ratingRecord weights;
    weights.perPointWt = -1;
    return weights;
}

tsgReportData tsgData(fixtureSeason& s, const schedList& games, const ratingRecord& weights = {}) {
    return gatherTSGData(s.team, *s.games, games, weights);
}

std::string tsg(const TSGReport& options, const tsgReportData& data) {
    return reportText(writeTSGReport, options, data);
}

// Two made-up games whose assists sum past 65535.
tsgReportData tsgWrapping() {
    tsgReportData data;
    data.heading.teamName = "Wrap";
    playerStats game{};
    game[playerStat::assists] = 40000;
    // Both rows share one set of counts, so the assists come to 2 * 40000 = 80000. Nothing is
    // gathered here, so the two game counts below are set by hand to match the number of rows.
    data.rows = {{"Bears", game, {}}, {"Wolves", game, {}}};
    data.listedGames = 2;
    data.opponentGames = 2;
    return data;
}

seasonHeading tsgExample() {
    // Scores in pairs as in tgExample: 210 + 230 + 215 + 240 + 12 = 907 and 190 + 200 + 205 + 220
    // + 8 = 823. The won and lost pairs end in their sums too: 5 + 3 + 1 = 9 and 2 + 1 + 1 = 4.
    return {"Eagles",
            {210, 190, 230, 200, 215, 205, 240, 220, 12, 8, 907, 823},
            {5, 2, 3, 1, 1, 1, 9, 4}};
}

// Team Season Players

std::vector<std::string> roster(fixtureSeason& s) {
    std::vector<std::string> names;
    s.team.getPlayerNames(names);
    return names;
}

tspReportData tspData(fixtureSeason& s, const schedList& games,
                      const std::vector<std::string>& players, const ratingRecord& weights = {}) {
    return gatherTSPData(s.team, *s.games, games, players, weights);
}

std::string ts(const TSReport& options, const tspReportData& data) {
    return reportText(writeTSReport, options, data);
}

// What made a golden file, read from its .case file beside it: "key: value" lines set the
// report, its option words (as the settings file stores them) and its data set; "say: TEXT"
// adds a line of text; "write" (or "write: heading") adds the report the settings make.
struct caseSettings {
    // One of the names reportOf compares with, such as "team game" or "advanced csv".
    std::string report;
    // As many numbers as the report's option record has words; recordOf checks the count.
    std::vector<std::uint16_t> words;
    std::string season = "season";  // the fixture season's folder
    std::string data = "season";    // or a made-up data set: "example", "wrapping"
    // Month and day as in "11/20"; read only by the team game report.
    std::string game;
    // "all" and "played" are for the team game report, "roster" for the season reports; other
    // values are read as quoted names. A season players or advanced case has to set this, since
    // the default "all" holds no quoted name and so gives an empty list.
    std::string players = "all";
    // One name in double quotes, for the player season report.
    std::string player;
    // "all", "conference", "tournament" or the month/day of a single game.
    std::string games = "all";
    // "default" or "points against"; the team game report does not read it.
    std::string weights = "default";
};

struct reportCase {
    std::string golden;    // the golden file's name
    std::string blocksIn;  // for a file of example header blocks: the report holding them
    // The "say" lines and reports in file order; not compared when blocksIn is set.
    std::string text;
};

// The names in double quotes, in their order ("none" and "roster" hold none).
std::vector<std::string> quotedNames(std::string_view value) {
    std::vector<std::string> names;
    // `at` stands on an opening quote at the start of each round. Text between the names is passed
    // over and commas inside them are kept: "Diaz, Carl", "Fox, Eli" gives two names.
    for (std::size_t at = value.find('"'); at != std::string_view::npos;) {
        const std::size_t end = value.find('"', at + 1);
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "unclosed quote in " << value;
            break;
        }
        names.emplace_back(value.substr(at + 1, end - at - 1));
        at = value.find('"', end + 1);
    }
    return names;
}

std::vector<std::uint16_t> numbersOf(std::string_view value) {
    std::vector<std::uint16_t> numbers;
    std::istringstream in{std::string(value)};
    // Stops at the first thing that is not a number, so "1 0 x 4" gives two words; recordOf then
    // reports the wrong count.
    for (unsigned number = 0; in >> number;)
        numbers.push_back(static_cast<std::uint16_t>(number));
    return numbers;
}

// "11/20" as month and day.
std::pair<int, int> monthDay(std::string_view value) {
    int month = 0;
    int day = 0;
    char slash = 0;
    std::istringstream in{std::string(value)};
    // A bad value is reported and still returned as far as it was read, so the caller goes on with
    // a date such as 0/0.
    if (!(in >> month >> slash >> day) || slash != '/') ADD_FAILURE() << "no month/day: " << value;
    return {month, day};
}

schedList gamesOf(fixtureSeason& s, std::string_view value) {
    if (value == "all") return s.allGames();
    if (value == "conference") return conferenceGames(s);
    if (value == "tournament") return tournamentGames(s);
    // Whatever is not one of the three words must be a date, so a misspelt word shows up as a "no
    // month/day" failure.
    const auto [month, day] = monthDay(value);
    return {s.game(month, day)};
}

ratingRecord weightsOf(std::string_view value) {
    if (value == "points against") return pointsCountAgainst();
    EXPECT_EQ(value, "default") << "weights";
    return {};
}

// One overload for each option record, so that recordOf can write the words back without knowing
// which report it serves.
void store(gameReport& r, const gameReportWords& w) {
    r.words() = w;
}
void store(PSReport& r, const psReportWords& w) {
    r.words() = w;
}
void store(TSGReport& r, const tsgReportWords& w) {
    r.words() = w;
}
void store(TSReport& r, const tspReportWords& w) {
    r.words() = w;
}

template <typename Record>
Record recordOf(const std::vector<std::uint16_t>& words) {
    Record record;
    auto array = record.words();
    EXPECT_EQ(words.size(), array.size()) << "option words of the case";
    // The smaller of the two counts keeps the copy inside both arrays when the case has the wrong
    // number of words: missing ones stay as the new record had them, extra ones are dropped.
    std::copy_n(words.begin(), std::min(words.size(), array.size()), array.begin());
    store(record, array);
    return record;
}

std::string teamGameReport(const caseSettings& c) {
    const gameReport options = recordOf<gameReport>(c.words);
    // The made-up data sets come first, since they need no fixture season and ignore the game and
    // players settings.
    if (c.data == "example") return tg(options, tgExample());
    if (c.data == "wrapping") return tg(options, tgWrapping());
    fixtureSeason& s = seasonNamed(c.season);
    const auto [month, day] = monthDay(c.game);
    if (c.players == "all") return tg(options, tgData(s, month, day, tgPlayers::all));
    if (c.players == "played") return tg(options, tgData(s, month, day, tgPlayers::played));
    return tg(options, tgData(s, month, day, tgPlayers::select, quotedNames(c.players)));
}

std::string teamSeasonGamesReport(const caseSettings& c, bool headingOnly) {
    const TSGReport options = recordOf<TSGReport>(c.words);
    if (headingOnly) {
        EXPECT_EQ(c.data, "example") << "the heading alone is written for the example";
        std::string out;
        // Before "::" only namespaces and types are looked up, so `tsg` here is the writer's
        // namespace and not the function above.
        tsg::writeTSGHd(out, options.words(), tsgExample());
        return out;
    }
    if (c.data == "wrapping") return tsg(options, tsgWrapping());
    fixtureSeason& s = seasonNamed(c.season);
    return tsg(options, tsgData(s, gamesOf(s, c.games), weightsOf(c.weights)));
}

// Makes the text of one "write" line from the settings read so far. `headingOnly` has an effect
// only for the team season games report.
std::string reportOf(const caseSettings& c, bool headingOnly) {
    if (c.report == "team game") return teamGameReport(c);
    if (c.report == "team season games") return teamSeasonGamesReport(c, headingOnly);
    if (c.report == "player season") {
        const std::vector<std::string> player = quotedNames(c.player);
        EXPECT_EQ(player.size(), 1u) << "one player";
        fixtureSeason& s = seasonNamed(c.season);
        // With no name given the failure above is already noted; the empty string avoids indexing
        // an empty list.
        return ps(recordOf<PSReport>(c.words), psData(s, player.empty() ? "" : player[0],
                                                      gamesOf(s, c.games), weightsOf(c.weights)));
    }
    if (c.report == "team season players") {
        fixtureSeason& s = seasonNamed(c.season);
        const std::vector<std::string> players =
            c.players == "roster" ? roster(s) : quotedNames(c.players);
        return ts(recordOf<TSReport>(c.words),
                  tspData(s, gamesOf(s, c.games), players, weightsOf(c.weights)));
    }
    if (c.report == "advanced" || c.report == "advanced csv") {
        fixtureSeason& s = seasonNamed(c.season);
        const std::vector<std::string> players =
            c.players == "roster" ? roster(s) : quotedNames(c.players);
        const tspReportData data = tspData(s, gamesOf(s, c.games), players, weightsOf(c.weights));
        // 1 for the conference games, 0 for all games and 4 for anything else, so the tournament
        // games and a single date get the same word.
        const std::uint16_t gameWord = c.games == "conference" ? 1 : c.games == "all" ? 0 : 4;
        return c.report == "advanced" ? advReportText(data, gameWord) : advReportCsv(data);
    }
    ADD_FAILURE() << "no report \"" << c.report << "\"";
    return {};
}

bool setField(caseSettings& c, const std::string& key, const std::string& value) {
    // Maps each key to the string member it fills. "words" is absent because its value is a list
    // of numbers, which readCase parses itself.
    const std::pair<const char*, std::string caseSettings::*> fields[] = {
        {"report", &caseSettings::report},   {"season", &caseSettings::season},
        {"data", &caseSettings::data},       {"game", &caseSettings::game},
        {"players", &caseSettings::players}, {"player", &caseSettings::player},
        {"games", &caseSettings::games},     {"weights", &caseSettings::weights},
    };
    for (const auto& [name, field] : fields) {
        if (key == name) {
            c.*field = value;
            return true;
        }
    }
    return false;
}

reportCase readCase(const std::filesystem::path& file) {
    // The golden file has the case file's own name unless a "golden" line says otherwise.
    reportCase result{file.stem().string(), {}, {}};
    // Kept from one "write" to the next, so a later report needs only the lines that change, and a
    // setting must stand above the "write" it is meant for.
    caseSettings settings;
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first colon parts key from value, so a "say" text may hold more of them.
        // Without a colon the whole line is the key, which is how a bare "write" works.
        const std::size_t colon = line.find(':');
        const std::string key = line.substr(0, colon);
        std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
        // Takes off one blank only, so a "say" line can begin with blanks of its own: two blanks
        // after the colon leave one in the text.
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        if (key == "write") {
            result.text += reportOf(settings, value == "heading");
        } else if (key == "say") {
            result.text += value + "\r\n";
        } else if (key == "words") {
            settings.words = numbersOf(value);
        } else if (key == "golden") {
            result.golden = value;
        } else if (key == "blocks in") {
            result.blocksIn = value;
        } else if (!setField(settings, key, value)) {
            ADD_FAILURE() << file << ": no such line: " << line;
        }
    }
    return result;
}

std::vector<std::filesystem::path> filesEndingIn(std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(reportFixtures())) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The directory is listed in no set order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// Each block of the example (blocks parted by empty lines) stands, in order, in the report.
void expectBlocksIn(const std::string& example, const std::string& report) {
    const std::string text = goldenText(report);
    // goldenText gives an empty text for a file that does not exist, so this tells a missing
    // report from a missing block.
    ASSERT_FALSE(text.empty()) << report;
    std::istringstream lines(goldenText(example));
    std::vector<std::string> blocks(1);
    for (std::string line; std::getline(lines, line);) {
        // getline takes off the "\n" alone, so an empty line of a CRLF file arrives as "\r". The
        // "\n" put back below makes each block equal to the file's bytes again.
        if (line == "\r") {
            blocks.emplace_back();
        } else {
            blocks.back() += line + "\n";
        }
    }
    std::size_t from = 0;
    for (const std::string& block : blocks) {
        const std::size_t at = text.find(block, from);
        ASSERT_NE(at, std::string::npos) << example << " block not in " << report << ":\n" << block;
        // The next search starts after this block, so blocks in another order or overlapping are
        // not found. An empty block, as two empty lines in a row make, is found at once and moves
        // nothing.
        from = at + block.size();
    }
}

class reportGolden : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(reportGolden, matchesWhatMadeIt) {
    const reportCase c = readCase(GetParam());
    if (!c.blocksIn.empty()) {
        expectBlocksIn(c.golden, c.blocksIn);
    } else {
        expectGolden(c.golden, c.text);
    }
}

// The folder is listed when the tests are registered, so a new .case file becomes a test with no
// change here. Its stem is the test's name and so may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(reports, reportGolden, ::testing::ValuesIn(filesEndingIn(".case")),
                         [](const auto& info) { return info.param.stem().string(); });

// Looks for golden files that no case names. Reading a case also writes its reports, though only
// the golden name is used here.
TEST(reportGoldenFiles, eachSaysWhatMadeIt) {
    std::set<std::string> made;
    for (const std::filesystem::path& file : filesEndingIn(".case"))
        made.insert(readCase(file).golden);
    for (const std::filesystem::path& file : filesEndingIn(".txt"))
        EXPECT_TRUE(made.count(file.stem().string())) << file << " has no .case file";
}

TEST(reportGather, seasonQueriesFillTheReportData) {
    fixtureSeason& s = season();
    EXPECT_TRUE(psData(s, "Adams, Bob", tournamentGames(s)).rows.empty());
    EXPECT_EQ(psData(s, "Diaz, Carl", s.allGames()).rows.size(), 3u);

    const tsgReportData games = tsgData(s, s.allGames());
    EXPECT_EQ(games.listedGames, 5u);
    // Five games are listed but only four have a row, as one game of the fixture has no data
    // entered. Fatal, because a row is indexed next.
    ASSERT_EQ(games.rows.size(), 4u);
    EXPECT_EQ(games.rows[1].opponent, "Northwestern State Tech");
    EXPECT_EQ(games.opponentGames, 5);
    EXPECT_EQ(games.heading.wonLost[wonLostStat::allWon], 2);

    const tspReportData players = tspData(s, conferenceGames(s), {"Diaz, Carl", "Fox, Eli"});
    EXPECT_EQ(players.listedGames, 3);
    EXPECT_EQ(players.opponentGames, 3);
    ASSERT_EQ(players.players.size(), 2u);
    EXPECT_EQ(players.players[0].games(), 2);
    // A player without a game among those chosen still has an entry, with a count of 0.
    EXPECT_EQ(players.players[1].games(), 0);
}

}  // namespace

// The four reports on a full season (25 players, 40 games, every column), against the floor
// of reading the same game files with no computation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"
#include "data/team_file.h"
#include "report_text/player_season_writer.h"
#include "report_text/team_game_writer.h"
#include "report_text/team_season_games_writer.h"
#include "report_text/team_season_players_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int players = 25;
constexpr int games = 40;

std::string playerLast(int i) {
    return "Player" + std::to_string(10 + i);
}

// Small counters that vary by player and game, made consistent (made <= attempted).
std::string playerLine(int p, int g) {
    const int v = (p * 7 + g * 3) % 11;
    const int quarters = 1 + (p + g) % 4;
    const int threeAtt = v % 6, twoAtt = 3 + v, freeAtt = v % 5;
    const int counters[16] = {quarters,    threeAtt, threeAtt / 2, twoAtt, twoAtt / 2, freeAtt,
                              freeAtt / 2, v % 3,    v % 5,        v % 4,  v % 6,      v % 2,
                              v % 3,       v % 2,    v % 2,        v % 7};
    std::string line;
    for (int i = 0; i < 16; ++i)
        line += (i ? " " : "") + std::to_string(counters[i]);
    return line;
}

void writeText(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

// A team directory with a full roster and a full schedule, every game with data entered.
struct fullSeason {
    fullSeason() {
        std::string pattern = (fs::temp_directory_path() / "courtbook-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        std::vector<std::string> team = {"Eagles"};
        for (int p = 0; p < players; ++p)
            team.insert(team.end(), {playerLast(p), "Pat", "1 1"});
        writeText(dir / "TEAM001.CBT", team);
        for (int g = 0; g < games; ++g) {
            const int month = g < 20 ? 12 : 1;
            const int day = 1 + g % 20;
            std::vector<std::string> lines = {
                std::to_string(month) + " " + std::to_string(day) + (month == 12 ? " 94" : " 95"),
                "Opponent " + std::to_string(g),
                std::to_string(g % 2) + " " + std::to_string(g % 3),
                "15 14 16 12 13 15 14 16 0 0 58 57 ", "12 4 40 19 12 8 9 20 15 14 3 5 4"};
            for (int p = 0; p < players; ++p) {
                lines.insert(lines.end(), {playerLast(p), "Pat", "1 1", playerLine(p, g)});
            }
            char name[16];
            std::snprintf(name, sizeof name, "T001G%03d.CBG", g + 1);
            writeText(dir / name, lines);
            gameFiles.push_back(dir / name);
        }
        const fs::path previous = fs::current_path();
        fs::current_path(dir);
        team_.openTeamFile("TEAM001.CBT");
        fs::current_path(previous);
        manager = std::make_unique<gameFileMgr>(dir, "TEAM001.CBT");
        manager->getDateOpntStrings(allGames);
        team_.getPlayerNames(names);
        current = std::make_unique<gameFile>(gameFiles.front());
    }
    ~fullSeason() { fs::remove_all(dir); }

    fs::path dir;
    std::vector<fs::path> gameFiles;
    teamFile team_;
    std::unique_ptr<gameFileMgr> manager;
    std::unique_ptr<gameFile> current;
    schedList allGames;
    std::vector<std::string> names;
    ratingRecord weights;
};

fullSeason& season() {
    static fullSeason s;
    return s;
}

// The floor: every game file's bytes read `passes` times, nothing parsed.
void readGameFiles(benchmark::State& state) {
    fullSeason& s = season();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int pass = 0; pass < state.range(0); ++pass) {
            for (const fs::path& path : s.gameFiles) {
                std::ifstream in(path, std::ios::binary);
                const std::string text{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
                bytes += text.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(readGameFiles)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Every game file read and parsed `passes` times: the floor of loading the season's records.
void parseGameFiles(benchmark::State& state) {
    fullSeason& s = season();
    for (auto _ : state) {
        for (int pass = 0; pass < state.range(0); ++pass) {
            for (const fs::path& path : s.gameFiles) {
                gameFile game(path);
                benchmark::DoNotOptimize(game.getScores());
            }
        }
    }
}
BENCHMARK(parseGameFiles)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

template <typename Write>
void writeReport(benchmark::State& state, Write write) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        write(out);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Gathering reads the team's 40 game files once (the season sums).
void teamGame(benchmark::State& state) {
    fullSeason& s = season();
    writeReport(state, [&](std::ostream& out) {
        const auto data =
            gatherTGData(s.team_, *s.current, *s.manager, s.current->getPlayerRecList(), s.weights);
        writeTGReport(out, gameReport(), data);
    });
}
BENCHMARK(teamGame)->Unit(benchmark::kMicrosecond);

// Gathering reads the 40 listed games once.
void playerSeason(benchmark::State& state) {
    fullSeason& s = season();
    const std::string player = s.names.front();
    writeReport(state, [&](std::ostream& out) {
        const auto data = gatherPSData(s.team_, player, *s.manager, s.allGames, s.weights);
        writePSReport(out, PSReport(), data);
    });
}
BENCHMARK(playerSeason)->Unit(benchmark::kMicrosecond);

// Gathering reads the 40 games once (a read batch): season sums, game totals, opponent sums.
void teamSeasonGames(benchmark::State& state) {
    fullSeason& s = season();
    writeReport(state, [&](std::ostream& out) {
        const auto data = gatherTSGData(s.team_, *s.manager, s.allGames, s.weights);
        writeTSGReport(out, TSGReport(), data);
    });
}
BENCHMARK(teamSeasonGames)->Unit(benchmark::kMicrosecond);

// Gathering reads the 40 games once (a read batch): season sums, player totals, opponent sums.
void teamSeasonPlayers(benchmark::State& state) {
    fullSeason& s = season();
    writeReport(state, [&](std::ostream& out) {
        const auto data = gatherTSData(s.team_, *s.manager, s.allGames, s.names, s.weights);
        writeTSReport(out, TSReport(), data);
    });
}
BENCHMARK(teamSeasonPlayers)->Unit(benchmark::kMicrosecond);

// The writers alone, on data gathered once.
void writersOnly(benchmark::State& state) {
    fullSeason& s = season();
    const auto tgData =
        gatherTGData(s.team_, *s.current, *s.manager, s.current->getPlayerRecList(), s.weights);
    const auto psData = gatherPSData(s.team_, s.names.front(), *s.manager, s.allGames, s.weights);
    const auto tsgData = gatherTSGData(s.team_, *s.manager, s.allGames, s.weights);
    const auto tsData = gatherTSData(s.team_, *s.manager, s.allGames, s.names, s.weights);
    writeReport(state, [&](std::ostream& out) {
        switch (state.range(0)) {
            case 0:
                writeTGReport(out, gameReport(), tgData);
                break;
            case 1:
                writePSReport(out, PSReport(), psData);
                break;
            case 2:
                writeTSGReport(out, TSGReport(), tsgData);
                break;
            default:
                writeTSReport(out, TSReport(), tsData);
                break;
        }
    });
}
BENCHMARK(writersOnly)
    ->ArgName("report")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

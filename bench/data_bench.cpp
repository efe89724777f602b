// Benchmarks the season queries over a full season: 25 players, 40 games.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/game_file.h"
#include "data/rating.h"
#include "data/records.h"
#include "data/team_file.h"

namespace {

// Writes a synthetic season to a temporary directory and times the game file manager's queries on
// it. The season is built once, on first use, and the benchmarks that need files share its manager
// and schedule. Setup done before a benchmark's loop stays out of its time, while result objects
// are created inside the loop so that no iteration starts from the previous one's totals.
// DoNotOptimize keeps the compiler from discarding results nothing else reads.
constexpr int players = 25;
constexpr int games = 40;

// Pads with zeros to three digits, so 7 becomes "007". n must stay within 0 to 999: with four
// digits the unsigned subtraction wraps and the string constructor throws.
std::string threeDigits(int n) {
    std::string digits = std::to_string(n);
    return std::string(3 - digits.size(), '0') + digits;
}

// The roster, the game files and the queries all take their names from here, so the same index
// matches in all three.
playerName nameOf(int player) {
    return playerName("Player" + threeDigits(player), "First");
}

// A season directory with TEAM001.CBT and 40 game files in which every player played.
class season {
  public:
    season() {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtbook-bench-XXXXXX");
        // mkdtemp replaces the X's in place, so the string must be writable and dir can only be
        // set afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        std::string team = "Wildcats\r\n";
        for (int p = 0; p < players; ++p)
            nameOf(p).write(team);
        write("TEAM001.CBT", team);
        for (int g = 1; g <= games; ++g)
            write("T001G" + threeDigits(g) + ".CBG", game(g));
        manager = std::make_unique<gameFileMgr>(dir, "TEAM001.CBT");
        manager->getDateOpntStrings(all);
    }
    ~season() { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::unique_ptr<gameFileMgr> manager;
    schedList all;

  private:
    static std::string game(int g) {
        std::string text;
        // Days stop at 28, so each date is valid in any month. Month and day repeat together only
        // after 84 games, so no two of the 40 share a date; game 40 gets month 5, day 13.
        scheduleItem(1 + g % 12, 1 + g % 28, 95, "Opponent " + std::to_string(g), g % 2 == 0,
                     static_cast<std::uint16_t>(g % 3))
            .write(text);
        // The varying final runs from 40 to 46 against a fixed 45, so the season has games below,
        // level and above: g = 5 gives 45, g = 6 gives 46.
        text += "12 10 13 10 12 10 13 10 0 0 " + std::to_string(40 + g % 7) + " 45 \r\n";
        opntRecord opponent;
        opponent.setOpntRecord(opntStats{10, 3, 30, 12, 12, 7, 5, 10, 15, 11, 2, 3, 4});
        opponent.write(text);
        for (int p = 0; p < players; ++p) {
            playerRecord record(nameOf(p));
            record.setStatRecord(playerStats{4, 5, 2, 10, 6, 4, 3, 2, 5, 3, 4, 1, 2, 1, 0, 8});
            record.write(text);
        }
        return text;
    }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the "\r\n" line ends exactly as built on every platform.
        std::ofstream out(dir / name, std::ios::binary);
        out << text;
    }
};

// The function-local static is built by whichever benchmark calls first, even under a filter, and
// its destructor removes the directory at normal exit.
season& theSeason() {
    static season s;
    return s;
}

void BM_buildGameLists(benchmark::State& state) {
    auto& s = theSeason();
    for (auto _ : state) {
        s.manager->buildGameLists();
        schedList list;
        benchmark::DoNotOptimize(s.manager->getDateOpntStrings(list));
    }
}

void BM_readOneGame(benchmark::State& state) {
    auto& s = theSeason();
    // The path is copied before the loop, so only constructing the game file and taking its total
    // is timed.
    const auto path = s.manager->getDFList()[0].path;
    for (auto _ : state) {
        gameFile game(path);
        benchmark::DoNotOptimize(game.getTotalPts());
    }
}

void BM_getScrRec(benchmark::State& state) {
    auto& s = theSeason();
    for (auto _ : state) {
        scoreRecord scores{};
        wonLostRecord wonLost{};
        benchmark::DoNotOptimize(s.manager->getScrRec(scores, wonLost));
    }
}

void BM_getGameTotalsAllGames(benchmark::State& state) {
    auto& s = theSeason();
    for (auto _ : state) {
        // One iteration walks the whole schedule, so the reported time is per season, not per
        // game.
        for (const auto& game : s.all) {
            playerStats totals{};
            std::string opponent;
            benchmark::DoNotOptimize(s.manager->getGameTotals(game, opponent, totals));
        }
    }
}

void BM_getOpntTotals(benchmark::State& state) {
    auto& s = theSeason();
    for (auto _ : state) {
        opntStats totals{};
        benchmark::DoNotOptimize(s.manager->getOpntTotals(s.all, totals));
        // The game count is timed together with the totals.
        benchmark::DoNotOptimize(s.manager->getNGames(s.all));
    }
}

void BM_getPlGSList(benchmark::State& state) {
    auto& s = theSeason();
    // Index 12 of 25, "Player012", sits mid-roster, with twelve records before his in each game
    // file.
    const playerName player = nameOf(players / 2);
    for (auto _ : state) {
        playerGSList rows;
        benchmark::DoNotOptimize(s.manager->getPlGSList(player, s.all, rows));
    }
}

void BM_getSnPlStats(benchmark::State& state) {
    auto& s = theSeason();
    for (auto _ : state) {
        seasonRecordList records;
        // The list is refilled for each iteration because getSnPlStats works on it, so building 25
        // records is part of the time.
        for (int p = 0; p < players; ++p)
            records.emplace_back(nameOf(p));
        benchmark::DoNotOptimize(s.manager->getSnPlStats(s.all, records));
    }
}

void BM_calculateRating(benchmark::State& state) {
    const playerStats stats{4, 5, 2, 10, 6, 4, 3, 2, 5, 3, 4, 1, 2, 1, 0, 8};
    const ratingRecord weights;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculateRating(stats, weights));
}

// What the Team Season Games and Team Season Players reports ask of the data layer together.
void BM_fullSeasonQueries(benchmark::State& state) {
    auto& s = theSeason();
    const ratingRecord weights;
    for (auto _ : state) {
        scoreRecord scores{};
        wonLostRecord wonLost{};
        s.manager->getScrRec(scores, wonLost);
        for (const auto& game : s.all) {
            playerStats totals{};
            std::string opponent;
            s.manager->getGameTotals(game, opponent, totals);
            benchmark::DoNotOptimize(calculateRating(totals, weights));
        }
        opntStats opponentTotals{};
        s.manager->getOpntTotals(s.all, opponentTotals);
        seasonRecordList records;
        for (int p = 0; p < players; ++p)
            records.emplace_back(nameOf(p));
        s.manager->getSnPlStats(s.all, records);
        // Must follow getSnPlStats, since the ratings are computed from the records passed to it.
        for (const auto& record : records) {
            benchmark::DoNotOptimize(calculateRating(record.getStatRec(), weights));
        }
        playerGSList rows;
        s.manager->getPlGSList(nameOf(0), s.all, rows);
        benchmark::DoNotOptimize(s.manager->getNGames(s.all));
    }
}

}  // namespace

BENCHMARK(BM_buildGameLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_readOneGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_getScrRec)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_getGameTotalsAllGames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_getOpntTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_getPlGSList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_getSnPlStats)->Unit(benchmark::kMicrosecond);
// Keeps the default nanoseconds, as this one is pure arithmetic without the season's files.
BENCHMARK(BM_calculateRating);
BENCHMARK(BM_fullSeasonQueries)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The cost of one play typed live, as the user waits for it: the line read, the play appended
// to the log and synced, the game file rewritten from the box. At play 1 and at play 400,
// against a floor that appends one line of the same length and syncs it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "live/live_game.h"
#include "live/shorthand.h"

namespace {

const std::vector<rosterPlayer> roster = {
    {playerName("Adams", "Al"), "10"}, {playerName("Baker", "Bo"), "00"},
    {playerName("Clark", "Cy"), "0"},  {playerName("Davis", "Di"), "23"},
    {playerName("Evans", "Ed"), "5"},  {playerName("Foster", "Fy"), "6"},
    {playerName("Green", "Gus"), "7"}, {playerName("Hill", "Hal"), "8"},
};
// Plays that keep every counter within its limits for 400 plays (an end every 40).
const char* const cycle[] = {"10 2", "o 2x", "00 dr", "0 3x", "o or",
                             "23 a", "5 s",  "o t",   "6 1x", "7 or"};

// A folder holding an empty game of the roster, and its log with `plays` plays already kept.
class liveFolder {
  public:
    explicit liveFolder(int plays) {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtbook-live-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        std::string game;
        scheduleItem(1, 5, 95, "Central", true, gtConference).write(game);
        game += "0 0 0 0 0 0 0 0 0 0 0 0\r\n";
        opntRecord().write(game);
        for (const rosterPlayer& p : roster)
            playerRecord(p.name).write(game);
        std::ofstream(gamePath(), std::ios::binary) << game;
        liveGame live(gamePath());
        live.begin(std::nullopt);
        for (int i = 0; i < plays; ++i)
            live.add(playAt(i));
    }
    ~liveFolder() { std::filesystem::remove_all(dir); }

    std::filesystem::path gamePath() const { return dir / "T001G001.CBG"; }
    static play playAt(int i) {
        return readShorthand(i % 40 == 39 ? "end" : cycle[i % 10], roster).thePlay;
    }

    std::filesystem::path dir;
};

// One play typed at play `plays + 1`: read, kept and synced, the game file rewritten. The log
// and the game file are put back as they were between the timed plays.
void typedPlay(benchmark::State& state) {
    const int plays = static_cast<int>(state.range(0)) - 1;
    liveFolder folder(plays);
    const std::filesystem::path log = playLogPath(folder.gamePath());
    const std::string logBytes = [&] {
        std::ifstream in(log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string line = cycle[plays % 10];
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(log, std::ios::binary | std::ios::trunc) << logBytes;
        liveGame live(folder.gamePath());
        live.begin(std::nullopt);
        gameFile game(folder.gamePath());
        state.ResumeTiming();
        const shorthandLine typed = readShorthand(line, roster);
        benchmark::DoNotOptimize(live.add(typed.thePlay));
        benchmark::DoNotOptimize(live.writeBox(game));
    }
}

// The floor: one line of a play's length appended to a file and synced.
void appendedLine(benchmark::State& state) {
    liveFolder folder(0);
    const std::filesystem::path path = folder.dir / "floor.txt";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const std::string line = "12\tus\tAdams\tAl\t2\r\n";
    for (auto _ : state) {
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("the floor's write failed");
    }
    ::close(fd);
}

// The budget of a play: the line appended and synced, then a file of the game file's size
// written whole under a new name, synced, renamed over the old one and the folder synced.
void appendedLineAndRewrite(benchmark::State& state) {
    liveFolder folder(0);
    const std::filesystem::path path = folder.dir / "floor.txt";
    const std::filesystem::path target = folder.gamePath();
    const std::filesystem::path temp = folder.dir / "floor.tmp";
    const std::string game = [&] {
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const std::string line = "12\tus\tAdams\tAl\t2\r\n";
    for (auto _ : state) {
        bool done = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                    ::fsync(fd) == 0;
        const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        done = done && out >= 0 &&
               ::write(out, game.data(), game.size()) == static_cast<ssize_t>(game.size()) &&
               ::fsync(out) == 0;
        done = ::close(out) == 0 && done && ::rename(temp.c_str(), target.c_str()) == 0;
        const int folderFd = ::open(folder.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        done = done && ::fsync(folderFd) == 0;
        ::close(folderFd);
        if (!done) state.SkipWithError("the floor's write failed");
    }
    ::close(fd);
}

}  // namespace

BENCHMARK(appendedLineAndRewrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(appendedLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(typedPlay)->Arg(1)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

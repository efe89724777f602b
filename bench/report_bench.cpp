// The four reports made as the program makes them (gather, write and the copy to a new file,
// every column on, 25 players with every counter filled) against floors in C (floor.c) that
// make only the system calls the program must:
// - in one process, with the team open and its games parsed: the report looks at the game
//   files' stamps and writes its bytes to a new file, so its floor does the same; with the
//   game files warm and with their pages dropped from the cache, at 1, 10 and 40 games;
// - opening a team of 40 games (its file read, the folder listed, every game read and
//   parsed) against a floor that lists the folder and reads the same files;
// - the first report of a fresh process (the report maker, and the program's own
//   "courtbook report") against a static floor process that lists the folder, reads the
//   settings, team and game files and writes the report's bytes atomically, warm and cold.
// Prints each ratio at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "floor.h"
#include "full_season.h"
#include "program_report.h"

extern char** environ;

namespace {

using namespace bench;
using clockType = std::chrono::steady_clock;

constexpr int gameCounts[] = {1, 10, 40};
constexpr int freshGames = 40;
constexpr reportCase kinds[] = {reportCase::teamGame, reportCase::playerSeason,
                                reportCase::teamSeasonGames, reportCase::teamSeasonPlayers};

// The folder the fresh processes open: one of its own, as the program locks the folder of
// the team it opens and this process keeps the 40-game season open.
fullSeason& freshSeason() {
    static fullSeason season(freshGames);
    return season;
}

fullSeason& seasonOf(int games) {
    static std::map<int, std::unique_ptr<fullSeason>> seasons;
    auto& season = seasons[games];
    if (!season) season = std::make_unique<fullSeason>(games);
    return *season;
}

// The program's state on one season; the team is opened again when another season is
// measured, as only one team is open at a time.
openTeam& openOn(int games) {
    static int openFor = 0;
    static std::unique_ptr<openTeam> open;
    if (openFor != games) {
        open.reset();
        open = std::make_unique<openTeam>(seasonOf(games).dir);
        openFor = games;
    }
    return *open;
}

// Where the report copies go: COURTBOOK_BENCH_OUT, else a memory file system when there is
// one. A disk's sync (the same for the report and its floor, and several milliseconds when the
// disk is busy) would otherwise drown the difference being measured.
const fs::path& outputDir() {
    static const fs::path dir = [] {
        if (const char* chosen = std::getenv("COURTBOOK_BENCH_OUT"); chosen && *chosen)
            return fs::path(chosen);
        std::error_code ec;
        return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path();
    }();
    return dir;
}

std::string reportPath(int games) {
    const fs::path dir = outputDir().empty() ? seasonOf(games).dir : outputDir();
    return (dir / ("courtbook-bench-" + std::to_string(::getpid()) + "-" + std::to_string(games) +
                   ".txt"))
        .string();
}

// Drops the files' clean pages from the page cache.
void dropFromCache(const std::vector<fs::path>& files) {
    for (const fs::path& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The pages of the file that are in the page cache.
std::size_t cachedPages(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) return 0;
    void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return 0;
    const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in((static_cast<std::size_t>(st.st_size) + pageSize - 1) / pageSize);
    ::mincore(map, static_cast<std::size_t>(st.st_size), in.data());
    ::munmap(map, static_cast<std::size_t>(st.st_size));
    return static_cast<std::size_t>(
        std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }));
}

// Times `run` alone; `prepare` (not timed) removes the last copy and drops the cache.
template <class Prepare, class Run>
void timeEach(benchmark::State& state, Prepare prepare, Run run) {
    for (auto _ : state) {
        prepare();
        const auto start = clockType::now();
        run();
        state.SetIterationTime(std::chrono::duration<double>(clockType::now() - start).count());
    }
}

std::size_t reportBytes(reportCase kind, int games) {
    static std::map<std::pair<int, int>, std::size_t> sizes;
    auto [at, added] = sizes.try_emplace({static_cast<int>(kind), games}, 0);
    if (added) {
        const std::string out = reportPath(games);
        fs::remove(out);
        makeAsProgram(kind, openOn(games), out);
        at->second = fs::file_size(out);
    }
    return at->second;
}

void registerInProcess(reportCase kind, int games, bool cold) {
    const std::string tail =
        std::string(shortName(kind)) + "/" + std::to_string(games) + (cold ? "/cold" : "/warm");
    auto prepare = [games, cold] {
        fs::remove(reportPath(games));
        if (cold) dropFromCache(seasonOf(games).gameFiles);
    };
    benchmark::RegisterBenchmark(
        ("report/" + tail).c_str(),
        [=](benchmark::State& state) {
            openTeam& team = openOn(games);
            const std::string out = reportPath(games);
            timeEach(state, prepare, [&] { makeAsProgram(kind, team, out); });
            state.counters["bytes"] = static_cast<double>(reportBytes(kind, games));
        })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const bool atomic : {false, true}) {
        benchmark::RegisterBenchmark(("floor/" + tail + (atomic ? "/atomic" : "/plain")).c_str(),
                                     [=](benchmark::State& state) {
                                         const std::string bytes(reportBytes(kind, games), 'x');
                                         const auto& files = seasonOf(games).gameFiles;
                                         const std::string out = reportPath(games);
                                         timeEach(state, prepare, [&] {
                                             for (const fs::path& path : files)
                                                 floor_stamp(path.c_str());
                                             floor_write(out.c_str(), bytes.data(), bytes.size(),
                                                         atomic);
                                         });
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

// The team opened as the program opens it (its file read and the folder locked, then the game
// lists built, every game file read and parsed) against its floor, which lists the folder and
// reads the team and game files; warm and cold. A season of its own, as the folder is locked
// while its team is open.
void registerTeamOpen(bool cold) {
    static fullSeason season(freshGames);
    const std::string tail = std::to_string(freshGames) + (cold ? "/cold" : "/warm");
    auto prepare = [cold] {
        if (cold) dropFromCache(season.gameFiles);
    };
    benchmark::RegisterBenchmark(
        ("open/" + tail).c_str(),
        [=](benchmark::State& state) {
            const fs::path before = fs::current_path();
            fs::current_path(season.dir);
            for (auto _ : state) {
                prepare();
                const auto start = clockType::now();
                teamFile team;
                team.openTeamFile("TEAM001.CBT");
                gameFileMgr games(team.dir(), team.fileName());
                state.SetIterationTime(
                    std::chrono::duration<double>(clockType::now() - start).count());
                if (games.getDFList().size() != season.gameFiles.size())
                    state.SkipWithError("the games were not all found");
            }
            fs::current_path(before);
        })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("floor/open/" + tail).c_str(),
                                 [=](benchmark::State& state) {
                                     const std::string dir = season.dir.string();
                                     const std::string team = (season.dir / "TEAM001.CBT").string();
                                     timeEach(state, prepare, [&] {
                                         floor_read(team.c_str());
                                         floor_list(dir.c_str());
                                         for (const fs::path& path : season.gameFiles)
                                             floor_read(path.c_str());
                                     });
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

fs::path besideThisProgram(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts the program and waits for it; false when it did not exit with 0.
bool runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Before each run the old copy goes and, cold, the game files leave the page cache.
void prepareFresh(bool cold) {
    fs::remove(reportPath(freshGames));
    if (cold) dropFromCache(freshSeason().gameFiles);
}

// The program's own command for the report: courtbook report KIND --dir DIR --out FILE, the
// first game or the first player where the report needs one.
std::vector<std::string> programArgs(reportCase kind, const char* program = COURTBOOK_PROGRAM) {
    std::vector<std::string> args = {program, "report"};
    switch (kind) {
        case reportCase::teamGame:
            args.insert(args.end(), {"tg", "--game", "1"});
            break;
        case reportCase::playerSeason:
            args.insert(args.end(), {"ps", "--player", playerLast(0) + ", Pat"});
            break;
        case reportCase::teamSeasonGames:
            args.emplace_back("tsg");
            break;
        case reportCase::teamSeasonPlayers:
            args.emplace_back("tsp");
            break;
    }
    args.insert(args.end(), {"--dir", freshSeason().dir, "--out", reportPath(freshGames)});
    return args;
}

// The report maker's process: the first report after opening the team.
std::vector<std::string> makerArgs(reportCase kind) {
    return {besideThisProgram("bench_report_once"), shortName(kind), freshSeason().dir,
            reportPath(freshGames)};
}

// The floor's process: lists the team's folder, reads the files the program reads (settings,
// team and games) and writes as many bytes as the report to a new file, plainly or atomically.
std::vector<std::string> floorArgs(reportCase kind, bool atomic) {
    const fullSeason& season = freshSeason();
    std::vector<std::string> args = {besideThisProgram("bench_floor_once"),
                                     reportPath(freshGames),
                                     std::to_string(reportBytes(kind, freshGames)),
                                     atomic ? "atomic" : "plain",
                                     season.dir,
                                     season.dir / settingsFileName,
                                     season.dir / "TEAM001.CBT"};
    for (const fs::path& path : season.gameFiles)
        args.push_back(path);
    return args;
}

// Another build of the program to pair with this one, COURTBOOK_BENCH_BASELINE (a path to its
// courtbook), or null: its "courtbook report" runs in turn with the others, for a before and
// after under the same load.
const char* baselineProgram() {
    const char* chosen = std::getenv("COURTBOOK_BENCH_BASELINE");
    return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
}

// Rewrites the program's file in one pass, as the build does after each link: this machine
// gives back cached pages left idle for a while, and a program read back from the disk piece
// by piece starts up to 110 us slower than one cached whole, which a first run after an idle
// spell would measure instead of the program. Every program started fresh gets the same, the
// floor's and the baseline's too.
void cacheWhole(const fs::path& program) {
    const fs::path copy = program.string() + ".whole";
    std::error_code error;
    if (fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error))
        fs::rename(copy, program, error);
    if (error) std::printf("warning: %s could not be rewritten whole\n", program.c_str());
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration runs the floor, the report maker and the program's command (and the baseline's,
// when one is given) once, in turn (the order moves on each time), so that all meet the same
// load on a busy machine; the counters are each one's median and the makers' ratios to the
// floor's. The iteration time is the program's command.
void registerFresh(reportCase kind, bool cold) {
    const std::string tail = std::string(shortName(kind)) + "/" + std::to_string(freshGames) +
                             (cold ? "/cold" : "/warm");
    benchmark::RegisterBenchmark(
        ("fresh/" + tail).c_str(),
        [=](benchmark::State& state) {
            std::vector<std::vector<std::string>> processes = {floorArgs(kind, true),
                                                               makerArgs(kind), programArgs(kind)};
            if (const char* baseline = baselineProgram())
                processes.push_back(programArgs(kind, baseline));
            std::vector<std::vector<double>> seconds(processes.size());
            std::size_t turn = 0;
            for (auto _ : state) {
                for (std::size_t k = 0; k < processes.size(); ++k) {
                    const std::size_t which = (turn + k) % processes.size();
                    prepareFresh(cold);
                    const auto start = clockType::now();
                    if (!runProcess(processes[which])) state.SkipWithError("a process failed");
                    seconds[which].push_back(
                        std::chrono::duration<double>(clockType::now() - start).count());
                }
                ++turn;
                state.SetIterationTime(seconds[2].back());
            }
            const double floor = median(seconds[0]);
            state.counters["floor_us"] = floor * 1e6;
            state.counters["maker_us"] = median(seconds[1]) * 1e6;
            state.counters["program_us"] = median(seconds[2]) * 1e6;
            state.counters["maker_x"] = floor > 0 ? median(seconds[1]) / floor : 0;
            state.counters["program_x"] = floor > 0 ? median(seconds[2]) / floor : 0;
            if (processes.size() > 3) {
                state.counters["baseline_us"] = median(seconds[3]) * 1e6;
                state.counters["baseline_x"] = floor > 0 ? median(seconds[3]) / floor : 0;
            }
        })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// Prints the usual table, then each report's time against its floors (medians when the
// benchmark runs repeated).
class ratioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
                if (name.starts_with("fresh/")) fresh_[name] = run.counters;
            } else if (run.run_type == Run::RT_Iteration && !medians_.count(name)) {
                singles_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-32s %12s %12s %8s %12s %8s\n", "report (median us)", "report",
                    "floor plain", "ratio", "floor atomic", "ratio");
        for (reportCase kind : kinds) {
            for (int games : gameCounts) {
                for (const char* cache : {"warm", "cold"}) {
                    const std::string tail =
                        std::string(shortName(kind)) + "/" + std::to_string(games) + "/" + cache;
                    printRow(tail, "report/" + tail, "floor/" + tail);
                }
            }
        }
        std::printf("\n%-32s %12s %12s %8s\n", "team opening (median us)", "courtbook", "floor",
                    "ratio");
        for (const char* cache : {"warm", "cold"}) {
            const std::string tail = std::to_string(freshGames) + "/" + cache;
            const double opened = timeOf("open/" + tail);
            const double floor = timeOf("floor/open/" + tail);
            if (opened == 0) continue;
            std::printf("%-32s %12.1f %12.1f %7.2fx\n", ("open/" + tail).c_str(), opened, floor,
                        floor > 0 ? opened / floor : 0);
        }
        std::printf("\n%-32s %12s %12s %8s %12s %8s\n", "fresh process (median us)", "floor",
                    "maker", "ratio", "courtbook", "ratio");
        for (const auto& [name, counters] : fresh_) {
            auto value = [&](const char* counter) {
                const auto at = counters.find(counter);
                return at != counters.end() ? static_cast<double>(at->second) : 0.0;
            };
            std::printf("%-32s %12.1f %12.1f %7.2fx %12.1f %7.2fx", name.c_str(), value("floor_us"),
                        value("maker_us"), value("maker_x"), value("program_us"),
                        value("program_x"));
            if (counters.count("baseline_us"))
                std::printf("   baseline %.1f %.2fx", value("baseline_us"), value("baseline_x"));
            std::printf("\n");
        }
        std::printf(
            "goals: warm <= 1.5x at 40 games, <= 3x at 1 game; team opening <= 2x; fresh "
            "process <= 1.5x warm, <= 1.2x cold\n");
    }

  private:
    double timeOf(const std::string& name) const {
        if (auto at = medians_.find(name); at != medians_.end()) return at->second;
        if (auto at = singles_.find(name); at != singles_.end()) return at->second;
        return 0;
    }

    void printRow(const std::string& label, const std::string& report,
                  const std::string& floor) const {
        const double made = timeOf(report);
        const double plain = timeOf(floor + "/plain");
        const double atomic = timeOf(floor + "/atomic");
        if (made == 0) return;
        std::printf("%-32s %12.1f %12.1f %7.2fx %12.1f %7.2fx\n", label.c_str(), made, plain,
                    plain > 0 ? made / plain : 0, atomic, atomic > 0 ? made / atomic : 0);
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
    std::map<std::string, benchmark::UserCounters> fresh_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repeated, interleaved runs unless the command line says otherwise.
    std::vector<char*> args = {argv[0]};
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    for (std::string* arg : {&repetitions, &interleaving, &aggregates})
        args.push_back(arg->data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    for (const auto kind : kinds) {
        for (int games : gameCounts) {
            registerInProcess(kind, games, false);
            registerInProcess(kind, games, true);
        }
        registerFresh(kind, false);
        registerFresh(kind, true);
    }
    registerTeamOpen(false);
    registerTeamOpen(true);
    dropFromCache(freshSeason().gameFiles);
    if (cachedPages(freshSeason().gameFiles.front()) != 0)
        std::printf("warning: the game files' pages could not be dropped from the cache\n");

    for (const fs::path& program :
         {fs::path(COURTBOOK_PROGRAM), besideThisProgram("bench_report_once"),
          besideThisProgram("bench_floor_once")})
        cacheWhole(program);
    if (const char* baseline = baselineProgram()) cacheWhole(baseline);
    std::printf("report copies go to %s\n", fs::path(reportPath(freshGames)).parent_path().c_str());
    ratioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int games : gameCounts)
        fs::remove(reportPath(games));
    return 0;
}

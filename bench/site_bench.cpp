// The web site of a full season (40 games, 25 players, every counter filled) as
// `courtbook site` makes it, against a floor that writes the same bytes to the same files
// with the same atomic writer; and a second run with nothing changed against reading the
// same bytes back. The site files go to a memory file system where there is one, so that a
// disk's sync does not drown what is measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/atomic_file.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "full_season.h"
#include "site/site_writer.h"

namespace {

using namespace bench;

fullSeason& season() {
    static fullSeason s(40);
    return s;
}

fs::path siteDir(const char* name) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : season().dir;
    return base / ("courtbook-site-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The site's files, made as the command makes them: team and games read anew.
std::vector<siteFile> makeFiles() {
    teamFile team;
    team.readTeamFile("TEAM001.CBT");
    gameFileMgr games(team.dir(), team.fileName(), gameFileMgr::keeping::asRead);
    return makeSite(team, games, ratingRecord());
}

struct inSeason {
    inSeason() {
        previous = fs::current_path();
        fs::current_path(season().dir);
    }
    ~inSeason() { fs::current_path(previous); }
    fs::path previous;
};

std::size_t bytesOf(const std::vector<siteFile>& files) {
    std::size_t n = 0;
    for (const siteFile& f : files)
        n += f.content.size();
    return n;
}

// Each run writes every file anew: the old ones are removed between runs.
void siteWrittenAnew(benchmark::State& state) {
    inSeason here;
    const fs::path dir = siteDir("anew");
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
        const std::vector<siteFile> files = makeFiles();
        if (!writeSite(dir, files).failed.empty()) state.SkipWithError("not written");
        bytes = bytesOf(files);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    fs::remove_all(dir);
}

void floorWritesTheSameBytes(benchmark::State& state) {
    inSeason here;
    const fs::path dir = siteDir("floor");
    const std::vector<siteFile> files = makeFiles();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir);
        state.ResumeTiming();
        for (const siteFile& f : files) {
            if (replaceFile(dir / f.name, f.content) != replaceOutcome::done)
                state.SkipWithError("not written");
        }
    }
    state.counters["bytes"] = static_cast<double>(bytesOf(files));
    fs::remove_all(dir);
}

// A second run with nothing changed: every page made, compared and left alone.
void siteUnchanged(benchmark::State& state) {
    inSeason here;
    const fs::path dir = siteDir("unchanged");
    writeSite(dir, makeFiles());
    for (auto _ : state) {
        const siteWriteResult r = writeSite(dir, makeFiles());
        if (r.written != 0) state.SkipWithError("rewrote a file");
    }
    fs::remove_all(dir);
}

void floorReadsTheSameBytes(benchmark::State& state) {
    inSeason here;
    const fs::path dir = siteDir("read");
    const std::vector<siteFile> files = makeFiles();
    writeSite(dir, files);
    std::string old;
    for (auto _ : state) {
        for (const siteFile& f : files) {
            if (!readFile(dir / f.name, old) || old != f.content) state.SkipWithError("differs");
        }
    }
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(siteWrittenAnew)->Unit(benchmark::kMillisecond);
BENCHMARK(floorWritesTheSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(siteUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(floorReadsTheSameBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

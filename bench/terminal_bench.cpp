// Start-up to the first frame at a real terminal (a pseudo-terminal of 80 x 25): the program,
// started in an empty directory, against the smallest C++ ncursesw program that shows a screen
// like its first one (bench/peers/peer_start). Each iteration starts both, one after the other;
// the time runs from the fork until the last text of the status line has come out.
// COURTBOOK=path times another build of the program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::string_view lastText = "Game: NONE";

// Milliseconds from the fork of program (in dir, at an 80 x 25 terminal) to its first frame.
double startUpMs(const char* program, const std::filesystem::path& dir) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int master = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string out;
    double ms = -1;
    while (pid > 0 && ms < 0) {
        pollfd pfd{master, POLLIN, 0};
        if (poll(&pfd, 1, 5000) <= 0) break;
        char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.find(lastText) != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (master >= 0) close(master);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void startUpToFirstFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "courtbook-terminal-bench";
    std::filesystem::create_directories(dir);
    const char* other = std::getenv("COURTBOOK");
    const char* path = other && *other ? other : COURTBOOK_PROGRAM;
    std::vector<double> program, peer;
    for (auto _ : state) {
        peer.push_back(startUpMs(COURTBOOK_PEER_START, dir));
        const double ms = startUpMs(path, dir);
        program.push_back(ms);
        if (ms < 0) {
            state.SkipWithError("the program showed no first frame");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["program_ms"] = median(program);
    state.counters["peer_ms"] = median(peer);
    state.counters["ratio"] = median(program) / median(peer);
    std::filesystem::remove_all(dir);
}
BENCHMARK(startUpToFirstFrame)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

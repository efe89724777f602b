// A team folder for the report benchmarks: 25 players, every counter filled, every column on.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/report_mgr.h"

namespace bench {

namespace fs = std::filesystem;

constexpr int rosterSize = 25;

inline std::string playerLast(int p) {
    return "Player" + std::to_string(10 + p);
}

// Counters that are all nonzero and vary by player and game, made never above attempted.
inline playerStats playerLine(int p, int g) {
    const auto v = static_cast<std::uint16_t>(1 + (p * 7 + g * 3) % 9);
    const auto threeAtt = static_cast<std::uint16_t>(2 + v % 5);
    const auto twoAtt = static_cast<std::uint16_t>(4 + v);
    const auto freeAtt = static_cast<std::uint16_t>(2 + v % 6);
    return {static_cast<std::uint16_t>(1 + (p + g) % 4),  threeAtt,
            static_cast<std::uint16_t>(1 + threeAtt / 3), twoAtt,
            static_cast<std::uint16_t>(1 + twoAtt / 2),   freeAtt,
            static_cast<std::uint16_t>(1 + freeAtt / 2),  static_cast<std::uint16_t>(1 + v % 3),
            static_cast<std::uint16_t>(1 + v % 5),        static_cast<std::uint16_t>(1 + v % 4),
            static_cast<std::uint16_t>(1 + v % 6),        static_cast<std::uint16_t>(1 + v % 2),
            static_cast<std::uint16_t>(1 + v % 3),        static_cast<std::uint16_t>(1 + v % 2),
            static_cast<std::uint16_t>(1 + v % 2),        static_cast<std::uint16_t>(1 + v % 7)};
}

inline std::string gameText(int g) {
    std::string text;
    const int month = g < 20 ? 12 : 1;
    scheduleItem(month, 1 + g % 20, month == 12 ? 94 : 95, "Opponent " + std::to_string(g),
                 g % 2 == 0, static_cast<std::uint16_t>(g % 3))
        .write(text);
    // Every quarter and the overtime scored; the finals differ by game so some are lost.
    text += "15 14 16 12 13 15 14 16 4 5 " + std::to_string(62 + g % 3) + " 62 \r\n";
    opntRecord opponent;
    opponent.setOpntRecord(opntStats{12, 4, 40, 19, 12, 8, 9, 20, 15, 14, 3, 5, 4});
    opponent.write(text);
    for (int p = 0; p < rosterSize; ++p) {
        playerRecord record(playerName(playerLast(p), "Pat"));
        record.setStatRecord(playerLine(p, g));
        record.write(text);
    }
    return text;
}

// Written and synced, so that its pages are clean and can be dropped from the page cache.
inline void writeSynced(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    ::close(fd);
}

// Every column on, File the only destination, all players and all games.
inline void writeSettings(const fs::path& dir) {
    reportMgr settings(dir / settingsFileName);
    gameReport tg;
    auto tgWords = tg.words();
    tgWords.fill(1);
    tgWords[0] = tgWords[1] = tgWords[3] = 0;
    tg.words() = tgWords;
    PSReport ps;
    auto psWords = ps.words();
    psWords.fill(1);
    psWords[0] = psWords[1] = psWords[3] = 0;
    ps.words() = psWords;
    TSGReport tsg;
    auto tsgWords = tsg.words();
    tsgWords.fill(1);
    tsgWords[0] = tsgWords[1] = tsgWords[3] = 0;
    tsg.words() = tsgWords;
    TSReport ts;
    auto tspWords = ts.words();
    tspWords.fill(1);
    tspWords[0] = tspWords[1] = tspWords[3] = tspWords[4] = 0;
    ts.words() = tspWords;
    settings.setGmRpt(tg);
    settings.setPSRpt(ps);
    settings.setTSGRpt(tsg);
    settings.setTSRpt(ts);
}

// A team folder with TEAM001.CBT, `games` game files and the report settings: a temporary
// one, removed with the object, or the new folder `at`, which stays.
struct fullSeason {
    explicit fullSeason(int games, const fs::path& at = {}) : owned(at.empty()) {
        if (owned) {
            std::string pattern = (fs::temp_directory_path() / "courtbook-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) std::abort();
            dir = pattern;
        } else {
            fs::create_directories(at);
            dir = at;
        }
        std::string team = "Eagles\r\n";
        for (int p = 0; p < rosterSize; ++p) {
            playerName name(playerLast(p), "Pat");
            name.setDataEntered(1);
            name.write(team);
        }
        writeSynced(dir / "TEAM001.CBT", team);
        for (int g = 0; g < games; ++g) {
            char name[32];
            std::snprintf(name, sizeof name, "T001G%03d.CBG", g + 1);
            writeSynced(dir / name, gameText(g));
            gameFiles.push_back(dir / name);
        }
        writeSettings(dir);
    }
    ~fullSeason() {
        std::error_code ec;
        if (owned) fs::remove_all(dir, ec);
    }
    fullSeason(const fullSeason&) = delete;
    fullSeason& operator=(const fullSeason&) = delete;

    bool owned;
    fs::path dir;
    std::vector<fs::path> gameFiles;
};

}  // namespace bench

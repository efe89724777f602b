// Fuzzes the game file reader and the season queries over a damaged game file: the file reads
// to its end or is marked damaged and kept before it is rewritten, and what is written reads
// back whole and the same.
#include <cstdint>
#include <string>

#include "data/damaged_files.h"
#include "data/game_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fuzzDirectory();
    const auto path = dir / "T001G001.CBG";
    const auto kept = dir / "T001G001.CBG.damaged";
    startAfresh(kept);
    writeInput(path, asText(data, size));
    gameFileMgr games(dir, "TEAM001.CBT");
    schedList all;
    games.getDateOpntStrings(all);
    scoreRecord scores{};
    wonLostRecord wonLost{};
    games.getScrRec(scores, wonLost);
    opntStats opponent{};
    games.getOpntTotals(all, opponent);
    playerStats totals{};
    std::string name;
    games.getGameTotals(all.empty() ? "" : all[0], name, totals);

    gameFile game(path);
    seasonRecordList records;
    for (const auto& record : game.getPlayerRecList()) {
        records.emplace_back(record.name());
        playerGSList rows;
        games.getPlGSList(record.name(), all, rows);
    }
    games.getSnPlStats(all, records);
    const bool damaged = isDamaged(path);
    if (game.writeGame() != 0) std::abort();
    if (damaged != std::filesystem::exists(kept)) std::abort();
    if (damaged && readBytes(kept) != asText(data, size)) std::abort();
    const std::string written = readBytes(path);
    gameFile again(path);
    if (isDamaged(path) || again.getPlayerRecList().size() != game.getPlayerRecList().size())
        std::abort();
    again.writeGame();
    if (readBytes(path) != written) std::abort();
    return 0;
}

// Fuzzes the team file reader: a file reads to its end or is marked damaged and kept before
// it is rewritten, and what is written reads back whole and the same.
#include <cstdint>
#include <string>

#include "data/damaged_files.h"
#include "data/team_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fuzzDirectory();
    const auto path = dir / "TEAM001.CBT";
    const auto kept = dir / "TEAM001.CBT.damaged";
    startAfresh(kept);
    writeInput(path, asText(data, size));
    teamFileMgr teams;
    teams.nameList();
    teamFile team;
    if (!team.openTeamFile("TEAM001.CBT")) return 0;  // no team name: nothing to rewrite
    if (team.roster().size() > 0 && team.roster()[0].lastName().empty()) std::abort();
    const bool damaged = isDamaged(path);
    if (team.writeTeamFile() == writeResult::failed) std::abort();
    // A damaged file's bytes are kept whole before the rewrite; a whole file keeps no copy.
    if (damaged != std::filesystem::exists(kept)) std::abort();
    if (damaged && readBytes(kept) != asText(data, size)) std::abort();
    const std::string written = readBytes(path);
    teamFile again;
    if (!again.openTeamFile("TEAM001.CBT") || isDamaged(path)) std::abort();
    if (again.roster().size() != team.roster().size()) std::abort();
    if (again.writeTeamFile() == writeResult::failed) std::abort();
    if (readBytes(path) != written) std::abort();
    return 0;
}

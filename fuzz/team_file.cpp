// Fuzzes the team file reader: any file opens, and what it writes reads back the same.
#include <cstdint>
#include <string>

#include "data/team_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = fuzzDirectory();
    writeInput(dir / "TEAM001.CBT", asText(data, size));
    teamFileMgr teams;
    teams.nameList();
    teamFile team;
    team.openTeamFile("TEAM001.CBT");
    if (team.roster().size() > 0 && team.roster()[0].lastName().empty()) std::abort();
    if (team.writeTeamFile() != 0) std::abort();
    const std::string written = readBytes(dir / "TEAM001.CBT");
    teamFile again;
    again.openTeamFile("TEAM001.CBT");
    again.writeTeamFile();
    if (readBytes(dir / "TEAM001.CBT") != written) std::abort();
    return 0;
}

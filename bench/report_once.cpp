// Makes one report in a fresh process, as the program's first report after opening a team:
// report_once KIND DIR FILE (KIND tg, ps, tsg or ts; the report goes to FILE).
#include <cstring>

#include "program_report.h"

int main(int argc, char* argv[]) {
    if (argc != 4) return 2;
    bench::reportCase kind = bench::reportCase::teamGame;
    for (auto k : {bench::reportCase::teamGame, bench::reportCase::playerSeason,
                   bench::reportCase::teamSeasonGames, bench::reportCase::teamSeasonPlayers}) {
        if (std::strcmp(argv[1], bench::shortName(k)) == 0) kind = k;
    }
    bench::openTeam team(argv[2]);
    bench::makeAsProgram(kind, team, argv[3]);
    return 0;
}

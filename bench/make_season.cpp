// Writes the report benchmarks' season into a new folder, for counting one command's
// instructions or system calls by hand: make_season DIR [GAMES] (40 games by default).
#include <cstdlib>

#include "full_season.h"

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) return 2;
    const int games = argc == 3 ? std::atoi(argv[2]) : 40;
    if (games < 1 || games > 40) return 2;
    bench::fullSeason season(games, argv[1]);
    return 0;
}

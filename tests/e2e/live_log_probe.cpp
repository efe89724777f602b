// For the live game scripts: what a game's play log holds and how its game file stands to it.
//   live_log_probe GAMEFILE  prints "plays N..." (the plays in force) and "box same|behind|
//   corrected"; exits 1 when the game has no log.
#include <iostream>

#include "data/game_file.h"
#include "live/live_game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: live_log_probe GAMEFILE\n";
        return 2;
    }
    const std::optional<gamePlays> plays = readGamePlays(argv[1]);
    if (!plays) return 1;
    std::cout << "plays";
    for (const playLine& line : plays->game.lines)
        std::cout << ' ' << line.number;
    std::cout << "\nbox ";
    const gameFile game(argv[1]);
    switch (standingOf(*plays, game)) {
        case boxStanding::same:
            std::cout << "same\n";
            break;
        case boxStanding::behind:
            std::cout << "behind\n";
            break;
        case boxStanding::corrected:
            std::cout << "corrected\n";
            break;
    }
    return 0;
}

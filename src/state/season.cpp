#include "state/season.h"

void season::dropGame() {
    game.reset();
    changed(stateChange::game);
}

season& programSeason() {
    static season theSeason;
    return theSeason;
}

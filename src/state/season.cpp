#include "state/season.h"

void season::dropGame() {
    game.reset();
    changed(stateChange::game);
}

void season::refresh() {
    if (game) game->refresh();
}

season& programSeason() {
    static season theSeason;
    return theSeason;
}

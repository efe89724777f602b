// The Enter menu: the current game's score, the opponent's statistics and the players'.
#pragma once

#include <cstdint>

class TDeskTop;
class playerName;

// Enters or corrects the current game's quarter and final scores.
void enterGameScore(TDeskTop* deskTop);
// Enters or corrects the opponent's statistics of the current game.
void enterOpntStats(TDeskTop* deskTop);
// Lets the user choose one player after another and enter each one's statistics.
void enterPlayerStats(TDeskTop* deskTop);
// Walks the roster, offering each player's statistics to enter or skip.
void enterTeamStats(TDeskTop* deskTop);

// Runs "Enter Stats by Player" for the player's record in the current game. Returns 0 when
// the statistics were stored, 2 when the game has no record for the player or storing
// failed, cmCancel when cancelled, cmOK when the dialog could not be built.
uint16_t getPlayerStats(TDeskTop* deskTop, const playerName& name);
// The same with "Enter Stats by Team", which also returns cmNo when the player is skipped.
uint16_t getPlayerStatsOrSkip(TDeskTop* deskTop, const playerName& name);

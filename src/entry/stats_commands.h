// The Enter menu: the current game's score, the opponent's statistics and the players'.
#pragma once

#include <cstdint>

class TDeskTop;
class playerName;
class season;

// Each works on the season's current game and open team.

// Enters or corrects the current game's quarter and final scores.
void enterGameScore(TDeskTop* deskTop, season& s);
// Enters or corrects the opponent's statistics of the current game.
void enterOpntStats(TDeskTop* deskTop, season& s);
// Lets the user choose one player after another and enter each one's statistics.
void enterPlayerStats(TDeskTop* deskTop, season& s);
// Walks the roster, offering each player's statistics to enter or skip.
void enterTeamStats(TDeskTop* deskTop, season& s);

// What came of one player's statistics dialog.
enum class [[nodiscard]] statsOutcome : std::uint8_t{
    stored,     // in the game file, the player marked as having data in the team file
    notStored,  // the game has no record for the player, or a file could not be written
    cancelled,  // the user cancelled
    skipped,    // the user skipped the player (Enter Stats by Team)
    notShown,   // the dialog could not be built
};

// Runs "Enter Stats by Player" for the player's record in the current game.
statsOutcome getPlayerStats(TDeskTop* deskTop, season& s, const playerName& name);
// The same with "Enter Stats by Team", where the user may also skip the player.
statsOutcome getPlayerStatsOrSkip(TDeskTop* deskTop, season& s, const playerName& name);

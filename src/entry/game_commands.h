// The Game menu: select, edit, add and remove games, and the game pickers.
#pragma once

#include <cstdint>
#include <string>

#include "data/game_file.h"

class TDeskTop;
class season;

// Makes one of the team's games the current game.
void selectGame(TDeskTop* deskTop, season& s);
// Changes the current game's date, location, type and opponent.
void editGame(TDeskTop* deskTop, season& s);
// Adds games to the team's schedule, one after another, until Cancel; the last one added
// becomes the current game.
void addGame(TDeskTop* deskTop, season& s);
// Deletes one of the team's games with all its statistics.
void removeGame(TDeskTop* deskTop, season& s);

// Lets the user choose one of the team's games (in date order) in a dialog with the given
// title and help context. Returns the closing command (cmOK or cmCancel), or cmError when the
// dialog cannot be built; on cmOK `displayString` receives the chosen game's display string.
uint16_t getGame(TDeskTop* deskTop, const season& s, const std::string& title, uint16_t helpCtx,
                 std::string& displayString);
// Lets the user mark games of `list` (display strings, at most 40); unless the dialog is
// cancelled, only the marked ones stay, in their order. OK with nothing marked is refused.
// Returns the closing command (cmOK or cmCancel), or cmError.
uint16_t getGames(TDeskTop* deskTop, schedList& list);

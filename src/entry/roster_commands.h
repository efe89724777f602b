// The Player menu: add, remove and rename players, and the player pickers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"

class TDeskTop;
class season;
class teamFile;

// Adds players to the roster and to every game of the team, one after another, until Cancel.
void addPlayer(TDeskTop* deskTop, season& s);
// Removes a player without statistics from the roster and from every game.
void removePlayer(TDeskTop* deskTop, season& s);
// Changes a player's last and first name in the roster and in every game.
void editPlayerName(TDeskTop* deskTop, season& s);

// Lets the user choose one of `names` (display names, sorted) in a dialog with the given title
// and help context. Returns the closing command (cmOK or cmCancel), or cmError when the dialog
// cannot be built; on cmOK `name` receives the chosen display name.
uint16_t getPlayer(TDeskTop* deskTop, const std::vector<std::string>& names,
                   const std::string& title, uint16_t helpCtx, std::string& name);
// Tells the user in an information box that the team has no players.
void tellNoPlayers();
// Before a change rewrites the current team's file that could be read only in part: says that
// the file would hold only the players read (its original stays kept) and asks. True to go
// on; true at once for a file read whole.
bool confirmTeamRewrite(const teamFile& team);
// Lets the user choose a player of the roster with getPlayer and gives his roster entry; none
// when the dialog is not closed with OK. An empty roster is reported and gives none.
std::optional<playerName> chooseRosterPlayer(TDeskTop* deskTop, season& s, const std::string& title,
                                             uint16_t helpCtx);
// Adds the roster's display names to `names` and lets the user mark players; unless the
// dialog is cancelled, only the marked names stay, in their sorted order. An empty roster is
// reported and gives cmOK with no names. Returns the closing command, or cmError.
uint16_t getPlNames(TDeskTop* deskTop, season& s, std::vector<std::string>& names);
// Lets the user mark players of the roster; unless the dialog is cancelled, copies of the
// current game's records of the marked players are added to `records`. Returns the closing
// command, or cmError.
uint16_t getPlayers(TDeskTop* deskTop, season& s, playerRecordList& records);

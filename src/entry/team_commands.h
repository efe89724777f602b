// The Team menu: select, add, rename and remove a team, and the team-selection dialog.
#pragma once

#include <cstdint>
#include <string>

class TDeskTop;
class season;

// Each works on the teams of the season it is given.

// Makes a team of the current directory the current team (its game list new, no game).
void selectTeam(TDeskTop* deskTop, season& s);
// Opens the team of the current directory when it holds one, else the one used there last,
// as Select Team would; nothing when there is none or none was kept.
void openTeamAtStart(season& s);
// Creates a team in the current directory and makes it the current team.
void addTeam(TDeskTop* deskTop, season& s);
// Gives the current team another name.
void editTeamName(TDeskTop* deskTop, season& s);
// Deletes a team of the current directory with all its game files.
void removeTeam(TDeskTop* deskTop, season& s);

// Lets the user choose one of the current directory's teams in a dialog with the given title
// and help context. Returns the closing command (cmOK or cmCancel), or cmError when the
// dialog cannot be built; on cmOK `name` receives the chosen team name (at most 30 characters).
uint16_t getTeam(TDeskTop* deskTop, season& s, const std::string& title, uint16_t helpCtx,
                 std::string& name);

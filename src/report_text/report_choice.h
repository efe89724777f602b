// Which games and players a report covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/team_file.h"

// Word 3 of a season report: which games it covers. Any value past gcTournament means the
// games the user marks.
enum gameChoice : uint16_t { gcAll, gcConference, gcNonconference, gcTournament };

// Fills `list` with the display strings of `games`' games of `choice` in date order: all,
// conference, nonconference or tournament games. False, with `list` unchanged, for the games
// the user marks, which need asking.
bool listChosenGames(gameFileMgr& games, uint16_t choice, schedList& list);

// Word 3 of the Team Game report: which of the game's players it covers. Any value but these
// means all of them.
enum tgPlayerChoice : uint16_t { tpAll, tpPlayed, tpMarked };

// Fills `players` with the game's records of `choice`: all of them, or those who played (none
// when nobody did). False, with `players` unchanged, for the players the user marks.
bool listChosenGamePlayers(gameFile& game, uint16_t choice, playerRecordList& players);

// Word 4 of the Team Season Players report: 0 covers every player, any other value those the
// user marks. Fills `players` with every display name of the team (off-roster entries with
// statistics included) in order; false, with `players` unchanged, for the marked ones.
bool listChosenSeasonPlayers(const teamFile& team, uint16_t choice,
                             std::vector<std::string>& players);

// The display names of `marked` that the team has, in the team's order, as the marking list
// gives them; each once.
std::vector<std::string> inTeamOrder(const teamFile& team, const std::vector<std::string>& marked);

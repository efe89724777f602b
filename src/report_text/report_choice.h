// Which games and players a report covers, and how its options' bits sit in the settings words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/team_file.h"

// Bit k of the result is set where words[first + k] is not 0.
uint16_t optionBits(std::span<const uint16_t> words, std::size_t first, std::size_t count);
// Sets words[first + k] to bit k of `bits` (1 or 0).
void setOptionWords(std::span<uint16_t> words, std::size_t first, std::size_t count, uint16_t bits);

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

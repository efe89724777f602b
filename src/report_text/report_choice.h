// Which games a report covers and how its options' bits sit in the settings words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/game_file.h"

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

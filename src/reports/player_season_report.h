// The Player Season report command: the player, its options dialog, the games and its maker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_file.h"
#include "data/report_mgr.h"

class TDeskTop;
class season;

// Report > Player Season: one player of the open team over a set of games.
void playerSeasonReport(TDeskTop* deskTop, season& s);

// Runs the options dialog, headed by the player's display name, from the stored options; OK
// with a destination stores them. Returns cmOK or cmCancel (cmError when the dialog cannot be
// built).
uint16_t getPSRptSpec(TDeskTop* deskTop, season& s, std::string_view playerText);

// Makes the report of the player `playerText` (the roster's display name) in `games` and
// serves it to the destinations of the stored options; `fileName` empty means no file.
void makePSReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const std::string& playerText, const schedList& games);

// The Team Season Players report command: its options dialog, the games and players it covers
// and its maker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_file.h"
#include "data/report_mgr.h"

class TDeskTop;
class season;

// Report > Team Season Players: the open team's season, player by player.
void teamSeasonReport(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getTSRptSpec(TDeskTop* deskTop, season& s);

// Writes the report of the listed players over the listed games and serves it to the
// destinations of the stored options; `fileName` empty means no file.
void makeTSReport(TDeskTop* deskTop, season& s, const std::string& fileName, const schedList& games,
                  const std::vector<std::string>& players);

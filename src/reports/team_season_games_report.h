// The Team Season Games report command: its options dialog, the games it covers and its maker.
#pragma once

#include <cstdint>
#include <string>

#include "data/game_file.h"
#include "data/report_mgr.h"

class TDeskTop;
class season;

// Report > Team Season Games: the open team's season, game by game.
void teamSeasonGmRpt(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getTSGRptSpec(TDeskTop* deskTop, season& s);

// Writes the report over the listed games and serves it to the destinations of the stored
// options; `fileName` empty means no file.
void makeTSGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                   const schedList& games);

// The Team Game report command: its options dialog, the players it covers and its maker.
#pragma once

#include <cstdint>
#include <string>

#include "data/report_mgr.h"

class TDeskTop;
class season;
class playerRecordList;

// Report > Team Game: one game, player by player, to the chosen destinations.
void teamGameReport(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getReportSpec(TDeskTop* deskTop, season& s);

// Writes the report of the current game for `players` and serves it to the destinations of
// the stored options; `fileName` empty means no file.
void makeTGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const playerRecordList& players);

// The Team Season Games report command: its options dialog, the games it covers and its maker.
#pragma once

#include <cstdint>
#include <string>

#include "data/game_file.h"
#include "data/report_mgr.h"

class TDeskTop;
class season;

// The "Team Season Games Report Options" dialog's transfer record, one word per data control
// in insertion order.
struct TSGOptionData {
    uint16_t destination;  // bit 0 Screen, bit 1 Printer, bit 2 File (words 0-2)
    uint16_t games;        // word 3: 0 all, 1 conference, 2 nonconference, 3 tournament, 4 marked
    uint16_t heading;      // bit k: word 4 + k
    uint16_t columnsA;     // bit k: word 12 + k
    uint16_t columnsB;     // bit k: word 25 + k
    uint16_t totals;       // bit k: word 35 + k (team totals and averages, opponent's)
    uint16_t key;          // bit 0 abbreviation key (word 39)
};

// Report > Team Season Games: the open team's season, game by game.
void teamSeasonGmRpt(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getTSGRptSpec(TDeskTop* deskTop, season& s);

// Option words to dialog data: a bit is set where its word is not 0.
TSGOptionData getTSGOptData(const tsgReportWords& words);
// Dialog data to option words: 1 where a bit is set, 0 elsewhere; word 3 the games choice.
tsgReportWords getTSGReport(const TSGOptionData& data);

// Writes the report over the listed games and serves it to the destinations of the stored
// options; `fileName` empty means no file.
void makeTSGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                   const schedList& games);

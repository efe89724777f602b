// The Team Game report command: its options dialog, the players it covers and its maker.
#pragma once

#include <cstdint>
#include <string>

#include "data/report_mgr.h"

class TDeskTop;
class season;
class playerRecordList;

// The "Game Report Options" dialog's transfer record, one word per data control in insertion
// order.
struct gameOptionData {
    uint16_t destination;  // bit 0 Screen, bit 1 Printer, bit 2 File (words 0-2)
    uint16_t players;      // 0 all, 1 played, 2 selected (word 3)
    uint16_t heading;      // bit k: word 4 + k
    uint16_t columns1;     // bit k: word 13 + k
    uint16_t columns2;     // bit k: word 25 + k
    uint16_t totals;       // bit 0 team (word 39), bit 1 opponent (word 40)
    uint16_t key;          // bit 0 abbreviation key (word 41)
};

// Report > Team Game: one game, player by player, to the chosen destinations.
void teamGameReport(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getReportSpec(TDeskTop* deskTop, season& s);

// Option words to dialog data: a bit is set where its word is 1.
gameOptionData getOptionData(const gameReportWords& words);
// Dialog data to option words: 1 where a bit is set, 0 elsewhere; word 3 the players choice.
gameReportWords getGameReport(const gameOptionData& data);

// Writes the report of the current game for `players` and serves it to the destinations of
// the stored options; `fileName` empty means no file.
void makeTGReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const playerRecordList& players);

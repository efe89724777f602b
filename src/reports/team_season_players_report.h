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

// The "Team Season Players Report Options" dialog's transfer record, one word per data
// control in insertion order.
struct TSOptionData {
    uint16_t destination;  // bit 0 Screen, bit 1 Printer, bit 2 File (words 0-2)
    uint16_t games;        // word 3: 0 all, 1 conference, 2 nonconference, 3 tournament, 4 marked
    uint16_t players;      // word 4: 0 all, 1 marked
    uint16_t heading;      // bit k: word 5 + k
    uint16_t columnsA;     // bit k: word 13 + k
    uint16_t columnsB;     // bit k: word 21 + k
    uint16_t columnsC;     // bit k: word 30 + k
    uint16_t columnsD;     // bit k: word 38 + k
    uint16_t totals;       // bit k: word 46 + k (team totals and averages, opponent's)
    uint16_t key;          // bit 0 abbreviation key (word 50)
};

// Report > Team Season Players: the open team's season, player by player.
void teamSeasonReport(TDeskTop* deskTop, season& s);

// Runs the options dialog from the stored options; OK with a destination stores them.
// Returns cmOK or cmCancel (cmError when the dialog cannot be built).
uint16_t getTSRptSpec(TDeskTop* deskTop, season& s);

// Option words to dialog data: a bit is set where its word is not 0.
TSOptionData getTSOptData(const tspReportWords& words);
// Dialog data to option words: 1 where a bit is set, 0 elsewhere; words 3 and 4 the games and
// players choices.
tspReportWords getTSReport(const TSOptionData& data);

// Writes the report of the listed players over the listed games and serves it to the
// destinations of the stored options; `fileName` empty means no file.
void makeTSReport(TDeskTop* deskTop, season& s, const std::string& fileName, const schedList& games,
                  const std::vector<std::string>& players);

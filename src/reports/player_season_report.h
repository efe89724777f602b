// The Player Season report command: the player, its options dialog, the games and its maker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/report_mgr.h"

class TDeskTop;
class season;
struct psReportData;

// The "Player Season Report Options" dialog's transfer record, one word per data control in
// insertion order.
struct PSOptionData {
    uint16_t destination;  // bit 0 Screen, bit 1 Printer, bit 2 File (words 0-2)
    uint16_t games;        // word 3: 0 all, 1 conference, 2 nonconference, 3 tournament, 4 marked
    uint16_t heading;      // bit k: word 4 + k (title, team name, player name)
    uint16_t columns1;     // bit k: word 7 + k
    uint16_t columns2;     // bit k: word 22 + k
    uint16_t totals;       // bit 0 totals line (word 33), bit 1 averages line (word 34)
    uint16_t key;          // bit 0 abbreviation key (word 35)
};

// Report > Player Season: one player of the open team over a set of games.
void playerSeasonReport(TDeskTop* deskTop, season& s);

// Runs the options dialog, headed by the player's display name, from the stored options; OK
// with a destination stores them. Returns cmOK or cmCancel (cmError when the dialog cannot be
// built).
uint16_t getPSRptSpec(TDeskTop* deskTop, season& s, std::string_view playerText);

namespace ps {

// Option words to dialog data: a bit is set where its word is not 0.
PSOptionData getOptionData(const psReportWords& words);
// Dialog data to option words: 1 where a bit is set, 0 elsewhere; word 3 the games choice.
psReportWords getPSReport(const PSOptionData& data);

}  // namespace ps

// Writes the report of the gathered rows and serves it to the destinations of the stored
// options; `fileName` empty means no file.
void makePSReport(TDeskTop* deskTop, season& s, const std::string& fileName,
                  const psReportData& data);

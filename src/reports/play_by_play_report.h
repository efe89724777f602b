// The Play by Play report command: the current game's plays to the chosen destinations.
#pragma once

class TDeskTop;
class season;

// Report > Play by Play: asks for the destinations (Screen, Printer, File), then serves the
// report of the current game's plays.
void playByPlayReport(TDeskTop* deskTop, season& s);

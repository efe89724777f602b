// The live view's shorthand: one typed line read as a play, an undo or a jersey number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "live/play.h"

// A player the shorthand can name: by his jersey number, or by the first letters of his last
// name that no other player's share.
struct rosterPlayer {
    playerName name;
    std::string number;  // "0" to "99" or "00"; empty when he has none
};

struct shorthandLine {
    enum class kind { play, undo, number, nothing, refused };
    kind what = kind::nothing;
    play thePlay;         // play
    playerName player;    // number: who gets it
    std::string number;   // number: the new one ("" takes it away)
    std::string message;  // refused: why
};

// Reads one typed line (words case-insensitive): "PLAYER CODE...", "o CODE...",
// "in PLAYER... [out PLAYER...]", "out PLAYER... [in PLAYER...]", "end", "undo",
// "num PLAYER [N]". An empty line is nothing.
shorthandLine readShorthand(std::string_view line, const std::vector<rosterPlayer>& roster);

// The line that types `p` again for this roster: players by number, else by last name.
std::string shorthandOf(const play& p, const std::vector<rosterPlayer>& roster);

// True when `text` is a jersey number: one or two digits.
bool validNumber(std::string_view text);

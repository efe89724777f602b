// A player named on the command line found on the roster as the lists show him.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct playerLookup {
    std::string name;                  // the roster's display name; empty when none or several
    std::vector<std::string> matches;  // the roster names that match equally well
};

// The roster name `typed` (UTF-8, or code page 437 bytes) stands for: the same name with the
// blanks at either end aside, else the one that differs only in letter case, else in accents
// ("Nunez, jose" for "Núñez, José"). A closer match wins over a looser one; two equally close
// ones give no name and both in `matches`.
playerLookup lookUpPlayer(std::string_view typed, const std::vector<std::string>& roster);

// The usage error for a failed lookup: no such player, or the players it could be.
std::string playerLookupError(std::string_view typed, const playerLookup& lookup);

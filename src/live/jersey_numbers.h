// Jersey numbers of a team's players, kept in a file of their own beside the team file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "live/shorthand.h"

// The numbers of team file "TEAM007.CBT" are kept in "TEAM007.CBN" beside it.
std::filesystem::path numbersPath(const std::filesystem::path& teamPath);

class jerseyNumbers {
  public:
    // Reads the numbers kept for the team file `teamPath`; a missing file holds none, a
    // line that is no number is passed over.
    void read(const std::filesystem::path& teamPath);
    // Rewrites the numbers file atomically. 0 = written, 2 = failed (message shown).
    int write(const std::filesystem::path& teamPath) const;

    // The player's number; empty when he has none.
    std::string numberOf(const playerName& player) const;
    // Gives the player `number` (empty: takes his away). False when another player wears it
    // or it is no number (0 to 99, or 00); nothing changes then.
    bool set(const playerName& player, std::string_view number);
    // The player who wears `number`; null when none does.
    const playerName* wearer(std::string_view number) const;

  private:
    struct entry {
        playerName player;
        std::string number;
    };
    std::vector<entry> entries_;
};

// The players on the roster (not those kept only for their statistics) with their numbers.
std::vector<rosterPlayer> namedRoster(const playerList& roster, const jerseyNumbers& numbers);

// The box score of a live game, derived play by play from its starting box and its plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "live/play.h"

// The periods that count as quarters; later ones are overtimes.
constexpr int quarterCount = 4;

// One player's line: his counters and the quarters he was on the floor in.
struct boxLine {
    playerName name;
    playerStats stats{};
    std::array<bool, quarterCount> quarters{};
};

struct boxScore {
    scoreRecord scores{};  // by quarter, overtimes summed into OT, and the finals
    opntStats opponent{};
    std::vector<boxLine> players;  // the starting box's players, then in the order met

    // The player's line; null when he has none.
    const boxLine* lineOf(const playerName& name) const;
};

// Applies plays to a box score, refusing any that would break a record's limits.
class boxBuilder {
  public:
    explicit boxBuilder(const startingBox* start = nullptr);

    // Applies `p`: "" when done, else the message that refuses it (nothing changed then).
    std::string apply(const play& p);

    const boxScore& box() const { return box_; }
    // The period the next play belongs to: 1 to 4, then overtimes.
    int period() const { return period_; }
    std::uint16_t teamPoints() const { return box_.scores[scoreStat::teamFinal]; }
    std::uint16_t opntPoints() const { return box_.scores[scoreStat::opntFinal]; }
    const std::vector<playerName>& onFloor() const { return floor_; }
    bool isOnFloor(const playerName& name) const;

  private:
    boxLine& lineFor(const playerName& name);
    // The first play of a period credits everyone on the floor with it.
    void startPeriod();
    void credit(boxLine& line);
    std::string applyOurs(const play& p);
    std::string applyTheirs(const play& p);
    // Applies the codes of `p` to our player's counters `s` or the opponent's.
    template <class Stats>
    std::string applyCodes(Stats& s, const play& p, bool ours);
    std::string applySubstitution(const play& p);
    std::string addPoints(bool team, int points);

    boxScore box_;
    std::vector<playerName> floor_;
    int period_ = 1;
    bool periodStarted_ = false;
};

// One play in force with where the game stood after it.
struct playLine {
    std::uint32_t number = 0;
    play thePlay;
    int period = 1;  // the period it belongs to (an `end`: the one it closed)
    std::uint16_t teamScore = 0, opntScore = 0;
};

// A game's plays replayed: every play in force and the box score they make.
struct replayedGame {
    std::vector<playLine> lines;
    boxBuilder state;
    // The plays the box refused (only a log changed by hand holds such), with the message.
    std::vector<std::pair<std::uint32_t, std::string>> refused;
};

// The plays in force after the removals and changes of `entries`, in order.
std::vector<std::pair<std::uint32_t, play>> playsInForce(const std::vector<logEntry>& entries);

// Replays the plays in force on the starting box (none: an empty game).
replayedGame replay(const startingBox* start, const std::vector<logEntry>& entries);

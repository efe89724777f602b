// One play of a live game, and its line in the game's play log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

// What one code of a play records.
enum class playCode : std::uint8_t {
    twoMade,
    twoMissed,
    threeMade,
    threeMissed,
    freeThrowMade,
    freeThrowMissed,
    offRebound,
    defRebound,
    assist,
    steal,
    turnover,
    block,
    foul,
    charge,
};

// The word a code is typed and kept as ("2", "2x", "or", ...).
std::string_view codeWord(playCode code);
// The code a word names (case-insensitive, aliases included); none for an unknown word.
std::optional<playCode> codeOfWord(std::string_view word);
// True when the opponent's record has a counter for the code.
bool opponentHas(playCode code);
// "3-pt made", "foul", ...: the code in words, for the play-by-play.
std::string_view codeText(playCode code);

enum class playKind : std::uint8_t {
    ours,        // one of our players: `player` and `codes`
    theirs,      // the opponent: `codes`
    substitute,  // players coming `in` and going `out`
    endPeriod,   // the period is over
};

struct play {
    playKind kind = playKind::ours;
    playerName player;
    std::vector<playCode> codes;
    std::vector<playerName> in;
    std::vector<playerName> out;
};

bool samePlay(const play& a, const play& b);

// The box score a log starts from: what the game held when its plays began.
struct startingBox {
    scoreRecord scores{};
    opntStats opponent{};
    std::vector<playerRecord> players;
};

// One line of the log: a play, the removal of an earlier play, or its replacement.
struct logEntry {
    enum class kind : std::uint8_t { add, remove, change };
    std::uint32_t number = 0;  // each line's own, counting up from 1
    kind what = kind::add;
    std::uint32_t target = 0;  // the play removed or changed
    play thePlay;              // added, or the changed play's new form
};

// The text of a log line, without its line end. Fields are separated by tabs; a backslash,
// tab, carriage return or line feed inside a name is written as \\, \t, \r or \n.
std::string entryLine(const logEntry& entry);
std::string startLine(const startingBox& box);
// The entry or starting box a line holds; none when the line is not one.
std::optional<logEntry> parseEntryLine(std::string_view line);
std::optional<startingBox> parseStartLine(std::string_view line);

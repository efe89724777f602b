// A game kept live: its play log, the box score the plays make, and its game file kept equal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/game_file.h"
#include "live/box_score.h"
#include "live/play_log.h"

// The plays kept for one game, replayed.
struct gamePlays {
    playLogRead log;
    replayedGame game;
};

// The plays kept for the game file at `gamePath`; none when the game has no log.
std::optional<gamePlays> readGamePlays(const std::filesystem::path& gamePath);

// True when the game holds nothing at all: no score, no opponent or player counter.
bool nothingEntered(const gameFile& game);
// The box the game holds now, as a log's first line keeps it.
startingBox startingBoxOf(const gameFile& game);

// The game file's box as the plays make it. Points against and the opponent's games won
// and lost are not plays: they stay as `game` holds them.
struct gameFileBox {
    scoreRecord scores{};
    opntRecord opponent;
    playerRecordList players;
};
gameFileBox boxForGame(const boxScore& box, const gameFile& game);
// True when the game file holds another box than the plays make: it was corrected by the
// entry dialogs after the plays were kept.
bool boxDiffers(const boxScore& box, const gameFile& game);

// How a game file stands to the plays kept for it: equal to their box; behind, at the box of
// an earlier line of the log (the program stopped between keeping a play and rewriting the
// game file, or the rewrite failed); or changed by the entry dialogs after the plays were
// kept.
enum class boxStanding { same, behind, corrected };
boxStanding standingOf(const gamePlays& plays, const gameFile& game);

// "1st" to "4th", then "OT", "OT2", ...
std::string periodName(int period);
// The play in words: "3-pt made, foul", "In: Smith, John.  Out: Jones, Mike.", "End of 1st".
std::string playText(const playLine& line);

class liveGame {
  public:
    // Reads and replays the log of the game file `gamePath`; nothing is opened yet.
    explicit liveGame(std::filesystem::path gamePath);

    const std::filesystem::path& logPath() const { return logPath_; }
    const playLogRead& log() const { return read_; }
    bool hasLog() const { return read_.exists; }
    const replayedGame& game() const { return game_; }
    boxStanding standing(const gameFile& game) const;

    // Opens the log for appending; a game without one gets a new log that begins with
    // `start` when given. False (message shown) when it cannot be.
    bool begin(const std::optional<startingBox>& start);

    struct outcome {
        bool kept = false;
        std::string refusal;  // why not, when refused (a disk failure's message is shown)
    };
    // Keeps a new play: checked against the box, appended and synced, then in the box.
    outcome add(const play& p);
    // Takes back the last play in force.
    outcome undo();
    // Takes back the play `number`, or puts `p` in its place; refused when a later play
    // would no longer hold.
    outcome remove(std::uint32_t number);
    outcome replace(std::uint32_t number, const play& p);

    // Rewrites the game file with the box the plays make (one atomic rewrite). 0 / 2.
    int writeBox(gameFile& game) const;

  private:
    outcome keep(const logEntry& entry);
    // Keeps a take-back or change of an earlier play when the whole log replays without a new
    // refusal.
    outcome amend(logEntry entry);
    std::uint32_t nextNumber() const;

    std::filesystem::path logPath_;
    playLogRead read_;
    replayedGame game_;
    playLogWriter writer_;
};

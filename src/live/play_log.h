// The play log beside a game file: read whole, appended to one synced line at a time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/play.h"

// The log of the game file "T007G001.CBG" is "T007G001.CBP" beside it.
std::filesystem::path playLogPath(const std::filesystem::path& gamePath);

// Renames the player in the logs of the games of team file `teamFileName` in `dir`, each log
// rewritten whole (atomically) where it names him. False when a log could not be rewritten.
bool renamePlayerInLogs(const std::filesystem::path& dir, std::string_view teamFileName,
                        const playerName& oldName, const playerName& newName);

// What reading a log found.
struct playLogRead {
    bool exists = false;
    bool readable = true;
    std::optional<startingBox> start;
    std::vector<logEntry> entries;
    std::size_t wholeBytes = 0;         // the bytes of the lines read, each with its line end
    bool lastLineCut = false;           // the last line was cut short and is not among the entries
    std::vector<std::size_t> badLines;  // lines (from 1) before the last that hold no play
};

// Reads the log at `path`; a missing log has no entries. A last line without its line end
// or that holds no play is cut short: only it is lost.
playLogRead readPlayLog(const std::filesystem::path& path);

// The message that tells what a read lost; empty when it lost nothing.
std::string lossMessage(const std::filesystem::path& path, const playLogRead& read);

// Appends lines to a log, each written and synced before append returns.
class playLogWriter {
  public:
    playLogWriter() = default;
    ~playLogWriter();
    playLogWriter(const playLogWriter&) = delete;
    playLogWriter& operator=(const playLogWriter&) = delete;

    // Creates the new log `path` holding `firstLine` (none when empty), whole or not at all,
    // and opens it. False (message shown) when it cannot be.
    bool create(const std::filesystem::path& path, std::string_view firstLine);
    // Opens the log for appending after its first `wholeBytes` bytes: a line cut short
    // after them is cut off. False (message shown) when it cannot be.
    bool open(const std::filesystem::path& path, std::size_t wholeBytes);
    // Appends `line` and its line end and syncs the log. False (message shown) when that
    // fails; the log then ends where it did before.
    bool append(std::string_view line);
    void close();

  private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

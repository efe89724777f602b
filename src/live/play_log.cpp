/*
 * Keeps a game's plays in a text log and reads them back. Reading checks the file line by line and
 * reports how many bytes hold whole lines; the writer takes that count, cuts off what follows it
 * and appends from there. Each append is synced before the recorded size grows, so a failed one
 * can be rolled back to that size. Renaming a player reads every matching log, changes the names
 * in memory and replaces the file in one step.
 */
#include "live/play_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "data/atomic_file.h"
#include "data/dir_search.h"
#include "data/file_faults.h"
#include "data/notify.h"

namespace {

const std::string keepPlayMessage = "Unable to keep the play.  Check the disk.";
const std::string openLogMessage = "Unable to open the plays of this game.  Check the disk.";

// Returns false so that a caller can show the message and give up in one return statement.
bool fail(const std::string& message) {
    notify(notifyKind::error, message);
    return false;
}

}  // namespace

std::filesystem::path playLogPath(const std::filesystem::path& gamePath) {
    std::filesystem::path log = gamePath;
    log.replace_extension(".CBP");
    return log;
}

namespace {

// Renames the player in one play; true when the play named him.
bool renameIn(play& p, const playerName& oldName, const playerName& newName) {
    // Every name in the play is tried, so a player listed more than once is renamed in each place.
    bool named = false;
    auto rename = [&](playerName& name) {
        if (!name.sameName(oldName)) return;
        name = playerName(newName.lastName(), newName.firstName());
        named = true;
    };
    // `player` has a meaning only in a play of our own side; the `in` and `out` lists are simply
    // empty in the other kinds.
    if (p.kind == playKind::ours) rename(p.player);
    for (playerName& name : p.in)
        rename(name);
    for (playerName& name : p.out)
        rename(name);
    return named;
}

}  // namespace

bool renamePlayerInLogs(const std::filesystem::path& dir, std::string_view teamFileName,
                        const playerName& oldName, const playerName& newName) {
    // A name of any other length has no game logs to look for, which counts as success. The test
    // also keeps the substr below within range.
    if (teamFileName.size() != 11) return true;
    bool allDone = true;
    const std::string number(teamFileName.substr(4, 3));
    for (const std::string& name : findFiles(dir, "T" + number + "G???.CBP")) {
        playLogRead read = readPlayLog(dir / name);
        // A log with lines that hold no play is not rewritten: they would be lost.
        if (!read.readable || !read.badLines.empty()) {
            allDone = false;
            continue;
        }
        bool named = false;
        if (read.start) {
            for (playerRecord& record : read.start->players) {
                if (!record.name().sameName(oldName)) continue;
                // The record is rebuilt under the new name, so its statistics are taken out first
                // and put back afterwards.
                const playerStats stats = record.getStatRecord();
                record = playerRecord(newName);
                record.setStatRecord(stats);
                named = true;
            }
        }
        // renameIn stands before the || so that it still runs for the remaining entries once one
        // has matched.
        for (logEntry& entry : read.entries)
            named = renameIn(entry.thePlay, oldName, newName) || named;
        // A log that does not name the player is left untouched on disk.
        if (!named) continue;
        std::string content;
        if (read.start) content += startLine(*read.start) + "\r\n";
        for (const logEntry& entry : read.entries)
            content += entryLine(entry) + "\r\n";
        // The replacement comes before && so that an earlier failure does not stop later logs from
        // being rewritten.
        allDone = replaceFile(dir / name, content) == replaceOutcome::done && allDone;
    }
    return allDone;
}

playLogRead readPlayLog(const std::filesystem::path& path) {
    playLogRead read;
    std::string text;
    // A missing log returns the defaults, readable and empty. Any other failure is marked
    // unreadable, so it cannot be taken for a game without plays.
    switch (readDataFile(path, text)) {
        case readOutcome::missing:
            return read;
        case readOutcome::done:
            break;
        default:
            read.exists = true;
            read.readable = false;
            return read;
    }
    read.exists = true;
    std::size_t at = 0;
    std::size_t lineNumber = 0;
    std::uint32_t lastNumber = 0;
    while (at < text.size()) {
        ++lineNumber;
        const std::size_t end = text.find('\n', at);
        // Text without a line feed is an append that did not finish. wholeBytes stays at the end
        // of the line before: after a 10-byte line and 4 stray bytes it is 10.
        if (end == std::string::npos) {
            read.lastLineCut = true;
            break;
        }
        std::string_view line(text.data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const bool last = end + 1 >= text.size();
        bool good = false;
        // A starting box is accepted on the first line only. Entry numbers must rise from line to
        // line, so a repeated or smaller number makes its line a bad one.
        if (lineNumber == 1 && line.substr(0, 5) == "start") {
            read.start = parseStartLine(line);
            good = read.start.has_value();
        } else if (auto entry = parseEntryLine(line); entry && entry->number > lastNumber) {
            lastNumber = entry->number;
            read.entries.push_back(std::move(*entry));
            good = true;
        }
        // A bad last line is treated like a cut one and left out of wholeBytes, so opening the log
        // for appending removes it.
        if (!good && last) {
            read.lastLineCut = true;
            break;
        }
        // A bad line with others after it is only noted. It still counts in wholeBytes, because
        // cutting there would lose the good lines that follow.
        if (!good) read.badLines.push_back(lineNumber);
        at = end + 1;
        read.wholeBytes = at;
    }
    return read;
}

std::string lossMessage(const std::filesystem::path& path, const playLogRead& read) {
    const std::string name = path.filename().string();
    if (!read.readable) return "Unable to read the plays in " + name + ".  Check the disk.";
    std::string message;
    if (read.lastLineCut)
        message = "The last line of " + name + " was cut short.  That play is lost.";
    // Only the first bad line is named, however many there are.
    if (!read.badLines.empty()) {
        if (!message.empty()) message += "  ";
        message += "Line " + std::to_string(read.badLines.front()) + " of " + name +
                   " holds no play and is passed over.";
    }
    return message;
}

playLogWriter::~playLogWriter() {
    close();
}

void playLogWriter::close() {
    if (fd_ >= 0) fileCall::close(fd_);
    fd_ = -1;
}

bool playLogWriter::create(const std::filesystem::path& path, std::string_view firstLine) {
    close();
    std::string content(firstLine);
    if (!content.empty()) content += "\r\n";
    if (!createFile(path, content)) return fail(openLogMessage);
    // The size of the content just written becomes the length open keeps, so nothing is cut off.
    return open(path, content.size());
}

bool playLogWriter::open(const std::filesystem::path& path, std::size_t wholeBytes) {
    close();
    // O_APPEND puts each write at the current end of the file, even after a truncation. O_NOFOLLOW
    // makes the open fail when the log's name is a symbolic link.
    const int fd = fileCall::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return fail(openLogMessage);
    if (::ftruncate(fd, static_cast<off_t>(wholeBytes)) != 0) {
        fileCall::close(fd);
        return fail(openLogMessage);
    }
    fd_ = fd;
    size_ = wholeBytes;
    return true;
}

bool playLogWriter::append(std::string_view line) {
    if (fd_ < 0) return fail(keepPlayMessage);
    std::string bytes(line);
    bytes += "\r\n";
    std::string_view left = bytes;
    bool written = true;
    // write may take only part of the bytes, so the loop goes on with the rest; a call interrupted
    // by a signal is simply repeated.
    while (!left.empty()) {
        const ssize_t n = fileCall::write(fd_, left.data(), left.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        left.remove_prefix(static_cast<std::size_t>(n));
    }
    // size_ grows only after the sync succeeds, so it always marks the end of the last line that
    // was kept.
    if (written && fileCall::fsync(fd_) == 0) {
        size_ += bytes.size();
        return true;
    }
    // What reached the log of this line is taken away again, so the next line starts clean.
    if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0) close();
    return fail(keepPlayMessage);
}

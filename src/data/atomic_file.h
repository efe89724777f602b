// Whole-file reads and checked writes: the atomic rewrite used by every data file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How many temporary names a write tries in a folder before it gives up: "TEMP.<pid>.0.$$$"
// to "TEMP.<pid>.15.$$$", each created only where nothing (not even a link) has the name.
inline constexpr int temporaryNameCount = 16;

// The temporary name number `number` of this process in `dir`.
std::filesystem::path temporaryName(const std::filesystem::path& dir, int number);

// The names of the temporary files in `dir` that a program no longer running left behind (one
// killed in the middle of a write); another running program's temporary files are not listed.
std::vector<std::string> staleTempFiles(const std::filesystem::path& dir);
// Deletes the staleTempFiles of `dir`.
void removeStaleTempFiles(const std::filesystem::path& dir);

// The messages a rewrite shows: one when the new content cannot be written out, one when it
// cannot take the old file's place.
struct rewriteMessages {
    std::string writeFailed;
    std::string replaceFailed;
};

// How far an atomic replacement got.
enum class replaceOutcome { done, notWritten, notReplaced };

// Replaces `target` with `content`: writes a new temporary file in the target's folder,
// flushes and syncs it, then renames it over the target. On failure the temporary file is
// gone and `target` is as it was. A target that exists but is not a regular file (a FIFO,
// a device, a folder) is never written: notWritten. Shows no message.
replaceOutcome replaceFile(const std::filesystem::path& target, std::string_view content);

// replaceFile for a data file: keeps a damaged file's original first, and shows the matching
// message as an error when it fails. 0 = done, 2 = failed.
int rewriteFile(const std::filesystem::path& target, std::string_view content,
                const rewriteMessages& messages);

// Creates the new file `target`, which must not exist, holding `content`: written under a
// temporary name and then given its name only if that name is still free, so the file
// appears whole or not at all. False when not created; no message is shown.
bool createFile(const std::filesystem::path& target, std::string_view content);

// What a read found.
enum class readOutcome { done, missing, notRegular, failed };

// What identifies a file's content without reading it: the file (a rewrite puts a new one in
// its place), its size and its times.
struct fileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const fileStamp&) const = default;
};

// The stamp of the file at `path` (after links); false when it cannot be looked at.
bool stampOf(const std::filesystem::path& path, fileStamp& stamp);
// The same for a path held as a string, which then need not be made a path.
bool stampOf(const char* path, fileStamp& stamp);

// Reads the whole file into `out`. Never blocks: a FIFO, device or folder is notRegular. When
// `stamp` is given it gets the stamp the opened file had before it was read.
readOutcome readDataFile(const std::filesystem::path& path, std::string& out,
                         fileStamp* stamp = nullptr);

// readDataFile, true when done.
bool readFile(const std::filesystem::path& path, std::string& out, fileStamp* stamp = nullptr);
bool readFile(const char* path, std::string& out, fileStamp* stamp = nullptr);

// True when `path` names something that exists and is not a regular file (after links).
bool existsButNotRegular(const std::filesystem::path& path);

// Deletes a file; false when it cannot be deleted.
bool removeFile(const std::filesystem::path& path);

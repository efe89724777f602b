// Whole-file reads and checked writes: the atomic rewrite used by every data file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The name of the temporary file that a rewrite writes beside the file it replaces.
inline constexpr std::string_view tempFileName = "TEMP.$$$";

// The messages a rewrite shows: one when the new content cannot be written out, one when it
// cannot take the old file's place.
struct rewriteMessages {
    std::string writeFailed;
    std::string replaceFailed;
};

// Replaces `target` with `content`: writes "TEMP.$$$" in the target's directory, flushes and
// syncs it, then renames it over the target. Returns 0 when done; on any failure shows the
// matching message as an error, removes the temporary file, leaves `target` whole and
// returns 2.
int rewriteFile(const std::filesystem::path& target, std::string_view content,
                const rewriteMessages& messages);

// Creates the new file `target` (it must not exist) holding `content`, written, flushed and
// synced. On failure nothing is left behind and false is returned; no message is shown.
bool createFile(const std::filesystem::path& target, std::string_view content);

// Reads the whole file into `out`; false when it cannot be opened or read.
bool readFile(const std::filesystem::path& path, std::string& out);

// Deletes a file; false when it cannot be deleted.
bool removeFile(const std::filesystem::path& path);

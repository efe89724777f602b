/*
 * Lists the directories that may hold the help file and returns the first match; a directory that
 * cannot be determined is an empty path, which the search skips.
 */
#include "app/help_location.h"

#include <system_error>

namespace {

std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> helpSearchDirs(const std::filesystem::path& startDir) {
    return {startDir, COURTBOOK_DATADIR, executableDir()};
}

std::filesystem::path findHelpFile(const std::vector<std::filesystem::path>& dirs) {
    for (const auto& dir : dirs) {
        // Joined to an empty path, the bare file name would be looked for in the working
        // directory.
        if (dir.empty()) continue;
        std::error_code ec;
        const auto candidate = dir / helpFileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

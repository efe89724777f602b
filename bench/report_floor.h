// The floor of making a report: read the game files, write the report's bytes to a new file.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

// Reads the whole file into one reused buffer; returns the bytes read.
inline std::size_t readWhole(const char* path) {
    static char buffer[1 << 16];
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        total += static_cast<std::size_t>(got);
    ::close(fd);
    return total;
}

inline bool writeAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Plain: created or truncated, written, closed. Atomic: a new file beside it written,
// synced and renamed over it, then the folder synced.
inline bool writeNew(const std::filesystem::path& path, std::string_view bytes, bool atomic) {
    const std::filesystem::path target =
        atomic ? std::filesystem::path(path.string() + ".new") : path;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAllTo(fd, bytes);
    if (atomic) ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!atomic || !ok) return ok;
    if (::rename(target.c_str(), path.c_str()) != 0) return false;
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    const int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return false;
    ok = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return ok;
}

}  // namespace bench

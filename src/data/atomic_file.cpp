#include "data/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "data/file_faults.h"
#include "data/notify.h"

namespace {

// Writes all of `content` to `fd`, retrying short writes.
bool writeAll(int fd, std::string_view content) {
    if (consumeFault(fileOp::write)) return false;
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncAndClose(int fd) {
    bool synced = !consumeFault(fileOp::sync) && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    return synced && closed;
}

// Writes `content` into the file `fd` was opened on; the descriptor is closed either way.
bool fillFile(int fd, std::string_view content) {
    if (!writeAll(fd, content)) {
        ::close(fd);
        return false;
    }
    return syncAndClose(fd);
}

int openForWriting(const std::filesystem::path& path, int flags) {
    if (consumeFault(fileOp::create)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
}

// Makes a finished rename durable; a failure here loses nothing already on disk.
void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int fail(const std::string& message) {
    notify(notifyKind::error, message);
    return 2;
}

}  // namespace

int rewriteFile(const std::filesystem::path& target, std::string_view content,
                const rewriteMessages& messages) {
    const std::filesystem::path temp = target.parent_path() / tempFileName;
    int fd = openForWriting(temp, O_TRUNC);
    if (fd < 0) return fail(messages.writeFailed);
    if (!fillFile(fd, content)) {
        ::unlink(temp.c_str());
        return fail(messages.writeFailed);
    }
    if (consumeFault(fileOp::rename) || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return fail(messages.replaceFailed);
    }
    syncDirectory(target.parent_path());
    return 0;
}

bool createFile(const std::filesystem::path& target, std::string_view content) {
    int fd = openForWriting(target, O_EXCL);
    if (fd < 0) return false;
    if (!fillFile(fd, content)) {
        ::unlink(target.c_str());
        return false;
    }
    syncDirectory(target.parent_path());
    return true;
}

bool readFile(const std::filesystem::path& path, std::string& out) {
    if (consumeFault(fileOp::open)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    out.clear();
    char buffer[8192];
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ok;
}

bool removeFile(const std::filesystem::path& path) {
    if (consumeFault(fileOp::remove)) return false;
    return ::unlink(path.c_str()) == 0;
}

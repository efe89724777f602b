#include "data/file_faults.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <limits>

namespace {

constexpr std::size_t opCount = 8;
constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max();

struct pendingFaults {
    std::array<int, opCount> count{};
    std::array<int, opCount> error{};
    std::size_t shortWrite = noLimit;
    std::array<std::size_t, opCount> made{};
};

pendingFaults& pending() {
    static pendingFaults faults;
    return faults;
}

// True (once) when a failure of `op` is pending; errno is then set to its error.
bool consume(fileOp op) {
    const auto i = static_cast<std::size_t>(op);
    ++pending().made[i];
    if (pending().count[i] == 0) return false;
    --pending().count[i];
    errno = pending().error[i];
    return true;
}

}  // namespace

void failNext(fileOp op, int error) {
    const auto i = static_cast<std::size_t>(op);
    ++pending().count[i];
    pending().error[i] = error;
}

void shortenNextWrite(std::size_t bytes) {
    pending().shortWrite = bytes;
}

void clearFaults() {
    pending() = pendingFaults{};
}

std::size_t callsMade(fileOp op) {
    return pending().made[static_cast<std::size_t>(op)];
}

namespace fileCall {

int open(const char* path, int flags, mode_t mode) {
    if (consume((flags & O_CREAT) != 0 ? fileOp::create : fileOp::open)) return -1;
    return ::open(path, flags, mode);
}

ssize_t write(int fd, const void* data, std::size_t size) {
    if (consume(fileOp::write)) return -1;
    if (pending().shortWrite != noLimit) {
        size = std::min(size, pending().shortWrite);
        pending().shortWrite = noLimit;
    }
    return ::write(fd, data, size);
}

int fsync(int fd) {
#ifdef COURTBOOK_NO_SYNC
    // Fuzz builds: the disk's durability is not what is tested, and syncing is slow.
    int result = 0;
    (void)fd;
#else
    int result = ::fsync(fd);
#endif
    if (consume(fileOp::sync)) return -1;
    return result;
}

int close(int fd) {
    const int result = ::close(fd);
    if (consume(fileOp::close)) return -1;
    return result;
}

int rename(const char* from, const char* to) {
    if (consume(fileOp::rename)) return -1;
    return ::rename(from, to);
}

int renameNoReplace(const char* from, const char* to) {
    if (consume(fileOp::link)) return -1;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the no-replace rename: a second hard link refuses an existing
    // name just as well.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}

int unlink(const char* path) {
    if (consume(fileOp::remove)) return -1;
    return ::unlink(path);
}

}  // namespace fileCall

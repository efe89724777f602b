// Test seam: the data layer's file system calls, each of which a test can make fail.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

enum class fileOp { open, create, write, sync, close, rename, link, remove };

// The next call of `op` fails with `error` (an errno value). A failing close or sync still
// makes the real call, so that nothing stays open; the others are not made at all.
void failNext(fileOp op, int error = EIO);

// The next write writes at most `bytes` bytes and returns that count, as a short write does.
void shortenNextWrite(std::size_t bytes);

// Forgets every pending failure and sets the counts of calls made back to 0.
void clearFaults();

// The calls of `op` made (or failed as asked) since the last clearFaults().
std::size_t callsMade(fileOp op);

// The calls the file routines make. Each returns what the system call returns, or the
// failure a test asked for (-1 with errno set, or the short count).
namespace fileCall {
// fileOp::create when `flags` has O_CREAT, else fileOp::open.
int open(const char* path, int flags, mode_t mode = 0);
ssize_t write(int fd, const void* data, std::size_t size);
int fsync(int fd);
int close(int fd);
int rename(const char* from, const char* to);
// Gives the file `from` the new name `to` only when `to` does not exist (fileOp::link).
int renameNoReplace(const char* from, const char* to);
int unlink(const char* path);
}  // namespace fileCall

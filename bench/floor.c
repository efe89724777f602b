/* The benchmarks' floors: see floor.h. */
#define _GNU_SOURCE
#include "floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Performs bare file operations through system calls, opening and closing any descriptor within
   the same call. Reading discards the data and keeps only a byte count. Writing goes through
   write_all, and its atomic form also uses folder_of to find the directory to sync. */
int floor_list(const char* dir) {
    DIR* folder = opendir(dir);
    if (folder == NULL) return -1;
    int entries = 0;
    while (readdir(folder) != NULL)
        ++entries;
    closedir(folder);
    return entries;
}

size_t floor_read(const char* path) {
    static char buffer[1 << 16];
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info;
    if (fstat(fd, &info) != 0) {
        close(fd);
        return 0;
    }
    /* The extra byte lets one read show the end: for 100 bytes want is 101, read returns 100, and
       the short count ends the loop. */
    size_t want = (size_t)info.st_size + 1;
    if (want > sizeof buffer) want = sizeof buffer;
    size_t total = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer, want);
        if (got > 0) total += (size_t)got;
        if (got <= 0 || (size_t)got < want) break;
    }
    close(fd);
    return total;
}

int floor_stamp(const char* path) {
    struct stat info;
    return stat(path, &info);
}

static int write_all(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n <= 0) return -1;
        bytes += n;
        size -= (size_t)n;
    }
    return 0;
}

/* The folder of `path` ("." when it names none) into `out`. */
static void folder_of(const char* path, char* out, size_t room) {
    const char* slash = strrchr(path, '/');
    if (slash == NULL) {
        snprintf(out, room, ".");
    } else {
        /* For "/a" the slash comes first, so one character is kept, giving "/"; "ab/c" gives
           length 2, "ab". */
        const size_t length = slash == path ? 1 : (size_t)(slash - path);
        snprintf(out, room, "%.*s", (int)length, path);
    }
}

int floor_write(const char* path, const char* bytes, size_t size, int atomic) {
    char target[PATH_MAX];
    if (!atomic) {
        const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        const int written = write_all(fd, bytes, size);
        return close(fd) == 0 && written == 0 ? 0 : -1;
    }
    snprintf(target, sizeof target, "%s.new", path);
    /* O_EXCL makes this fail when the .new file already exists, leaving it and path untouched. */
    const int fd = open(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    int ok = write_all(fd, bytes, size) == 0;
    /* The call stands left of && so that it runs even after a failed write; close below does the
       same. */
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(target, path) != 0) {
        unlink(target);
        return -1;
    }
    char folder[PATH_MAX];
    folder_of(path, folder, sizeof folder);
    const int dirFd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    /* By now the rename has happened, so -1 from here on still leaves the new bytes at path. */
    if (dirFd < 0) return -1;
    ok = fsync(dirFd) == 0;
    close(dirFd);
    return ok ? 0 : -1;
}

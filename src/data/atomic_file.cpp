/*
 * Replaces files so that a reader finds either the old content or the new, and reads them with a
 * stamp of the state seen. New content goes to a temporary file in the target's own folder, is
 * synced and closed, and only then renamed into place, after which the folder is synced. The
 * temporary name carries the process id, which lets a later run tell leftovers of ended processes
 * from files still in use. rewriteFile adds the care for a damaged original and the messages to
 * the user.
 */
#include "data/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string>
#include <vector>

#include "data/damaged_files.h"
#include "data/dir_search.h"
#include "data/file_faults.h"
#include "data/notify.h"

namespace {

// Process 1234 with number 0 gives TEMP.1234.0.$$$. temporaryName builds this form and ownerOf
// takes it apart, so the two must change together.
constexpr std::string_view tempPrefix = "TEMP.";
constexpr std::string_view tempSuffix = ".$$$";

// Writes all of `content` to `fd`, going on after short writes.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = fileCall::write(fd, content.data(), content.size());
        // A signal that came before any byte was written: the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, or the loop could go on forever without progress.
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, syncs and closes; the descriptor is closed either way.
bool fillFile(int fd, std::string_view content) {
    const bool written = writeAll(fd, content);
    const bool synced = written && fileCall::fsync(fd) == 0;
    // A failed close counts as a failed write, since some file systems report a lost write only
    // here.
    const bool closed = fileCall::close(fd) == 0;
    return written && synced && closed;
}

// A temporary file of this process in `dir`, created where no file or link has its name.
class temporaryFile {
  public:
    explicit temporaryFile(const std::filesystem::path& dir) {
        for (int number = 0; number < temporaryNameCount; ++number) {
            path_ = temporaryName(dir, number);
            fd_ = fileCall::open(path_.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            // Only a name already taken is worth another number; any other error ends the search.
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        // With nothing created the path is emptied, so the destructor cannot delete a file of that
        // name that belongs to someone else.
        if (fd_ < 0) path_.clear();
    }
    ~temporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    temporaryFile(const temporaryFile&) = delete;
    temporaryFile& operator=(const temporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    // Writes the content and closes the file.
    bool fill(std::string_view content) {
        const int fd = fd_;
        // Given up before the call because fillFile closes the descriptor; created() is false from
        // here on.
        fd_ = -1;
        return fillFile(fd, content);
    }
    // The file has its final name; nothing is left to delete.
    void placed() { path_.clear(); }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Makes a finished rename durable; a failure here loses nothing already on disk.
void syncDirectory(const std::filesystem::path& dir) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fileCall::fsync(fd);
    ::close(fd);
}

int fail(const std::string& message) {
    notify(notifyKind::error, message);
    return 2;
}

// The process id in a temporary file's name; 0 when `name` is no temporary name.
pid_t ownerOf(std::string_view name) {
    // Names of 9 characters or fewer have nothing between the 5 of the prefix and the 4 of the
    // suffix; passing this test also keeps the slicing below in range.
    if (name.size() <= tempPrefix.size() + tempSuffix.size() ||
        name.substr(0, tempPrefix.size()) != tempPrefix ||
        name.substr(name.size() - tempSuffix.size()) != tempSuffix)
        return 0;
    name = name.substr(tempPrefix.size(), name.size() - tempPrefix.size() - tempSuffix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
    // For 1234.0 the number must end exactly at the dot, so 12a.0 is refused. Zero and negative
    // ids are refused because kill takes them as process groups.
    if (error != std::errc() || end != name.data() + dot || pid <= 0) return 0;
    int number = 0;
    const std::string_view rest = name.substr(dot + 1);
    const auto [numberEnd, numberError] =
        std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (numberError != std::errc() || numberEnd != rest.data() + rest.size()) return 0;
    return static_cast<pid_t>(pid);
}

bool running(pid_t pid) {
    // Signal 0 delivers nothing and only tests for the process. An error other than ESRCH, such as
    // EPERM for another user's process, still means it exists.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

fileStamp stampOf(const struct stat& info) {
    constexpr std::int64_t perSecond = 1'000'000'000;
    fileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
    stamp.modified = info.st_mtim.tv_sec * perSecond + info.st_mtim.tv_nsec;
    stamp.changed = info.st_ctim.tv_sec * perSecond + info.st_ctim.tv_nsec;
    return stamp;
}

// Reads the regular file `fd` to its end into `out`, straight into the string: room for one
// byte more than the size it had when opened, grown if it has grown since. A read of a
// regular file that fills less than asked for has reached the end.
readOutcome readToEnd(int fd, std::size_t expected, std::string& out) {
    constexpr std::size_t least = 512;
    // A file of 1000 bytes gets room for 1001, so the first full read comes back short and ends
    // the loop without a second call; an empty file gets 512.
    out.resize(std::max(expected + 1, least));
    std::size_t filled = 0;
    for (;;) {
        if (filled == out.size()) out.resize(2 * out.size());
        const std::size_t room = out.size() - filled;
        const ssize_t got = ::read(fd, out.data() + filled, room);
        if (got < 0 && errno == EINTR) continue;
        if (got > 0) filled += static_cast<std::size_t>(got);
        if (got <= 0 || static_cast<std::size_t>(got) < room) {
            // After an error `out` keeps the bytes read before it, so callers must look at the
            // outcome first.
            out.resize(filled);
            return got < 0 ? readOutcome::failed : readOutcome::done;
        }
    }
}

}  // namespace

std::filesystem::path temporaryName(const std::filesystem::path& dir, int number) {
    return dir / (std::string(tempPrefix) + std::to_string(::getpid()) + "." +
                  std::to_string(number) + std::string(tempSuffix));
}

std::vector<std::string> staleTempFiles(const std::filesystem::path& dir) {
    std::vector<std::string> stale;
    forEachName(dir, [&](std::string_view name, bool) {
        const pid_t owner = ownerOf(name);
        // 0 marks a name of another form, and this process's own files are passed over because
        // they may still be in use.
        if (owner != 0 && owner != ::getpid() && !running(owner)) stale.emplace_back(name);
    });
    return stale;
}

void removeStaleTempFiles(const std::filesystem::path& dir) {
    for (const std::string& name : staleTempFiles(dir))
        ::unlink((dir / name).c_str());
}

bool existsButNotRegular(const std::filesystem::path& path) {
    struct stat info {};
    // A path that cannot be examined gives false, so a target that does not exist yet can be
    // written. Links are followed.
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

replaceOutcome replaceFile(const std::filesystem::path& target, std::string_view content) {
    // The rename would put a plain file in place of a pipe or device, so such a target is refused
    // before anything is written.
    if (existsButNotRegular(target)) return replaceOutcome::notWritten;
    temporaryFile temp(target.parent_path());
    if (!temp.created() || !temp.fill(content)) return replaceOutcome::notWritten;
    // Until placed() is called, each return lets the destructor delete the temporary file, and the
    // target keeps its old content.
    if (fileCall::rename(temp.path().c_str(), target.c_str()) != 0)
        return replaceOutcome::notReplaced;
    temp.placed();
    syncDirectory(target.parent_path());
    return replaceOutcome::done;
}

int rewriteFile(const std::filesystem::path& target, std::string_view content,
                const rewriteMessages& messages) {
    // Has to come before the replacement, after which the old content is gone from the target.
    if (!keepDamagedOriginal(target)) return fail(messages.writeFailed);
    switch (replaceFile(target, content)) {
        case replaceOutcome::done:
            noteRewritten(target);
            return 0;
        case replaceOutcome::notWritten:
            return fail(messages.writeFailed);
        case replaceOutcome::notReplaced:
            return fail(messages.replaceFailed);
    }
    return 2;
}

bool createFile(const std::filesystem::path& target, std::string_view content) {
    temporaryFile temp(target.parent_path());
    if (!temp.created() || !temp.fill(content)) return false;
    // A refused move returns false just like a failed write, and the temporary file is deleted on
    // the way out.
    if (fileCall::renameNoReplace(temp.path().c_str(), target.c_str()) != 0) return false;
    temp.placed();
    syncDirectory(target.parent_path());
    return true;
}

bool stampOf(const std::filesystem::path& path, fileStamp& stamp) {
    return stampOf(path.c_str(), stamp);
}

bool stampOf(const char* path, fileStamp& stamp) {
    struct stat info {};
    if (::stat(path, &info) != 0) return false;
    stamp = stampOf(info);
    return true;
}

namespace {

// readDataFile on a path held as a string, which then need not be made a path.
readOutcome readDataFileAt(const char* path, std::string& out, fileStamp* stamp) {
    out.clear();
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer. The type is then
    // checked on the open descriptor, so the file tested is the file read.
    const int fd = fileCall::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? readOutcome::missing : readOutcome::failed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return readOutcome::notRegular;
    }
    // Taken before the content is read, so a change made during the read can show up against a
    // later stamp.
    if (stamp != nullptr) *stamp = stampOf(info);
    const readOutcome outcome = readToEnd(fd, static_cast<std::size_t>(info.st_size), out);
    ::close(fd);
    return outcome;
}

}  // namespace

readOutcome readDataFile(const std::filesystem::path& path, std::string& out, fileStamp* stamp) {
    return readDataFileAt(path.c_str(), out, stamp);
}

bool readFile(const std::filesystem::path& path, std::string& out, fileStamp* stamp) {
    return readFile(path.c_str(), out, stamp);
}

bool readFile(const char* path, std::string& out, fileStamp* stamp) {
    // A missing file, one that is not regular and a failed read all become false; readDataFile
    // tells them apart.
    return readDataFileAt(path, out, stamp) == readOutcome::done;
}

bool removeFile(const std::filesystem::path& path) {
    return fileCall::unlink(path.c_str()) == 0;
}

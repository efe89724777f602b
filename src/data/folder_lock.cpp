/*
 * Takes an advisory lock on a directory's own descriptor and shares it between the holds of one
 * process. acquire tries its present hold, then a process-wide map of weak pointers, and only then
 * opens and locks the folder. The map keeps no lock alive: when the last hold goes, the heldFolder
 * destructor closes the descriptor, which frees the lock.
 */
#include "data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include "data/notify.h"

struct folderLock::heldFolder {
    std::string key;
    int fd = -1;  // the folder itself, opened to be locked; -1 when it has no lock
    ~heldFolder() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

std::map<std::string, std::weak_ptr<folderLock::heldFolder>>& heldFolders() {
    static std::map<std::string, std::weak_ptr<folderLock::heldFolder>> held;
    return held;
}

std::string inUseMessage(const std::filesystem::path& dir) {
    return "The directory " + dir.string() +
           " is in use by another copy of the program.  No team of it is opened here until "
           "that copy ends or leaves it.";
}

}  // namespace

folderLock::outcome folderLock::acquire(const std::filesystem::path& dir) {
    const std::string key = dir.lexically_normal().string();
    if (held_ && held_->key == key) return outcome::shared;
    if (auto alive = heldFolders()[key].lock()) {
        held_ = std::move(alive);
        return outcome::shared;
    }
    auto folder = std::make_shared<heldFolder>();
    folder->key = key;
    // The folder's own descriptor carries the lock: no lock file to create or leave behind.
    folder->fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder->fd >= 0 && ::flock(folder->fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            // held_ is not yet touched, so a refusal leaves the hold on the earlier folder in
            // place; the destructor closes the new descriptor.
            notify(notifyKind::error, inUseMessage(dir));
            return outcome::refused;
        }
        ::close(folder->fd);
        // Without the -1 the destructor would close the descriptor a second time.
        folder->fd = -1;
    }
    heldFolders()[key] = folder;
    held_ = std::move(folder);
    return outcome::fresh;
}

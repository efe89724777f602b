// One program per team folder: an advisory lock on the folder while one of its teams is open.
#pragma once

#include <filesystem>
#include <memory>

// A hold on a folder's lock. Every hold in this program on one folder shares one lock; the
// system gives it up when the program ends, however it ends.
class folderLock {
  public:
    enum class outcome {
        fresh,   // taken now: no earlier hold of this program had it
        shared,  // this program held it already
        refused  // another program holds it; the user was told
    };

    // Holds the lock of `dir`, giving up any other folder's. A folder that cannot be locked
    // at all (the system has no locks there) is used without one, as fresh.
    outcome acquire(const std::filesystem::path& dir);
    void release() { held_.reset(); }

    // One folder's lock, shared by this program's holds.
    struct heldFolder;

  private:
    std::shared_ptr<heldFolder> held_;
};

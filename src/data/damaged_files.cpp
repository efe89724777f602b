#include "data/damaged_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "data/atomic_file.h"
#include "data/notify.h"
#include "data/text_reader.h"

namespace {

struct damage {
    bool told = false;             // the user was told (a message with no handler installed is not)
    std::size_t stoppedAt = 0;     // where reading stopped short of the end; 0: read to its end
    std::filesystem::path keptAs;  // where the original bytes are kept; empty until they are
};

std::map<std::string, damage>& marks() {
    static std::map<std::string, damage> damaged;
    return damaged;
}

std::string keyOf(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal().string();
}

// Forgets the file's mark. The usual case, no file marked, builds no key.
void unmark(const std::filesystem::path& path) {
    if (!marks().empty()) marks().erase(keyOf(path));
}

std::filesystem::path keptName(const std::filesystem::path& path, int number) {
    std::string name = path.filename().string() + damagedSuffix;
    if (number > 0) name += "." + std::to_string(number);
    return path.parent_path() / name;
}

bool nameTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path keptCopyName(const std::filesystem::path& path) {
    int number = 0;
    while (nameTaken(keptName(path, number)))
        ++number;
    return keptName(path, number);
}

std::filesystem::path keptCopyOf(const std::filesystem::path& path) {
    const auto at = marks().find(keyOf(path));
    return at != marks().end() && !at->second.keptAs.empty() ? at->second.keptAs
                                                             : keptCopyName(path);
}

namespace {

// Marks `path` damaged; the first time tells the user `what` is wrong with it.
void markAs(const std::filesystem::path& path, const std::string& what, std::size_t stoppedAt) {
    damage& mark = marks()[keyOf(path)];
    mark.stoppedAt = stoppedAt;
    if (mark.told) return;
    mark.told = notifyHandlerInstalled();
    notify(notifyKind::warning, "The file " + path.filename().string() + " is damaged: " + what +
                                    ".  What was read is used; before the file is next changed, "
                                    "its original is kept as " +
                                    keptCopyName(path).filename().string() + ".");
}

}  // namespace

void markDamaged(const std::filesystem::path& path, std::size_t line) {
    markAs(path, "it could be read only up to line " + std::to_string(line), line);
}

void noteRead(const std::filesystem::path& path, bool whole, std::size_t line,
              std::size_t nulLine) {
    if (!whole) {
        markDamaged(path, line);
    } else if (nulLine != 0) {
        markAs(path, "line " + std::to_string(nulLine) + " holds NUL bytes, which were left out",
               0);
    } else {
        unmark(path);
    }
}

void noteRead(const std::filesystem::path& path, const textReader& in, std::size_t nulLine) {
    const bool whole = in.readWhole();
    noteRead(path, whole, whole ? 0 : in.lineNumber(), nulLine);
}

bool anyFileMarkedDamaged() {
    return !marks().empty();
}

bool isDamaged(const std::filesystem::path& path) {
    return !marks().empty() && marks().count(keyOf(path)) != 0;
}

std::size_t readOnlyUpTo(const std::filesystem::path& path) {
    if (marks().empty()) return 0;
    const auto at = marks().find(keyOf(path));
    return at == marks().end() ? 0 : at->second.stoppedAt;
}

bool keepDamagedOriginal(const std::filesystem::path& path) {
    const auto at = marks().find(keyOf(path));
    if (at == marks().end() || !at->second.keptAs.empty()) return true;
    // The copy must never replace an earlier one: link() and the creation of a new file both
    // refuse a name that exists, so a name taken meanwhile moves on to the next number.
    for (int number = 0; number < 1000; ++number) {
        const std::filesystem::path kept = keptName(path, number);
        if (::link(path.c_str(), kept.c_str()) == 0) {
            at->second.keptAs = kept;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT && !nameTaken(path)) return true;  // nothing left to keep
        std::string bytes;
        if (!readFile(path, bytes)) return false;
        if (createFile(kept, bytes)) {
            at->second.keptAs = kept;
            return true;
        }
        if (!nameTaken(kept)) return false;
    }
    return false;
}

void noteRewritten(const std::filesystem::path& path) {
    unmark(path);
}

void forgetDamagedFiles() {
    marks().clear();
}

#include "data/dir_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Only ASCII a to z change, whatever the locale; other bytes pass through.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A name and its first eight bytes as one number that orders as the bytes do: the program's
// names differ within them ("T001G001.CBG", "T001G002.CBG"), so most comparisons are one.
struct sortKey {
    std::uint64_t head = 0;
    std::string_view name;

    explicit sortKey(std::string_view n) : name(n) {
        for (std::size_t i = 0; i < sizeof head; ++i)
            head = head << 8 | (i < n.size() ? static_cast<unsigned char>(n[i]) : 0u);
    }
    bool operator<(const sortKey& other) const {
        return head != other.head ? head < other.head : name < other.name;
    }
};

// `names` in ascending byte order. Their keys are sorted and the names moved once into their
// places: sorting the strings themselves moved each short name's bytes at every swap.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::vector<sortKey> order(names.begin(), names.end());
    std::sort(order.begin(), order.end());
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const sortKey& key : order)
        result.emplace_back(key.name);
    return result;
}

}  // namespace

std::string upperCase(std::string_view name) {
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (pattern[i] != '?' && upper(name[i]) != upper(pattern[i])) return false;
    }
    return true;
}

void forEachName(const std::filesystem::path& dir,
                 const std::function<void(std::string_view name, bool regular)>& visit) {
    // An empty path means the current directory; the pointer closes the listing even if visit
    // throws.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.empty() ? "." : dir.c_str()),
                                                      ::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // What a link names, or what the file system did not say.
            struct stat info {};
            // Flag 0 follows links, so a broken link fails here and counts as not regular.
            regular = ::fstatat(::dirfd(listing.get()), entry->d_name, &info, 0) == 0 &&
                      S_ISREG(info.st_mode);
        }
        // The name points into the readdir entry, which the next call may overwrite; visit must
        // copy what it keeps.
        visit(name, regular);
    }
}

std::vector<std::string> regularFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    forEachName(dir, [&](std::string_view name, bool regular) {
        if (regular) names.emplace_back(name);
    });
    return sorted(std::move(names));
}

std::vector<std::string> namesMatching(const std::vector<std::string>& names,
                                       std::string_view pattern) {
    std::vector<std::string> matching;
    for (const std::string& name : names) {
        if (matchesPattern(name, pattern)) matching.push_back(name);
    }
    return matching;
}

std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern) {
    std::vector<std::string> names;
    forEachName(dir, [&](std::string_view name, bool regular) {
        if (regular && matchesPattern(name, pattern)) names.emplace_back(name);
    });
    return sorted(std::move(names));
}

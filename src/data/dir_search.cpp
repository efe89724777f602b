#include "data/dir_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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
            regular = ::fstatat(::dirfd(listing.get()), entry->d_name, &info, 0) == 0 &&
                      S_ISREG(info.st_mode);
        }
        visit(name, regular);
    }
}

std::vector<std::string> regularFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    forEachName(dir, [&](std::string_view name, bool regular) {
        if (regular) names.emplace_back(name);
    });
    std::sort(names.begin(), names.end());
    return names;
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
    std::sort(names.begin(), names.end());
    return names;
}

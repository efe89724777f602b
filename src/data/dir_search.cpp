#include "data/dir_search.h"

#include <algorithm>
#include <system_error>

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

std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(dir, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code statusError;
        if (matchesPattern(name, pattern) && it->is_regular_file(statusError)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

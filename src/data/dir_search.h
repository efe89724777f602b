// Directory search for the data files by a DOS-style wildcard pattern.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Names of the regular files in `dir` matching `pattern` ('?' matches any one character,
// letters match regardless of case), in ascending byte order of the names.
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern);

// True when `name` matches `pattern` as findFiles matches it.
bool matchesPattern(std::string_view name, std::string_view pattern);

// `name` with its letters in upper case.
std::string upperCase(std::string_view name);

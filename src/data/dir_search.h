// Directory search for the data files by a DOS-style wildcard pattern.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Names of the regular files in `dir` matching `pattern` ('?' matches any one character,
// letters match regardless of case), in ascending byte order of the names.
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern);

// Names of the regular files in `dir`, in ascending byte order: one listing of a folder for
// the files of several patterns.
std::vector<std::string> regularFiles(const std::filesystem::path& dir);

// The names among `names` that match `pattern` as findFiles matches it, in their order.
std::vector<std::string> namesMatching(const std::vector<std::string>& names,
                                       std::string_view pattern);

// Calls `visit` with the name of every entry of `dir` but "." and "..", and whether it is a
// regular file (a link counting as what it names), in the order the system lists them.
// Nothing when the folder cannot be read.
void forEachName(const std::filesystem::path& dir,
                 const std::function<void(std::string_view name, bool regular)>& visit);

// True when `name` matches `pattern` as findFiles matches it.
bool matchesPattern(std::string_view name, std::string_view pattern);

// `name` with its letters in upper case.
std::string upperCase(std::string_view name);

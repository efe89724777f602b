// Text helpers every test shares: lines ended by CR LF as the files store them, and texts
// compared with the snapshot files checked in beside the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Joins the lines, each ended by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The text without its trailing blanks.
inline std::string rightTrimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The file's bytes; empty when it does not exist.
inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares `actual` with the snapshot file byte for byte. With COURTBOOK_UPDATE_GOLDEN set the
// snapshot is written instead (to be checked by eye before it is committed). On a mismatch the
// actual text is left in `actualDir` for diffing.
inline void expectSnapshot(const std::filesystem::path& snapshot, const std::string& actual,
                           const std::filesystem::path& actualDir) {
    if (std::getenv("COURTBOOK_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(snapshot, std::ios::binary) << actual;
        return;
    }
    if (fileBytes(snapshot) == actual) return;
    const std::filesystem::path actualPath = actualDir / snapshot.filename();
    std::filesystem::create_directories(actualDir);
    std::ofstream(actualPath, std::ios::binary) << actual;
    ADD_FAILURE() << "differs from " << snapshot << "; actual text in " << actualPath;
}

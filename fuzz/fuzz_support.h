// Shared helpers of the fuzz targets: a private working directory and file writing.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "data/damaged_files.h"

// A fresh directory for this fuzzing process, made the current directory on first use.
inline const std::filesystem::path& fuzzDirectory() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtbook-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        std::filesystem::current_path(pattern);
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Forgets what earlier inputs left: damage marks and the kept copy `kept`.
inline void startAfresh(const std::filesystem::path& kept) {
    forgetDamagedFiles();
    std::error_code error;
    std::filesystem::remove(kept, error);
}

inline void writeInput(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

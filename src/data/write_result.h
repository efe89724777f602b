// The outcome of a change written through to its file, which the caller has to look at.
#pragma once

#include <cstdint>

enum class [[nodiscard]] writeResult : std::uint8_t{
    written,    // the file holds the change
    unchanged,  // the file held it already, so nothing was written
    failed,     // nothing changed, in memory or on disk; the user has been told why
};

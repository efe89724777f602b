// The decoder of the bytes a terminal sends for keys and the xterm mouse, beside the curses
// backend that feeds it.
#pragma once

#include <cstddef>
#include <string_view>

#include "tui/event.h"

// Decoding of the bytes a terminal sends for keys and the xterm mouse; pure, so that tests
// and the fuzz target feed it directly.
struct TInputDecoder {
    // The ESC delay: an ESC followed by a letter within it is Alt+letter; alone it is Esc.
    static constexpr int escDelayMs = 25;

    // Decodes one key or mouse report from the front of bytes (UTF-8 text; a byte that is not
    // UTF-8 counts as Latin-1). Returns the number of bytes used: 0 while bytes may be the start
    // of a longer sequence and elapsedMs (since its first byte came) is within escDelayMs.
    // Unknown sequences and characters without a cp437 form are used up as evNothing.
    static size_t decode(std::string_view bytes, int elapsedMs, TEvent& event);
};

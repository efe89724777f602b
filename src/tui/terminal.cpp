/*
 * Counts milliseconds on the steady clock, so a later call never returns less.
 */
#include "tui/terminal.h"

#include <chrono>

uint64_t TTerminal::nowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

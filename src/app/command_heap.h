// The heap of a command that ends once its work is done: allocation by a pointer's bump, no frees.
#pragma once

#include <cstddef>

// From now on the program's C++ allocations are cut from large blocks in turn, and freeing one
// gives its bytes back only when it was the last cut (a temporary freed at once); the rest goes
// back to the system with the process. A command allocates a few thousand small pieces and
// ends: each malloc and free cost more than all its other work on the piece. Past `limit`
// bytes of blocks the allocations go to malloc again, so a long command stays bounded. Nothing
// in sanitizer builds, whose own allocator checks every piece. Single-threaded: the commands
// start no thread.
void useCommandHeap(std::size_t limit = std::size_t{64} << 20);

// True once useCommandHeap has taken its range.
bool commandHeapInUse();

#include "data/file_faults.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t opCount = 6;

std::array<int, opCount>& pendingFaults() {
    static std::array<int, opCount> pending{};
    return pending;
}

}  // namespace

void failNext(fileOp op) {
    ++pendingFaults()[static_cast<std::size_t>(op)];
}

void clearFaults() {
    pendingFaults().fill(0);
}

bool consumeFault(fileOp op) {
    int& pending = pendingFaults()[static_cast<std::size_t>(op)];
    if (pending == 0) return false;
    --pending;
    return true;
}

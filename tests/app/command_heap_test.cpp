// The command heap: pieces aligned, a temporary's bytes cut again, and past its limit the
// allocations served by malloc and freed there, beside the heap's own.
#include "app/command_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::size_t heapLimit = std::size_t{1} << 20;

class commandHeapTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { useCommandHeap(heapLimit); }
    void SetUp() override {
        if (!commandHeapInUse()) GTEST_SKIP() << "no command heap in this build";
    }
};

TEST_F(commandHeapTest, piecesAreAlignedForAnyType) {
    for (std::size_t size : {1u, 3u, 8u, 17u, 100u}) {
        auto piece = std::make_unique<char[]>(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece.get()) % __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  0u)
            << size;
    }
}

TEST_F(commandHeapTest, aTemporaryFreedAtOnceGivesItsBytesBack) {
    void* first = ::operator new(40);
    ::operator delete(first);
    void* second = ::operator new(40);
    EXPECT_EQ(first, second);
    ::operator delete(second);
}

TEST_F(commandHeapTest, pastTheLimitAllocationsStillHoldAndFree) {
    // Grown by doubling to several times the heap: the last copies come from malloc, and each
    // older one is freed wherever it came from.
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t n = 0; n < 4 * heapLimit / sizeof(std::uint32_t); ++n)
        numbers.push_back(n);
    std::vector<std::string> texts(2000, std::string(300, 'x'));
    for (std::size_t i = 0; i < texts.size(); i += 2)
        texts[i].clear();
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), std::uint64_t{0}),
              std::uint64_t{numbers.size()} * (numbers.size() - 1) / 2);
    EXPECT_EQ(texts[1], std::string(300, 'x'));
}

}  // namespace

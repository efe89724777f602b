#include "app/command_heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define COURTBOOK_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer) || \
    __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define COURTBOOK_CHECKED_HEAP 1
#endif
#endif

#ifndef COURTBOOK_CHECKED_HEAP

namespace {

constexpr std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// The pages ahead of the cuts are made this many bytes at a time in one call: each page's first
// touch would otherwise be a fault of its own, which costs about twice as much.
constexpr std::size_t populateStep = std::size_t{32} << 10;
#ifdef MADV_POPULATE_WRITE
constexpr int populateWrite = MADV_POPULATE_WRITE;
#else
constexpr int populateWrite = 23;  // Linux 5.14; older kernels refuse it and fault page by page
#endif

// One range of address space reserved at once, its pages made only where they are touched, so
// that telling its pieces from malloc's takes two comparisons.
struct bumpHeap {
    char* begin = nullptr;
    char* end = nullptr;
    char* next = nullptr;       // the first byte not cut yet
    char* last = nullptr;       // the last piece cut, while it may be given back
    char* populated = nullptr;  // the end of the pages made ahead

    bool owns(const void* p) const {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        return at >= reinterpret_cast<std::uintptr_t>(begin) &&
               at < reinterpret_cast<std::uintptr_t>(end);
    }

    void* cut(std::size_t size) {
        const std::size_t rounded =
            size == 0 ? alignment : (size + alignment - 1) & ~(alignment - 1);
        if (rounded < size || rounded > static_cast<std::size_t>(end - next)) return nullptr;
        last = next;
        next += rounded;
        if (next > populated) populate();
        return last;
    }

    void populate() {
        char* to = populated + populateStep;
        while (to < next)
            to += populateStep;
        if (to > end) to = end;
        if (::madvise(populated, static_cast<std::size_t>(to - populated), populateWrite) == 0) {
            populated = to;
        } else {
            populated = end;  // not known here: the pages come as they are touched
        }
    }

    void giveBack(void* p) {
        if (p != last) return;
        next = last;
        last = nullptr;
    }
};

bumpHeap heap;

void* fromMalloc(std::size_t size) {
    for (;;) {
        if (void* p = std::malloc(size != 0 ? size : 1)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void release(void* p) noexcept {
    if (heap.owns(p)) {
        heap.giveBack(p);
    } else {
        std::free(p);
    }
}

}  // namespace

void useCommandHeap(std::size_t limit) {
    if (heap.begin != nullptr) return;
    void* range = ::mmap(nullptr, limit, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) return;
    // Small pages: the first touch of a huge one would clear 2 MiB for a few kilobytes used.
    ::madvise(range, limit, MADV_NOHUGEPAGE);
    heap.begin = static_cast<char*>(range);
    heap.end = heap.begin + limit;
    heap.next = heap.begin;
    heap.populated = heap.begin;
}

bool commandHeapInUse() {
    return heap.begin != nullptr;
}

void* operator new(std::size_t size) {
    if (void* p = heap.cut(size)) return p;
    return fromMalloc(size);
}

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

#else

void useCommandHeap(std::size_t) {}

bool commandHeapInUse() {
    return false;
}

#endif

/*
 * Counts heap use by replacing the global new and delete operators. Both forms of new go through
 * Take, which raises one atomic counter and then calls malloc.
 */
#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_Allocations{0};

void* Take(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, while operator new must return a usable pointer, so
    // an empty request takes one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace FeedbackTests {

std::uint64_t HeapAllocations() {
    return g_Allocations.load(std::memory_order_relaxed);
}

}  // namespace FeedbackTests

// Replaced for the whole program, so that the steady-play tests can see any allocation.
void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

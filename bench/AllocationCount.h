#pragma once

// Counts every heap allocation of the thread that asks, in the benchmark program that includes this
// header, which must be its only source to do so (it replaces the global operator new). A
// benchmark reads the count around its loop to report allocations per iteration of the thread
// that runs the frame: the save worker's durable writes are not the frame's.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchSupport {

inline thread_local std::int64_t t_Allocations = 0;

inline std::int64_t AllocationCount() { return t_Allocations; }

}  // namespace BenchSupport

// GCC takes the malloc/free pair inside replacement operators for a mismatch; it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++BenchSupport::t_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

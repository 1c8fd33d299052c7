#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Platform {

// Keeps the coroutine frames of ended routines for the next routines of the same size, so that
// starting a routine in steady play takes nothing from the heap. Frames are sorted into classes
// of 64 bytes up to 4 KB, each class a free list threaded through its waiting frames; a larger
// frame comes from and goes back to the heap directly. A pool keeps its frames until it is
// destroyed; the shared one lives until the program exits.
// The game runs its routines on one thread, so the pool has no lock: use it from that thread only.
class RoutineFramePool {
public:
    static constexpr std::size_t kClassBytes = 64;
    static constexpr std::size_t kLargestPooledBytes = 4096;

    RoutineFramePool() = default;
    ~RoutineFramePool();
    RoutineFramePool(const RoutineFramePool&) = delete;
    RoutineFramePool& operator=(const RoutineFramePool&) = delete;

    // The pool every routine's frame comes from.
    static RoutineFramePool& Shared();

    void* Allocate(std::size_t size);
    // `size` is the one the frame was allocated with.
    void Free(void* frame, std::size_t size) noexcept;

    // Frames this pool has taken from the heap: flat once every size in play has a frame waiting.
    std::uint64_t GetHeapAllocations() const { return m_HeapAllocations; }

private:
    struct FreeFrame {
        FreeFrame* next;
    };
    static constexpr std::size_t kClassCount = kLargestPooledBytes / kClassBytes;

    static bool IsPooled(std::size_t size) { return size <= kLargestPooledBytes; }
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassBytes; }
    static std::size_t ClassBytes(std::size_t sizeClass) { return (sizeClass + 1) * kClassBytes; }

    std::array<FreeFrame*, kClassCount> m_FreeFrames{};
    std::uint64_t m_HeapAllocations = 0;
};

}  // namespace Platform

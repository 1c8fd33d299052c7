#include "platform/routine/RoutineFramePool.h"

#include <new>

namespace Platform {

RoutineFramePool::~RoutineFramePool() {
    for (std::size_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
        while (FreeFrame* frame = m_FreeFrames[sizeClass]) {
            m_FreeFrames[sizeClass] = frame->next;
            ::operator delete(frame, ClassBytes(sizeClass));
        }
    }
}

RoutineFramePool& RoutineFramePool::Shared() {
    // Never destroyed: a routine held by another static object may free its frame during exit,
    // after any destructor of this pool would have run. Its frames stay reachable from here.
    static RoutineFramePool* const shared = new RoutineFramePool();
    return *shared;
}

void* RoutineFramePool::Allocate(std::size_t size) {
    if (IsPooled(size)) {
        FreeFrame*& waiting = m_FreeFrames[ClassOf(size)];
        if (FreeFrame* frame = waiting) {
            waiting = frame->next;
            return frame;
        }
        // The whole class size, so the frame can serve any later frame of its class.
        size = ClassBytes(ClassOf(size));
    }
    ++m_HeapAllocations;
    return ::operator new(size);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    if (!IsPooled(size)) {
        ::operator delete(frame, size);
        return;
    }
    FreeFrame*& waiting = m_FreeFrames[ClassOf(size)];
    waiting = ::new (frame) FreeFrame{waiting};
}

}  // namespace Platform

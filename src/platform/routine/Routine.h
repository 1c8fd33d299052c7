#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/routine/AsyncOperation.h"
#include "platform/routine/RoutineFramePool.h"

namespace Platform {

struct RoutineTask;

// What a routine waits for between two of its steps.
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealtimeSeconds, FixedStep, Async };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0.0f;
};

// Resume after the next frame's Update (never in the frame the wait began).
inline WaitRequest NextFrame() { return {WaitKind::NextFrame, 0.0f}; }
// Resume once `seconds` of scaled game time have passed; at least one frame later.
inline WaitRequest Seconds(float seconds) { return {WaitKind::Seconds, seconds}; }
// The same in unscaled real time since start-up.
inline WaitRequest RealtimeSeconds(float seconds) { return {WaitKind::RealtimeSeconds, seconds}; }
// Resume after the next physics step.
inline WaitRequest NextFixedStep() { return {WaitKind::FixedStep, 0.0f}; }

// Records the wait of the routine's innermost coroutine with the scheduler that runs it.
void ParkRoutine(RoutineTask& task, std::coroutine_handle<> leaf, const WaitRequest& request,
                 std::shared_ptr<AsyncOperation> operation);

// A routine: a C++20 coroutine that the frame loop advances, each step ending with a wait:
//   co_await NextFrame(); co_await Seconds(2.0f); co_await RealtimeSeconds(1.0f);
//   co_await NextFixedStep(); co_await SomeOtherRoutine(); co_await asyncOperation;
// Move-only; destroying it destroys its coroutine frame (and any nested routine's frame).
// Start it with Component::StartRoutine; it does nothing before that.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;          // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr exception;

        // Every coin through a gate starts a few routines: their frames are recycled rather than
        // taken from the heap each time.
        static void* operator new(std::size_t size) { return RoutineFramePool::Shared().Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Shared().Free(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                    auto next = finished.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // Only the engine's waits can be awaited, so every suspension is one the scheduler knows.
        auto await_transform(WaitRequest request) { return Waiter{request, nullptr}; }
        auto await_transform(std::shared_ptr<AsyncOperation> operation) {
            return Waiter{{WaitKind::Async, 0.0f}, std::move(operation)};
        }
        struct Nested;
        Nested await_transform(Routine&& nested);
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    // Hands the coroutine frame to the scheduler, which destroys it when the routine ends.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    struct Waiter {
        WaitRequest request;
        std::shared_ptr<AsyncOperation> operation;
        bool await_ready() const { return operation && operation->IsDone(); }
        void await_suspend(Handle self) { ParkRoutine(*self.promise().task, self, request, operation); }
        void await_resume() const noexcept {}
    };

    friend struct promise_type::Nested;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Reset() {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }

    Handle m_Handle;
};

// Awaiting a nested routine runs it at once, as part of the same started routine, and carries on
// when it ends; an exception that escapes it comes out of the co_await.
struct Routine::promise_type::Nested {
    Routine child;
    bool await_ready() const noexcept { return !child.m_Handle || child.m_Handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& promise = child.m_Handle.promise();
        promise.task = parent.promise().task;
        promise.continuation = parent;
        return child.m_Handle;
    }
    void await_resume() const {
        if (child.m_Handle && child.m_Handle.promise().exception) {
            std::rethrow_exception(child.m_Handle.promise().exception);
        }
    }
};

inline Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& nested) {
    return Nested{std::move(nested)};
}

}  // namespace Platform

#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace Platform {

class Component;

// One started routine: its outermost frame, the innermost frame to resume and what it waits for.
// The scheduler reuses a record once its routine has ended, under a new id.
struct RoutineTask {
    std::uint64_t id = 0;
    Component* host = nullptr;
    // A literal: a copy would take from the heap at each start wherever the name outgrows the
    // standard library's short-string buffer (10 characters in 32-bit libc++, as in a browser).
    std::string_view name;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::int64_t sinceFrame = 0;
    std::shared_ptr<AsyncOperation> operation;
    bool running = false;
    bool stopped = false;
};

// Runs the routines of every component: starts them, resumes them at their wait's phase of the
// frame, and ends them with their host. An exception escaping a routine is written to the engine
// log as an exception and ends that routine only.
// Ended routines' records wait for the next starts, so starting and ending routines in steady
// play allocates nothing here.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : m_Clock(clock) {}
    ~RoutineScheduler();

    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. A host whose object is inactive gets an error and no routine.
    RoutineHandle Start(Component& host, Routine routine, std::string_view name);
    void Stop(const RoutineHandle& handle);
    void StopAllFor(Component& host);

    // Phase 1 of the frame, after each physics step.
    void ResumeAfterFixedStep();
    // Phase 2, after Update: frame, seconds, realtime and asynchronous waits.
    void ResumeAfterUpdate();

    std::size_t GetRunningCount() const;

    void Park(RoutineTask& task, std::coroutine_handle<> leaf, const WaitRequest& request,
              std::shared_ptr<AsyncOperation> operation);

private:
    bool IsDue(const RoutineTask& task, bool fixedPhase) const;
    void Step(RoutineTask& task);
    void End(RoutineTask& task);
    void Compact();
    std::unique_ptr<RoutineTask> TakeRecord();

    const Clock& m_Clock;
    // Records stay where they are while their routine runs: a routine's frames point at theirs.
    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
    std::vector<std::unique_ptr<RoutineTask>> m_SpareTasks;
    std::uint64_t m_NextId = 1;
    bool m_HasEnded = false;
};

}  // namespace Platform

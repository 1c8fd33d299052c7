/*
 * Drives coroutines as a list of task records. Start puts a routine's frame into a record and
 * steps it at once; Park notes the frame to resume and what it waits for, and the two Resume
 * passes step the records that IsDue accepts. End destroys the frame but leaves the record in
 * m_Tasks until the Compact that closes a pass, so indexes stay valid when routines start or stop
 * others during it.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/log/ExceptionLog.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"

namespace Platform {

namespace {

// Fixed-dt stepping adds up 1/60 s steps in binary floating point; a wait that is due within a
// microsecond counts as due, so "two seconds" ends exactly on frame 120 at 60 fps.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void ParkRoutine(RoutineTask& task, std::coroutine_handle<> leaf, const WaitRequest& request,
                 std::shared_ptr<AsyncOperation> operation) {
    Engine::Current().GetRoutines().Park(task, leaf, request, std::move(operation));
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : m_Tasks) {
        if (task->root) {
            task->root.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string_view name) {
    if (!routine.IsValid()) {
        return {};
    }
    if (!host.GetGameObject().IsActiveInHierarchy()) {
        Log::Error("Routine '" + std::string(name) + "' could not start: its object '" + host.GetGameObject().GetName() +
                   "' is inactive; start routines from active objects (e.g. in OnEnable)");
        return {};
    }
    auto task = TakeRecord();
    task->id = m_NextId++;
    task->host = &host;
    task->name = name;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->stopped = false;
    RoutineTask& started = *task;
    m_Tasks.push_back(std::move(task));
    // Counted before the first step, because a routine that finishes in that step goes through
    // End, which takes the count down again.
    ++host.m_RoutineCount;
    const RoutineHandle handle(started.id);
    Step(started);
    return handle;
}

// Ids start at 1, so an empty handle matches nothing. A record that has ended but is not yet
// compacted still matches; End then finds no root and destroys nothing.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& task : m_Tasks) {
        if (task->id == handle.GetId()) {
            End(*task);
            return;
        }
    }
}

void RoutineScheduler::StopAllFor(Component& host) {
    if (host.m_RoutineCount == 0) {
        return;
    }
    for (auto& task : m_Tasks) {
        if (task->host == &host && !task->stopped) {
            End(*task);
        }
    }
}

void RoutineScheduler::Park(RoutineTask& task, std::coroutine_handle<> leaf, const WaitRequest& request,
                            std::shared_ptr<AsyncOperation> operation) {
    task.leaf = leaf;
    task.wait = request.kind;
    task.sinceFrame = m_Clock.frameCount;
    task.operation = std::move(operation);
    // Timed waits become absolute times on their own clock: 2 seconds parked at time 10.0 gives an
    // until of 12.0.
    switch (request.kind) {
        case WaitKind::Seconds: task.until = m_Clock.time + request.seconds; break;
        case WaitKind::RealtimeSeconds: task.until = m_Clock.realtimeSinceStartup + request.seconds; break;
        default: task.until = 0.0; break;
    }
}

bool RoutineScheduler::IsDue(const RoutineTask& task, bool fixedPhase) const {
    if (task.stopped || task.running) {
        return false;
    }
    if (fixedPhase) {
        return task.wait == WaitKind::FixedStep;
    }
    // A wait of 0 seconds is due by time at once, yet parked on frame 100 it resumes on frame 101
    // at the earliest.
    const bool laterFrame = m_Clock.frameCount > task.sinceFrame;
    switch (task.wait) {
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::Seconds: return laterFrame && m_Clock.time + kTimeTolerance >= task.until;
        case WaitKind::RealtimeSeconds:
            return laterFrame && m_Clock.realtimeSinceStartup + kTimeTolerance >= task.until;
        // No frame check here: an operation that is already done lets its routine resume in the
        // next pass, even within the frame it was parked in.
        case WaitKind::Async: return !task.operation || task.operation->IsDone();
        case WaitKind::FixedStep:
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // Routines started during this pass wait for a later step; index access survives push_back.
    const std::size_t count = m_Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(*m_Tasks[i], true)) {
            Step(*m_Tasks[i]);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeAfterUpdate() {
    const std::size_t count = m_Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(*m_Tasks[i], false)) {
            Step(*m_Tasks[i]);
        }
    }
    Compact();
}

std::size_t RoutineScheduler::GetRunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return !task->stopped; }));
}

void RoutineScheduler::Step(RoutineTask& task) {
    // Cleared before the resume, since a Park during it sets both anew; clearing them afterwards
    // would wipe out the new wait.
    task.wait = WaitKind::None;
    task.operation.reset();
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.root.done()) {
        // Read before End, which destroys the frame that holds the promise.
        if (auto exception = task.root.promise().exception) {
            ExceptionLog::Report(exception, "in routine " + std::string(task.name) + " on '" + task.host->GetGameObject().GetName() + "'");
        }
        End(task);
    } else if (task.stopped) {
        End(task);
    }
}

void RoutineScheduler::End(RoutineTask& task) {
    if (task.running) {
        // The routine stopped itself (or its host): its frame goes once it has suspended.
        task.stopped = true;
        return;
    }
    if (task.root) {
        --task.host->m_RoutineCount;
        // Emptied before the destroy: if a destructor in the frame leads back to End, it finds no
        // root, and neither the count nor the frame is released twice.
        auto root = std::exchange(task.root, {});
        task.stopped = true;
        task.operation.reset();
        root.destroy();
    }
    m_HasEnded = true;
}

void RoutineScheduler::Compact() {
    if (!m_HasEnded) {
        return;
    }
    // Running routines keep their order, which is the order they resume in.
    std::size_t kept = 0;
    // With A, an ended B, and C, A swaps with itself and C with B, giving A, C, B and a kept of 2;
    // B's record then goes to the spares.
    for (auto& task : m_Tasks) {
        if (task->root) {
            std::swap(m_Tasks[kept++], task);
        }
    }
    for (std::size_t i = kept; i < m_Tasks.size(); ++i) {
        m_SpareTasks.push_back(std::move(m_Tasks[i]));
    }
    m_Tasks.resize(kept);
    m_HasEnded = false;
}

// A spare still holds values of its last routine. Start overwrites the id, host, name and frames
// and clears stopped, without which IsDue would refuse the record.
std::unique_ptr<RoutineTask> RoutineScheduler::TakeRecord() {
    if (m_SpareTasks.empty()) {
        return std::make_unique<RoutineTask>();
    }
    auto task = std::move(m_SpareTasks.back());
    m_SpareTasks.pop_back();
    return task;
}

}  // namespace Platform

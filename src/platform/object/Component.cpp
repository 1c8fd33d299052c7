/*
 * Connects a component to its object and to the running engine's services. Questions about
 * siblings, tags and activity go to the owning object through a pointer that starts null and is
 * not checked, so they need an attached component. Enabling, routines and delayed destruction go
 * through Engine::Current(), which throws when no engine runs.
 */
#include "platform/object/Component.h"

#include "platform/loop/Engine.h"
#include "platform/object/DestroyQueue.h"
#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"
#include "platform/routine/RoutineScheduler.h"

namespace Platform {

Component::~Component() = default;

const std::vector<std::unique_ptr<Component>>& Component::GetSiblings() const {
    return m_GameObject->GetAllComponents();
}

const std::string& Component::GetTag() const {
    return m_GameObject->GetTag();
}

bool Component::CompareTag(std::string_view tag) const {
    return m_GameObject->CompareTag(tag);
}

// The flag changes before the lifecycle is told, so code it runs already reads the new value.
// Setting the same value again notifies nobody.
void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    Engine::Current().GetLifecycle().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine(std::move(routine), "routine");
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    return Engine::Current().GetRoutines().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // Feedback steps stop their last play before every new one; most have none left running,
    // and finding that out must not walk every routine of the game.
    if (!handle || m_RoutineCount == 0) {
        return;
    }
    Engine::Current().GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().GetRoutines().StopAllFor(*this);
}

// The deadline is in scaled game time, the same clock Frame passes to the queue's flush: a delay
// of 2 requested at time 10 gives 12, however long that takes in real time.
void Component::ScheduleDestroy(float delaySeconds) {
    Engine& engine = Engine::Current();
    engine.GetDestroyQueue().Add(*this, engine.GetClock().time + delaySeconds);
}

}  // namespace Platform

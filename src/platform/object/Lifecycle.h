#pragma once

#include <vector>

#include "platform/object/Ref.h"
#include "platform/object/Tick.h"

namespace Platform {

class Component;
class GameObject;
class RoutineScheduler;

// Carries out the component contract written on Component: who gets Awake, OnEnable, Start,
// the per-frame hooks, OnDisable and OnDestroy, and when. Scene objects and components call it;
// game code never does.
class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines) : m_Routines(routines) {}

    // While a scene or prefab is being built, components wait for their Awake until the whole
    // tree exists, so that Awake can find its siblings. Scopes nest.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Lifecycle& lifecycle) : m_Lifecycle(lifecycle) { ++m_Lifecycle.m_ConstructionDepth; }
        ~ConstructionScope() { m_Lifecycle.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Lifecycle& m_Lifecycle;
    };

    void OnAttached(Component& component);
    void OnEnabledChanged(Component& component);
    void ActivateHierarchy(GameObject& object);
    void DeactivateHierarchy(GameObject& object);

    // OnDisable for every live component of the tree, leaving the active flags as they are:
    // the first half of a teardown.
    void DisableSubtree(GameObject& object);
    // Tears down at once: OnDisable for what is live, then OnDestroy for what was awoken.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    void RunPendingStarts();
    void RunTick(Tick tick);

    std::size_t GetTickCount(Tick tick) const;

private:
    void EndConstruction();
    void MarkActive(GameObject& object);
    void WakeSubtree(GameObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void DestroyComponents(GameObject& object);
    void Register(Component& component);
    void Unregister(Component& component);
    void Invoke(Component& component, void (Component::*hook)(), const char* hookName);

    RoutineScheduler& m_Routines;
    std::vector<Component*> m_Ticks[kTickKinds];
    bool m_TickHoles[kTickKinds] = {false, false, false};
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Ref<Component>> m_PendingAwake;
    int m_ConstructionDepth = 0;
};

}  // namespace Platform

/*
 * Takes components through their hooks and keeps the lists behind the per-frame ones.
 * ActivateComponent runs Awake and OnEnable, registers the component for its ticks and queues its
 * Start; DeactivateComponent takes it off the tick lists and runs OnDisable. Hooks may add,
 * disable or destroy components, so pending lists are moved out before they are walked and tick
 * entries are blanked, not erased. Destroying a tree disables all of it, then runs OnDestroy, then
 * frees it.
 */
#include "platform/object/Lifecycle.h"

#include <string>

#include "platform/log/ExceptionLog.h"
#include "platform/object/GameObject.h"
#include "platform/routine/RoutineScheduler.h"

namespace Platform {

// The call through a member pointer still reaches the concrete class's override. For Awake on an
// object named Door the description reads: in Awake of 'Door'.
void Lifecycle::Invoke(Component& component, void (Component::*hook)(), const char* hookName) {
    ExceptionLog::Guard([&] { (component.*hook)(); },
                        [&] { return std::string("in ") + hookName + " of '" + component.GetGameObject().GetName() + "'"; });
}

void Lifecycle::OnAttached(Component& component) {
    if (m_ConstructionDepth > 0) {
        // Queued whether or not the object is active; EndConstruction checks that once the tree is
        // complete.
        m_PendingAwake.emplace_back(component);
        return;
    }
    if (component.GetGameObject().IsActiveInHierarchy()) {
        ActivateComponent(component);
    }
}

void Lifecycle::EndConstruction() {
    // Only the outermost scope goes on: with two open, the inner one lowers the depth from 2 to 1
    // and returns.
    if (--m_ConstructionDepth > 0) {
        return;
    }
    // Moved out first, since an Awake may open another construction scope and append to
    // m_PendingAwake during the walk.
    auto pending = std::move(m_PendingAwake);
    m_PendingAwake.clear();
    for (auto& ref : pending) {
        if (Component* component = ref.Get(); component && component->GetGameObject().IsActiveInHierarchy()) {
            ActivateComponent(*component);
        }
    }
}

void Lifecycle::ActivateComponent(Component& component) {
    Ref<Component> alive(component);
    if (!component.m_Awoken) {
        // Set before the hook, so an Awake that disables and re-enables its component does not run
        // a second time. That nested call may already have made the component live, which the
        // check below catches.
        component.m_Awoken = true;
        Invoke(component, &Component::Awake, "Awake");
    }
    // Awake may have turned its own object off or disabled itself.
    if (!alive || !component.GetGameObject().IsActiveInHierarchy() || !component.m_Enabled || component.m_Live) {
        return;
    }
    // Set before the hook, so a component that disables itself in OnEnable still gets its
    // OnDisable. The check after the hook then keeps it off the tick lists.
    component.m_Live = true;
    Invoke(component, &Component::OnEnable, "OnEnable");
    if (!alive || !component.m_Live) {
        return;
    }
    Register(component);
    // The queued flag keeps a component that is switched off and on before its Start from entering
    // the list twice.
    if (!component.m_Started && !component.m_StartQueued) {
        component.m_StartQueued = true;
        m_PendingStart.emplace_back(component);
    }
}

void Lifecycle::DeactivateComponent(Component& component) {
    if (!component.m_Live) {
        return;
    }
    // Cleared before the hook runs, so a further deactivation from inside OnDisable returns at
    // once.
    component.m_Live = false;
    Unregister(component);
    Invoke(component, &Component::OnDisable, "OnDisable");
}

void Lifecycle::OnEnabledChanged(Component& component) {
    if (m_ConstructionDepth > 0 && !component.m_Awoken) {
        return;  // the pending Awake will see the flag
    }
    if (component.m_Enabled) {
        if (component.GetGameObject().IsActiveInHierarchy()) {
            ActivateComponent(component);
        }
    } else {
        DeactivateComponent(component);
    }
}

void Lifecycle::ActivateHierarchy(GameObject& object) {
    // The whole tree counts as active before any hook runs, so an OnEnable can rely on its
    // children being active, as they will be by the end of this call.
    MarkActive(object);
    if (m_ConstructionDepth == 0) {
        WakeSubtree(object);
    }
}

void Lifecycle::MarkActive(GameObject& object) {
    object.m_ActiveInHierarchy = true;
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        // A child switched off by its own flag stays off, and its whole branch with it.
        if (child.m_ActiveSelf && !child.m_ActiveInHierarchy) {
            MarkActive(child);
        }
    }
}

void Lifecycle::WakeSubtree(GameObject& object) {
    // By index: a component added by Awake is activated by its own attach and skipped here.
    // A hook may switch part of the tree off again; what is off is not woken.
    for (std::size_t i = 0; i < object.m_Components.size() && object.m_ActiveInHierarchy; ++i) {
        ActivateComponent(*object.m_Components[i]);
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.m_ActiveInHierarchy) {
            WakeSubtree(child);
        }
    }
}

void Lifecycle::DeactivateHierarchy(GameObject& object) {
    // Cleared before the hooks, so a component enabled by one of them on this object is not
    // activated.
    object.m_ActiveInHierarchy = false;
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        DeactivateComponent(component);
        // Needed for disabled components too: SetEnabled(false) ends the ticks but leaves routines
        // running.
        m_Routines.StopAllFor(component);
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.m_ActiveInHierarchy) {
            DeactivateHierarchy(child);
        }
    }
}

// Visits inactive children as well; DeactivateComponent passes over what is not live.
void Lifecycle::DisableSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        DeactivateComponent(*object.m_Components[i]);
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        DisableSubtree(transform.GetChild(i).GetGameObject());
    }
}

void Lifecycle::DestroyComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        m_Routines.StopAllFor(component);
        if (component.m_Awoken) {
            // Cleared first, so a repeated teardown cannot call OnDestroy twice. A component never
            // awoken gets no OnDestroy.
            component.m_Awoken = false;
            Invoke(component, &Component::OnDestroy, "OnDestroy");
        }
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        DestroyComponents(transform.GetChild(i).GetGameObject());
    }
}

void Lifecycle::DestroyNow(GameObject& object) {
    Ref<GameObject> alive(object);
    // The whole tree is disabled before the first OnDestroy, so no component of it is still
    // ticking when its neighbours are torn down.
    DisableSubtree(object);
    if (!alive) {
        return;
    }
    DestroyComponents(object);
    if (!alive) {
        return;
    }
    object.Detach();  // frees the object and its children
}

void Lifecycle::DestroyNow(Component& component) {
    Ref<Component> alive(component);
    DeactivateComponent(component);
    m_Routines.StopAllFor(component);
    if (alive && component.m_Awoken) {
        component.m_Awoken = false;
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    if (alive) {
        component.GetGameObject().RemoveComponent(component);
    }
}

void Lifecycle::RunPendingStarts() {
    // Components queued by a Start land in the emptied member list and wait for the next call.
    auto pending = std::move(m_PendingStart);
    m_PendingStart.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        // Cleared even if Start is not run now; left set, it would stop ActivateComponent from
        // queuing the component again.
        component->m_StartQueued = false;
        if (component->m_Started) {
            continue;
        }
        if (!component->IsActiveAndEnabled()) {
            continue;  // queued again by its next OnEnable
        }
        component->m_Started = true;
        Invoke(*component, &Component::Start, "Start");
    }
}

void Lifecycle::Register(Component& component) {
    for (int kind = 0; kind < kTickKinds; ++kind) {
        if ((component.m_TickMask & TickBit(static_cast<Tick>(kind))) && component.m_TickSlot[kind] < 0) {
            // The slot is the component's index in this tick's list, which lets Unregister find
            // the entry without a search; -1 means not listed.
            component.m_TickSlot[kind] = static_cast<int>(m_Ticks[kind].size());
            m_Ticks[kind].push_back(&component);
        }
    }
}

void Lifecycle::Unregister(Component& component) {
    for (int kind = 0; kind < kTickKinds; ++kind) {
        if (int& slot = component.m_TickSlot[kind]; slot >= 0) {
            // Blanked, not erased: RunTick may be walking this list, and erasing would shift the
            // entries behind it away from their stored slots.
            m_Ticks[kind][static_cast<std::size_t>(slot)] = nullptr;
            slot = -1;
            m_TickHoles[kind] = true;
        }
    }
}

void Lifecycle::RunTick(Tick tick) {
    static constexpr void (Component::*kHooks[kTickKinds])() = {&Component::FixedUpdate, &Component::Update,
                                                              &Component::LateUpdate};
    static constexpr const char* kNames[kTickKinds] = {"FixedUpdate", "Update", "LateUpdate"};
    const int kind = static_cast<int>(tick);
    auto& list = m_Ticks[kind];
    // Components that start ticking during the pass join from the next one; removals leave holes.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = list[i]) {
            Invoke(*component, kHooks[kind], kNames[kind]);
        }
    }
    // Closes the holes in place and keeps the order: [A, null, C] becomes [A, C], and C's slot
    // goes from 2 to 1. Components added during the pass are kept too.
    if (m_TickHoles[kind]) {
        std::size_t kept = 0;
        for (Component* component : list) {
            if (component) {
                component->m_TickSlot[kind] = static_cast<int>(kept);
                list[kept++] = component;
            }
        }
        list.resize(kept);
        m_TickHoles[kind] = false;
    }
}

std::size_t Lifecycle::GetTickCount(Tick tick) const {
    std::size_t count = 0;
    for (const Component* component : m_Ticks[static_cast<int>(tick)]) {
        // Holes not yet closed by RunTick are left out, so this can be less than the list's size.
        count += component != nullptr;
    }
    return count;
}

}  // namespace Platform

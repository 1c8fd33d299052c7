/*
 * Creates scene objects, hands them to their owner and releases them, and keeps active flags and
 * components in step with the engine. The owning pointer sits with the parent transform or the
 * scene; callers get plain references. An object counts as active when its own flag and its
 * parent's state both allow it, and the lifecycle is called only when that result changes.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/object/DestroyQueue.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so make_unique cannot reach it. Moving the pointer later leaves
    // the object in place, which keeps the returned reference valid.
    std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
    GameObject& object = *created;
    if (parent != nullptr) {
        GameObject& parentObject = parent->GetGameObject();
        object.m_Transform.LinkParent(parent);
        object.m_ActiveInHierarchy = parentObject.m_ActiveInHierarchy;
        object.SetScene(parentObject.m_Scene);
        parent->m_Children.push_back(std::move(created));
    } else {
        Scene& scene = Engine::Current().GetSceneManager().GetSceneForNewObjects();
        scene.AddRoot(std::move(created));
    }
    return object;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    // Stored even if nothing else changes: switched on under an inactive parent, the object stays
    // inactive and only this flag records the request.
    m_ActiveSelf = active;
    const Transform* parent = m_Transform.GetParent();
    const bool parentActive = parent == nullptr || parent->GetGameObject().m_ActiveInHierarchy;
    const bool nowActive = active && parentActive;
    if (nowActive == m_ActiveInHierarchy) {
        return;
    }
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    if (nowActive) {
        lifecycle.ActivateHierarchy(*this);
    } else {
        lifecycle.DeactivateHierarchy(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_GameObject = this;
    component->m_Transform = &m_Transform;
    Component& attached = *component;
    m_Components.push_back(std::move(component));
    // Misses are remembered too, so a stale entry would go on hiding the new component.
    m_Lookups.clear();
    ++s_ComponentChanges;
    Engine::Current().GetLifecycle().OnAttached(attached);
}

void GameObject::RemoveComponent(Component& component) {
    const auto found = std::find_if(m_Components.begin(), m_Components.end(), [&](const auto& owned) { return owned.get() == &component; });
    if (found == m_Components.end()) {
        return;
    }
    // Freed only after the lookups forgot it: its destructor may look components up.
    const std::unique_ptr<Component> removed = std::move(*found);
    m_Components.erase(found);
    m_Lookups.clear();
    ++s_ComponentChanges;
}

void GameObject::Detach() {
    if (Transform* parent = m_Transform.m_Parent) {
        auto& siblings = parent->m_Children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            // Keeps the object alive while its slot is erased, then frees it as this block ends;
            // no member may be used after that.
            std::unique_ptr<GameObject> self = std::move(*it);
            siblings.erase(it);
        }
    } else if (m_Scene != nullptr) {
        m_Scene->TakeRoot(*this);  // dropped at once
    }
}

void GameObject::SetScene(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Transform.m_Children) {
        child->SetScene(scene);
    }
}

void GameObject::ScheduleDestroy(float delaySeconds) {
    Engine& engine = Engine::Current();
    // A delay of 0.5 requested at time 12 falls due at 12.5.
    engine.GetDestroyQueue().Add(*this, engine.GetClock().time + delaySeconds);
}

}  // namespace Platform

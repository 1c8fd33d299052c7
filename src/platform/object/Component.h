#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/object/Object.h"
#include "platform/routine/RoutineHandle.h"

namespace Platform {

class GameObject;
class Transform;
class Routine;
class Collider;
class Collider2D;
struct Collision;

// A piece of behaviour on a scene object.
//
// Lifecycle contract, the same for every component:
// - Awake: once, when the component exists and its object is first active in the hierarchy
//   (for a scene or prefab being built: once the whole tree has been built).
// - OnEnable: after Awake, and each time the component becomes enabled on an active object.
// - Start: once, before the first FixedUpdate/Update the component takes part in (at the start of
//   the next frame at the latest); a component that is disabled by then starts when enabled.
// - FixedUpdate (every fixed step), Update (every frame), LateUpdate (every frame, after all
//   Updates): only for enabled components on active objects, and only for classes that override
//   them - a component without Update costs nothing per frame.
// - OnDisable: when the component or its object stops being active, and before OnDestroy.
// - OnDestroy: once, when the component (or its object) is destroyed, if it was ever awoken.
// - Contact hooks: delivered by the physics step for the component's own object.
// - OnPreRender/OnPostRender: around the render of a camera on the component's object.
// Routines started on a component end when its object is deactivated or the component destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const { return *m_Transform; }
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The first component of type T on this component's object (this one included), or none.
    template <class T>
    T* GetComponent() const {
        for (const auto& sibling : GetSiblings()) {
            if (auto* found = dynamic_cast<T*>(sibling.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Every component of this component's object, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& GetSiblings() const;

    // Runs the routine's first step at once, then resumes it from the engine's frame loop.
    // The name shows in the log when the routine fails. It is kept, not copied: give a literal.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(Routine routine, std::string_view name);
    // Stops a routine started on this component; an empty handle stops nothing, and so does any
    // handle while this component runs no routine.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    void ScheduleDestroy(float delaySeconds) override;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    GameObject* m_GameObject = nullptr;
    // Its object's, kept beside it: asked for everywhere, every frame.
    Transform* m_Transform = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;          // OnEnable has run and OnDisable has not yet
    bool m_StartQueued = false;
    std::uint8_t m_TickMask = 0;  // which per-frame hooks the concrete class overrides
    int m_TickSlot[3] = {-1, -1, -1};
    int m_RoutineCount = 0;
};

}  // namespace Platform

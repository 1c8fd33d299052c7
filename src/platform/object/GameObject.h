#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Tick.h"
#include "platform/object/Transform.h"

namespace Platform {

class Scene;

// A named, tagged scene object with a transform and components.
// Created with GameObject::Create, owned by its scene (as a root) or by its parent transform,
// and destroyed with Object::Destroy at the end of the frame.
class GameObject : public Object {
public:
    // A new active object under `parent`, or at the root of the scene being built / the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    // Counts the components added and removed anywhere, for those who keep what they looked up.
    static std::uint64_t ComponentGeneration() { return s_ComponentChanges; }
    // Counts the tags given anywhere, for those who keep what they found by tag.
    static std::uint64_t TagGeneration() { return s_TagChanges; }

    ~GameObject() override;

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) {
        m_Tag = std::move(tag);
        ++s_TagChanges;
    }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    // The layer (0 to 31) that casts filter by with their layer masks.
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer < 0 ? 0 : layer > 31 ? 31 : layer; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Scene* GetScene() const { return m_Scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        added.m_TickMask = TickMaskOf<T>();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const Lookup& lookup : m_Lookups) {
            if (lookup.type == &kTypeKey<T>) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* found = FindComponent<T>();
        m_Lookups.push_back({&kTypeKey<T>, found});
        return found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_Components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Depth first through this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (int i = 0; i < m_Transform.GetChildCount(); ++i) {
            if (T* found = m_Transform.GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_Components; }

protected:
    void ScheduleDestroy(float delaySeconds) override;

private:
    // Counts every component added or removed anywhere: caches of lookups compare it, often.
    inline static std::uint64_t s_ComponentChanges = 0;
    inline static std::uint64_t s_TagChanges = 0;

    friend class Transform;
    friend class Scene;
    friend class Lifecycle;

    // One address per component type, to remember lookups by.
    template <class T>
    static constexpr char kTypeKey = 0;

    // A type asked for before and what it found (none included), until the components change:
    // the game looks the same components up every frame, and a search casts each one in turn.
    struct Lookup {
        const char* type;
        void* found;
    };

    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    // Removes this object from its owner (parent or scene), which frees it and its children.
    void Detach();
    void SetScene(Scene* scene);

    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    mutable std::vector<Lookup> m_Lookups;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    Scene* m_Scene = nullptr;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
};

}  // namespace Platform

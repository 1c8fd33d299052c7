#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

class GameObject;
class Lifecycle;
class Transform;

// Templates ("prefabs"): registered builders that fill a fresh object tree. Instantiate makes the
// root (named after the prefab) under the parent, lets the builder add children and components,
// and only then runs Awake and OnEnable across the new tree.
class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit PrefabRegistry(Lifecycle& lifecycle) : m_Lifecycle(lifecycle) {}

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // None, with an error in the log, for a name that is not registered.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);

private:
    Lifecycle& m_Lifecycle;
    std::map<std::string, Builder, std::less<>> m_Builders;
};

}  // namespace Platform

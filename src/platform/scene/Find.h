/*
 * Searches the loaded scenes for objects or components, with the type searches written as
 * templates here so that they work for whatever component type the caller names. Each search is a
 * full walk through SceneManager::Visit that keeps no index, so its cost grows with the number of
 * objects. The pointers returned are borrowed: the scenes go on owning the objects.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

// Finding scene objects across the loaded scenes, depth first in load order. Only active objects
// (and, for components, enabled ones) are found unless asked otherwise.
class Find {
public:
    // Null when no active object matches.
    static GameObject* ByName(std::string_view name);
    static GameObject* ByTag(std::string_view tag);
    static std::vector<GameObject*> AllByTag(std::string_view tag);

    template <class T>
    static T* ObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
            if (!includeInactive && !object.IsActiveInHierarchy()) {
                // Passes over this object only; the walk still goes down to its children.
                return true;
            }
            for (const auto& component : object.GetAllComponents()) {
                // The cast also accepts classes derived from T, so a base class finds all its
                // kinds.
                auto* typed = dynamic_cast<T*>(component.get());
                if (typed && (includeInactive || typed->IsEnabled())) {
                    found = typed;
                    return false;
                }
            }
            return true;
        });
        return found;
    }

    // An object with several matching components adds each of them, in component order; the result
    // is empty when none match.
    template <class T>
    static std::vector<T*> ObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
            if (includeInactive || object.IsActiveInHierarchy()) {
                for (const auto& component : object.GetAllComponents()) {
                    auto* typed = dynamic_cast<T*>(component.get());
                    if (typed && (includeInactive || typed->IsEnabled())) {
                        found.push_back(typed);
                    }
                }
            }
            return true;
        });
        return found;
    }
};

}  // namespace Platform

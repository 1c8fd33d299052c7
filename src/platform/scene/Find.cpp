/*
 * Looks up active objects by walking the scene manager's trees. The lookups for a single object
 * share FirstActive, which ends the walk at the first match, while AllByTag always goes through to
 * the end.
 */
#include "platform/scene/Find.h"

namespace Platform {

namespace {

GameObject* FirstActive(const std::function<bool(const GameObject&)>& matches) {
    GameObject* found = nullptr;
    Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
        if (object.IsActiveInHierarchy() && matches(object)) {
            found = &object;
            // False ends the whole walk, the remaining scenes included, so the first match is the
            // one kept.
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace

GameObject* Find::ByName(std::string_view name) {
    return FirstActive([&](const GameObject& object) { return object.GetName() == name; });
}

GameObject* Find::ByTag(std::string_view tag) {
    return FirstActive([&](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> Find::AllByTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
        if (object.IsActiveInHierarchy() && object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

}  // namespace Platform

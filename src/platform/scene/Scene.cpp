/*
 * Holds a scene's root objects and moves their ownership in and out. AddRoot takes an object over
 * and points it at this scene; TakeRoot gives it back to the caller without destroying it. Root
 * indices follow the order of adding and close up when a root is taken.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/object/GameObject.h"

namespace Platform {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::GetRoot(int index) const {
    if (index < 0 || index >= GetRootCount()) {
        throw std::out_of_range("root index " + std::to_string(index) + " is outside scene '" + m_Name + "'");
    }
    return *m_Roots[static_cast<std::size_t>(index)];
}

// A copy of the list, so a caller can go through it while roots are added or taken.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots) {
        roots.push_back(root.get());
    }
    return roots;
}

int Scene::IndexOfRoot(const GameObject& object) const {
    for (std::size_t i = 0; i < m_Roots.size(); ++i) {
        if (m_Roots[i].get() == &object) {
            return static_cast<int>(i);
        }
    }
    // Also the answer for a child object, since only roots are searched.
    return -1;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->GetTransform().LinkParent(nullptr);
    object->SetScene(this);
    m_Roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (it == m_Roots.end()) {
        return nullptr;
    }
    // Moved out before the erase, which would otherwise destroy the object along with its slot.
    std::unique_ptr<GameObject> taken = std::move(*it);
    m_Roots.erase(it);
    return taken;
}

}  // namespace Platform

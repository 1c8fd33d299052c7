/*
 * Maps prefab names to builder functions and runs the matching one on a newly created root.
 */
#include "platform/scene/PrefabRegistry.h"


#include "platform/log/ExceptionLog.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"

namespace Platform {

void PrefabRegistry::Register(std::string name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    m_Builders[std::move(name)] = std::move(builder);
}

bool PrefabRegistry::IsRegistered(std::string_view name) const {
    return m_Builders.find(name) != m_Builders.end();
}

GameObject* PrefabRegistry::Instantiate(std::string_view name, Transform* parent) {
    auto it = m_Builders.find(name);
    if (it == m_Builders.end()) {
        Log::Error("no prefab named '" + std::string(name) + "' is registered; register it in content/");
        return nullptr;
    }
    // Opened before the root is created and closed only on return, so the builder works on a tree
    // where no Awake has run yet.
    Lifecycle::ConstructionScope construction(m_Lifecycle);
    GameObject& root = GameObject::Create(std::string(name), parent);
    ExceptionLog::Guard([&] { it->second(root); },
                        [&] { return "while building prefab '" + std::string(name) + "'"; });
    return &root;
}

}  // namespace Platform

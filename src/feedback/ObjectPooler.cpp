/*
 * Builds a list of copies and serves requests by scanning it from the front for one that is free.
 * Being active in the hierarchy is the sole mark of a copy in use, so nothing has to be reported
 * back. A request made before the pool is filled can still succeed when PoolCanExpand is set.
 */
#include "feedback/ObjectPooler.h"

#include <algorithm>

#include "core/Logger.h"
#include "platform/object/Transform.h"

namespace Korvel::Feedback {

using Platform::GameObject;

void ObjectPooler::FillObjectPool() {
    if (GameObjectToPool.empty()) {
        return;
    }
    CreateWaitingPool();
    // Starts from the copies the waiting pool already holds: 12 found with a PoolSize of 20 leaves
    // 8 to add, and a surplus makes the count negative, so none are added.
    m_Objects = m_ObjectPool->m_PooledGameObjects;
    m_WaitingPool->GetTransform().SetParent(m_PoolParent ? &m_PoolParent->GetTransform() : nullptr);
    const int missing = PoolSize - static_cast<int>(m_Objects.size());
    for (int i = 0; i < missing; ++i) {
        if (AddOneObjectToThePool() == nullptr) {
            return;
        }
    }
}

GameObject* ObjectPooler::GetPooledGameObject() {
    const auto free = std::find_if(m_Objects.begin(), m_Objects.end(), [](const Platform::Ref<GameObject>& copy) {
        // An object due for destruction still exists for a while, so it must be ruled out
        // explicitly.
        return copy && !copy->IsDestroyPending() && !copy->IsActiveInHierarchy();
    });
    if (free != m_Objects.end()) {
        return free->Get();
    }
    return PoolCanExpand ? AddOneObjectToThePool() : nullptr;
}

std::string ObjectPooler::DetermineObjectPoolName() const {
    return "[SimpleObjectPooler] " + GetGameObject().GetName();
}

GameObject* ObjectPooler::AddOneObjectToThePool() {
    if (GameObjectToPool.empty()) {
        Core::Logger::LogWarning(GetGameObject().GetName(), "The " + GetGameObject().GetName() +
                                                                " ObjectPooler doesn't have any GameObjectToPool defined.");
        return nullptr;
    }
    CreateWaitingPool();
    GameObject* copy = AddCopyToWaitingPool(GameObjectToPool, GameObjectToPool + "-" + std::to_string(m_Objects.size()));
    if (copy != nullptr) {
        m_Objects.emplace_back(copy);
    }
    return copy;
}

}  // namespace Korvel::Feedback

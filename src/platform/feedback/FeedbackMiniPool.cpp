/*
 * Lends out inactive copies of a prefab from a fixed set. Filling first takes over the copies
 * already in the shared waiting pool and then makes the missing ones. A copy becomes free again by
 * being deactivated, with no call back to the pool.
 */
#include "platform/feedback/FeedbackMiniPool.h"

#include <algorithm>
#include <string>

namespace Platform {

namespace {

bool IsGone(const Ref<GameObject>& object) {
    return !object || object->IsDestroyPending();
}

}  // namespace

void FeedbackMiniPool::FillObjectPool() {
    if (m_GameObjectToPool.empty()) {
        return;
    }
    CreateWaitingPool();
    std::vector<Ref<GameObject>>& shared = m_ObjectPool->m_PooledGameObjects;
    std::erase_if(shared, IsGone);
    m_Pool = shared;
    while (static_cast<int>(m_Pool.size()) < m_PoolSize) {
        // The index goes on from the copies taken over: with two present and a size of 5, the new
        // ones end in -2, -3 and -4.
        const std::string name = m_GameObjectToPool + "-" + std::to_string(m_Pool.size());
        GameObject* copy = AddCopyToWaitingPool(m_GameObjectToPool, name);
        if (copy == nullptr) {
            return;
        }
        m_Pool.emplace_back(copy);
    }
}

// The copy is handed out still inactive; until the caller activates it, the next call returns the
// same one.
GameObject* FeedbackMiniPool::GetPooledGameObject() {
    const auto free = std::find_if(m_Pool.begin(), m_Pool.end(), [](const Ref<GameObject>& copy) {
        return !IsGone(copy) && !copy->IsActiveInHierarchy();
    });
    return free != m_Pool.end() ? free->Get() : nullptr;
}

std::string FeedbackMiniPool::DetermineObjectPoolName() const {
    return "[FeedbackMiniPool] " + GetGameObject().GetName();
}

void FeedbackMiniPool::DestroyObjectPool() {
    for (const Ref<GameObject>& copy : m_Pool) {
        Object::Destroy(copy.Get());
    }
    m_Pool.clear();
    if (ObjectPool* record = m_ObjectPool.Get()) {
        // IsGone also matches copies whose destruction is only pending, so those just destroyed
        // drop out now.
        std::erase_if(record->m_PooledGameObjects, IsGone);
        if (record->m_PooledGameObjects.empty()) {
            Object::Destroy(m_WaitingPool.Get());
        }
    }
    m_WaitingPool.Reset();
    m_ObjectPool.Reset();
}

}  // namespace Platform

/*
 * Holds what the poolers have in common: finding or making the waiting pool, and adding inactive
 * copies to it. CreateWaitingPool has to come before AddCopyToWaitingPool for a copy to be nested
 * and recorded; without it the copy is still made, but with no parent and in no record.
 */
#include "platform/feedback/ObjectPoolBase.h"

#include "platform/loop/Engine.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/Find.h"
#include "platform/scene/PrefabRegistry.h"

namespace Platform {

namespace {

ObjectPool* FindWaitingPool(const std::string& name) {
    for (ObjectPool* pool : Find::ObjectsOfType<ObjectPool>()) {
        GameObject& object = pool->GetGameObject();
        // A pool about to be destroyed is passed over, since a pooler that adopted it would soon
        // lose it.
        if (object.GetName() == name && !object.IsDestroyPending()) {
            return pool;
        }
    }
    return nullptr;
}

}  // namespace

std::string ObjectPoolBase::DetermineObjectPoolName() const {
    return "[ObjectPooler] " + GetGameObject().GetName();
}

void ObjectPoolBase::Awake() {
    FillObjectPool();
}

void ObjectPoolBase::CreateWaitingPool() {
    // Both references must still be live, so a call after the pool object has gone gets another
    // one.
    if (m_WaitingPool && m_ObjectPool) {
        return;
    }
    const std::string name = DetermineObjectPoolName();
    // Sharing goes by name alone: with the base naming, poolers on two objects called Coins both
    // look for "[ObjectPooler] Coins", and the second takes the pool the first made.
    if (m_MutualizeWaitingPools) {
        if (ObjectPool* shared = FindWaitingPool(name)) {
            m_WaitingPool = &shared->GetGameObject();
            m_ObjectPool = shared;
            return;
        }
    }
    GameObject& waitingPool = GameObject::Create(name);
    m_WaitingPool = &waitingPool;
    m_ObjectPool = &waitingPool.AddComponent<ObjectPool>();
}

GameObject* ObjectPoolBase::AddCopyToWaitingPool(const std::string& prefab, std::string name) {
    Engine& engine = Engine::Current();
    GameObject* copy = nullptr;
    {
        // Switched off before the copy's components wake, so a pooled copy runs Awake and
        // OnEnable only when it is handed out and activated.
        Lifecycle::ConstructionScope construction(engine.GetLifecycle());
        Transform* parent = m_NestWaitingPool && m_WaitingPool ? &m_WaitingPool->GetTransform() : nullptr;
        copy = engine.GetPrefabs().Instantiate(prefab, parent);
        if (copy == nullptr) {
            return nullptr;
        }
        copy->SetActive(false);
    }
    copy->SetName(std::move(name));
    if (ObjectPool* record = m_ObjectPool.Get()) {
        record->m_PooledGameObjects.emplace_back(copy);
    }
    return copy;
}

}  // namespace Platform

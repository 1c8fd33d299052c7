#pragma once

#include <string>
#include <vector>

#include "platform/feedback/ObjectPoolBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Platform {

// The small fixed-size pool that feedback steps spawn effects from: m_PoolSize inactive copies of
// the prefab m_GameObjectToPool, named "<prefab>-<index>". It never grows: when every copy is in
// use it hands out none.
class FeedbackMiniPool : public ObjectPoolBase {
public:
    std::string m_GameObjectToPool;
    int m_PoolSize = 5;

    // Makes the copies that bring the waiting pool up to m_PoolSize (none for a shared pool that
    // holds that many already); a second fill adds nothing.
    void FillObjectPool() override;
    GameObject* GetPooledGameObject() override;
    std::string DetermineObjectPoolName() const override;
    // Destroys this pool's copies, and the waiting pool once no pooler's copies are left in it.
    void DestroyObjectPool();

    const std::vector<Ref<GameObject>>& GetPooledGameObjects() const { return m_Pool; }

private:
    std::vector<Ref<GameObject>> m_Pool;
};

}  // namespace Platform

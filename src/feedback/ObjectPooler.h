#pragma once

#include <string>
#include <vector>

#include "platform/feedback/ObjectPoolBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::Feedback {

// Keeps PoolSize inactive copies of a template (a prefab name) and hands out an inactive one;
// with PoolCanExpand a request that finds none adds a copy. Poolers of the same object name that
// mutualise their waiting pools share it, the later ones adding only what brings it up to their
// own size. The pool never shrinks; copies live as long as the waiting-pool object.
class ObjectPooler : public Platform::ObjectPoolBase {
public:
    std::string GameObjectToPool;
    Platform::Ref<Platform::GameObject> m_PoolParent;  // none: the waiting pool stays at the top of the scene
    int PoolSize = 20;
    bool PoolCanExpand = true;

    Platform::ObjectPool* m_Pool() const { return GetObjectPool(); }

    void FillObjectPool() override;
    // Still inactive: the caller activates it, and deactivating it gives it back.
    Platform::GameObject* GetPooledGameObject() override;
    std::string DetermineObjectPoolName() const override;
    virtual Platform::GameObject* AddOneObjectToThePool();

    const std::vector<Platform::Ref<Platform::GameObject>>& GetPooledGameObjects() const { return m_Objects; }

private:
    std::vector<Platform::Ref<Platform::GameObject>> m_Objects;
};

}  // namespace Korvel::Feedback

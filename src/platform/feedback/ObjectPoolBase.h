#pragma once

#include <string>

#include "platform/feedback/ObjectPool.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Platform {

// Base of the poolers: components that keep inactive copies of a template and hand one out on
// request. Templates are prefab names (PrefabRegistry). The copies wait in a waiting pool, an
// object named by DetermineObjectPoolName() that carries the ObjectPool record. With
// m_MutualizeWaitingPools, poolers that name the same waiting pool share it and its record; with
// m_NestWaitingPool the copies are children of the waiting-pool object, else scene roots.
// The pool fills when the component wakes (Awake), which for a scene or prefab comes after the
// whole build, so authored settings are in place; code that adds a pooler to a live object sets
// its fields and then calls FillObjectPool. A pooled copy wakes (Awake, OnEnable) only when it is
// first activated. A handed-out copy is still inactive: the caller activates it, and
// deactivating it returns it.
class ObjectPoolBase : public Component {
public:
    bool m_MutualizeWaitingPools = false;
    bool m_NestWaitingPool = true;

    virtual void FillObjectPool() = 0;
    // An inactive pooled copy, or none.
    virtual GameObject* GetPooledGameObject() = 0;
    virtual std::string DetermineObjectPoolName() const;

    GameObject* GetWaitingPool() const { return m_WaitingPool.Get(); }
    ObjectPool* GetObjectPool() const { return m_ObjectPool.Get(); }

    void Awake() override;

protected:
    // Once per pooler: the shared waiting pool when mutualising and one of that name exists, else
    // a new one at the root of the scene (a pooler may move it afterwards).
    void CreateWaitingPool();
    // A new inactive copy of the prefab, named `name`, in the waiting pool and its record; none,
    // with the registry's error in the log, for a prefab that is not registered.
    GameObject* AddCopyToWaitingPool(const std::string& prefab, std::string name);

    Ref<GameObject> m_WaitingPool;
    Ref<ObjectPool> m_ObjectPool;
};

}  // namespace Platform

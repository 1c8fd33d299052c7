/*
 * Gives each play of the step one spawned object, either a pooled copy or a fresh one.
 * Initialisation may build a pool under the step's own object, and a play then draws from it;
 * while there is no pool, a play copies the prefab instead. Both paths go through Place, which
 * joins the point chosen by SourcePosition with the rotation chosen by Turn. The play then stores
 * its result for GetLastSpawn and hands it to OnSpawn.
 */
#include "feedback/KorvelFeedbackInstantiateObject.h"

#include "platform/feedback/FeedbackMiniPool.h"
#include "platform/feedback/MotionStarts.h"
#include "platform/loop/Engine.h"
#include "platform/scene/PrefabRegistry.h"

namespace Korvel::Feedback {

using Platform::GameObject;

namespace {

// An unset reference reads as the world origin, so a mode whose object is not set still places the
// spawn, at VfxPositionOffset.
glm::vec3 PositionOf(const Platform::Ref<GameObject>& object) {
    return object ? object->GetTransform().GetPosition() : glm::vec3(0.0f);
}

glm::vec3 EulerOf(const Platform::Ref<GameObject>& object) {
    return object ? object->GetTransform().GetEulerAngles() : glm::vec3(0.0f);
}

}  // namespace

Platform::FeedbackMiniPool* KorvelFeedbackInstantiateObject::GetPool() const {
    return m_Pool.Get();
}

void KorvelFeedbackInstantiateObject::CustomInitialization(GameObject&) {
    if (!m_Active || !VfxCreateObjectPool) {
        return;
    }
    // Initialising again replaces the earlier pool. It destroys its copies first, while its
    // component still exists to do so, and then its holder goes.
    if (Platform::FeedbackMiniPool* old = m_Pool.Get()) {
        old->DestroyObjectPool();
        Platform::Object::Destroy(&old->GetGameObject());
    }
    if (m_PoolName.empty()) {
        m_PoolName = "FeedbackObjectPool";
    }
    // The pool's holder goes with the step's object; a shared waiting pool and its copies stay
    // for the steps that share it.
    GameObject& holder = GameObject::Create(m_PoolName, &GetTransform());
    auto& pool = holder.AddComponent<Platform::FeedbackMiniPool>();
    // These settings have to be in place before FillObjectPool, which makes the copies from them.
    pool.m_GameObjectToPool = GameObjectToInstantiate;
    pool.m_PoolSize = VfxObjectPoolSize;
    pool.m_MutualizeWaitingPools = m_MutualizeWaitingPools;
    pool.m_NestWaitingPool = m_NestWaitingPool;
    // Its Awake has filled it with empty settings already; this fill makes the copies.
    pool.FillObjectPool();
    m_Pool = &pool;
}

void KorvelFeedbackInstantiateObject::CustomPlayFeedback(glm::vec3 position, float) {
    if (!m_Active || GameObjectToInstantiate.empty()) {
        return;
    }
    GameObject* spawn = nullptr;
    // Once a pool exists it is the only source: when it has nothing free the play spawns nothing
    // and does not fall back to copying.
    if (Platform::FeedbackMiniPool* pool = m_Pool.Get()) {
        spawn = pool->GetPooledGameObject();
        if (spawn != nullptr) {
            // Placed before it is switched on, so code that runs on activation already finds the
            // new position.
            Place(*spawn, position);
            spawn->SetActive(true);
        }
    } else {
        Platform::Transform* parent = m_Parent ? &m_Parent->GetTransform() : nullptr;
        spawn = Platform::Engine::Current().GetPrefabs().Instantiate(GameObjectToInstantiate, parent);
        if (spawn != nullptr) {
            Place(*spawn, position);
        }
    }
    if (spawn != nullptr) {
        Platform::MotionStarts::Count(Platform::MotionKind::Spawn);
    }
    // A failed spawn is stored and announced as null too, so GetLastSpawn does not go on returning
    // the object of an earlier play.
    m_LastSpawn = spawn;
    OnSpawn.InvokeDescribed([this] { return "OnSpawn of " + m_Label; }, spawn);
}

// All modes give a world position. LocalPosition means the place of m_Parent, and Script the
// position handed to the play.
glm::vec3 KorvelFeedbackInstantiateObject::SourcePosition(glm::vec3 playPosition) const {
    switch (PositionMode) {
        case PositionModes::FeedbackPosition: return GetTransform().GetPosition();
        case PositionModes::Transform: return PositionOf(TargetTransform);
        case PositionModes::WorldPosition: return TargetPosition;
        case PositionModes::LocalPosition: return PositionOf(m_Parent);
        case PositionModes::Script: return playPosition;
    }
    return playPosition;
}

glm::vec3 KorvelFeedbackInstantiateObject::Turn() const {
    switch (m_RotationMode) {
        case RotationModes::FeedbackPosition: return GetTransform().GetEulerAngles();
        case RotationModes::Transform: return EulerOf(TargetTransform);
        case RotationModes::WorldPosition: return m_TargetRotation;
        // The angles are added axis by axis: a parent at (0, 90, 0) and a target rotation of (0,
        // 30, 0) give (0, 120, 0).
        case RotationModes::LocalPosition: return EulerOf(m_Parent) + m_TargetRotation;
        case RotationModes::Script: return m_TargetRotation;
    }
    return m_TargetRotation;
}

// The turn is about the spawn's own axes, added to the one it has: a pooled copy keeps turning.
void KorvelFeedbackInstantiateObject::Place(GameObject& spawn, glm::vec3 playPosition) const {
    Platform::Transform& transform = spawn.GetTransform();
    // The offset is added along the world axes; the spawn's rotation does not turn it.
    transform.SetPosition(SourcePosition(playPosition) + VfxPositionOffset);
    // With a Turn of (0, 30, 0), a pooled copy that began unturned stands at 30 degrees after its
    // first play and at 60 after its second.
    transform.SetLocalRotation(transform.GetLocalRotation() * Platform::Transform::EulerToQuaternion(Turn()));
}

}  // namespace Korvel::Feedback

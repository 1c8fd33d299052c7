#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/CallbackList.h"

namespace Platform {
class FeedbackMiniPool;
}

namespace Korvel::Feedback {

// Spawns a copy of a template (a prefab name): from a FeedbackMiniPool made at initialisation
// when VfxCreateObjectPool is set, else by copying it under m_Parent. The spawn is placed by
// PositionMode, plus VfxPositionOffset, and turned by m_RotationMode on top of the turn it had,
// so a pooled copy handed out again turns further. OnSpawn tells each play's spawn (none when
// the pool had nothing free).
class KorvelFeedbackInstantiateObject : public Platform::FeedbackStep {
public:
    enum class PositionModes : std::uint8_t { FeedbackPosition = 0, Transform = 1, WorldPosition = 2, LocalPosition = 3, Script = 4 };
    using RotationModes = PositionModes;

    KorvelFeedbackInstantiateObject() { m_Label = "Instantiate Object"; }

    std::string GameObjectToInstantiate;
    Platform::Ref<Platform::GameObject> m_Parent;
    PositionModes PositionMode = PositionModes::FeedbackPosition;
    RotationModes m_RotationMode = RotationModes::FeedbackPosition;
    Platform::Ref<Platform::GameObject> TargetTransform;
    glm::vec3 TargetPosition{0.0f};
    glm::vec3 m_TargetRotation{0.0f};  // Euler degrees
    glm::vec3 VfxPositionOffset{0.0f};
    bool VfxCreateObjectPool = false;
    std::int32_t VfxObjectPoolSize = 5;
    bool m_MutualizeWaitingPools = false;
    std::string m_PoolName;
    bool m_NestWaitingPool = true;
    Platform::CallbackList<Platform::GameObject*> OnSpawn;

    Platform::FeedbackMiniPool* GetPool() const;
    Platform::GameObject* GetLastSpawn() const { return m_LastSpawn.Get(); }

protected:
    void CustomInitialization(Platform::GameObject& owner) override;
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;

private:
    void Place(Platform::GameObject& spawn, glm::vec3 playPosition) const;
    glm::vec3 SourcePosition(glm::vec3 playPosition) const;
    glm::vec3 Turn() const;

    Platform::Ref<Platform::FeedbackMiniPool> m_Pool;
    Platform::Ref<Platform::GameObject> m_LastSpawn;
};

}  // namespace Korvel::Feedback

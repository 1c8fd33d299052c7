#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace Korvel::Feedback {

// One collider met by a Raycaster's cast.
struct HitObject {
    Platform::Ref<Platform::GameObject> m_Transform;  // the object whose collider was hit
    glm::vec3 m_Point{0.0f};
    float m_Distance = 0.0f;
};

struct SphereCastSettings {
    float m_Radius = 0.0f;
};

struct BoxCastSettings {
    glm::vec3 m_Extens{0.0f};  // the box's full size
    glm::quat m_Orientation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Casts a ray, a box or a sphere forward (+Z) from its object up to m_MaxDistance against
// m_HitLayers, at the moment of the frame m_UpdateMethod picks, and publishes what it met: with
// m_CastMultiple every hit, nearest first, in m_HitObjects and the first in m_HitObject; else the
// first hit in m_HitObject, only when its object's tag is one of m_HitTags. The box is turned by
// m_Orientation (no turn by default: the world's axes).
class Raycaster : public Platform::Component {
public:
    enum class UpdateMethod : std::uint8_t { EveryFrame = 0, EveryPhysicsStep = 1, LateEveryFrame = 2, Manual = 3 };
    enum class Type : std::uint8_t { Line = 0, Box = 1, Sphere = 2 };

    glm::vec4 m_RayColor{0.0f};
    glm::vec4 m_RayHitColor{0.0f};
    glm::vec4 m_OriginColor{0.0f};
    glm::vec4 m_DirectionColor{0.0f};
    UpdateMethod m_UpdateMethod = UpdateMethod::EveryFrame;
    float m_UpdateTimeStep = 0.0f;  // seconds between Manual casts
    std::uint32_t m_HitLayers = 0;
    std::vector<std::string> m_HitTags;
    float m_MaxDistance = 0.0f;
    glm::vec3 m_OriginDirectionGizmoSize{0.0f};
    Type m_Type = Type::Line;
    bool m_CastMultiple = true;
    SphereCastSettings m_SphereCastSettings;
    BoxCastSettings m_BoxCastSettings;
    std::vector<HitObject> m_HitObjects;
    std::optional<HitObject> m_HitObject;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Cast();
    void CastMultiple(glm::vec3 origin, glm::vec3 direction);
    void CastSingle(glm::vec3 origin, glm::vec3 direction);
    bool TagAccepted(const Platform::RaycastHit& hit) const;

    std::vector<Platform::RaycastHit> m_Hits;
    std::optional<Platform::RaycastHit> m_Hit;
    float m_GatheredTime = 0.0f;
};

}  // namespace Korvel::Feedback

#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

namespace Platform {

std::optional<ColliderShape> SphereCollider::GetWorldShape() const {
    return Kept({m_Center.x, m_Center.y, m_Center.z, m_Radius, 0.0f, 0.0f}, [this] {
        const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
        const float radius = std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z});
        return Place(ColliderShape::Kind::Sphere, m_Center, glm::vec3(radius));
    });
}

}  // namespace Platform

/*
 * Sizes a sphere for the world from its object's current scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

namespace Platform {

std::optional<ColliderShape> SphereCollider::MakeWorldShape() const {
    const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    // Signs are dropped, so radius 0.5 under scale (1, -3, 2) gives 1.5.
    const float radius = std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z});
    return Place(ColliderShape::Kind::Sphere, m_Center, glm::vec3(radius));
}

}  // namespace Platform

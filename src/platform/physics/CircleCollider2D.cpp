/*
 * Builds a circle's world disc, which stays round under uneven scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

namespace Platform {

std::optional<ColliderShape> CircleCollider2D::MakeWorldShape() const {
    const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    // Radius 0.5 at scale (2, -3) gives 1.5; z scale plays no part.
    const float radius = std::abs(m_Radius) * std::max(scale.x, scale.y);
    return Place(ColliderShape::Kind::Disc, m_Offset, glm::vec2(radius));
}

}  // namespace Platform

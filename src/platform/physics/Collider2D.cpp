#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

namespace Platform {

ColliderShape Collider2D::Place(ColliderShape::Kind kind, const glm::vec2& localOffset,
                               const glm::vec2& halfExtents) const {
    const Transform& transform = GetTransform();
    glm::vec3 center = transform.TransformPoint(glm::vec3(localOffset, 0.0f));
    center.z = 0.0f;
    // Only the turn within the plane counts: where the object's x axis points in x, y.
    const glm::vec3 xAxis = transform.GetRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    // The depth only has to be the same for every 2D shape; one as deep as the shape is wide
    // keeps the collision tests well conditioned.
    const float halfDepth = std::max(halfExtents.x, halfExtents.y);
    return {kind, center, glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)), glm::vec3(halfExtents, halfDepth)};
}

}  // namespace Platform

/*
 * Carries a 3D collider's local centre and turn into world space.
 */
#include "platform/physics/Collider.h"

#include "platform/object/Transform.h"

namespace Platform {

ColliderShape Collider::Place(ColliderShape::Kind kind, const glm::vec3& localCenter,
                             const glm::vec3& halfExtents) const {
    const Transform& transform = GetTransform();
    // The extents pass through unscaled, so callers must apply the object's scale first.
    return {kind, transform.TransformPoint(localCenter), transform.GetRotation(), halfExtents};
}

}  // namespace Platform

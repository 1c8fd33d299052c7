/*
 * Builds the world-space box from the object's scale and Place.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/object/Transform.h"

namespace Platform {

std::optional<ColliderShape> BoxCollider::MakeWorldShape() const {
    // Size 2 at scale -3 gives 3, never a negative extent.
    const glm::vec3 halfExtents = glm::abs(m_Size * GetTransform().GetLossyScale()) * 0.5f;
    return Place(ColliderShape::Kind::Box, m_Center, halfExtents);
}

}  // namespace Platform

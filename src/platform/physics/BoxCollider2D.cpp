/*
 * Builds the rectangle's world shape, leaving depth and in-plane turn to Place.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/object/Transform.h"

namespace Platform {

std::optional<ColliderShape> BoxCollider2D::MakeWorldShape() const {
    const glm::vec2 scale = glm::vec2(GetTransform().GetLossyScale());
    // A mirrored scale stays non-negative: 4 at -0.5 gives 1.
    return Place(ColliderShape::Kind::Box, m_Offset, glm::abs(m_Size * scale) * 0.5f);
}

}  // namespace Platform

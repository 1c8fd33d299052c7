#pragma once

#include "platform/physics/Collider2D.h"

namespace Platform {

// A rectangle of `m_Size` (full width and height, scaled with the object) at `m_Offset`.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 m_Offset{0.0f};
    glm::vec2 m_Size{1.0f};

protected:
    std::optional<ColliderShape> MakeWorldShape() const override;
    ShapeSettings GetShapeSettings() const override { return {glm::vec3(m_Offset, 0.0f), glm::vec3(m_Size, 0.0f)}; }
};

}  // namespace Platform

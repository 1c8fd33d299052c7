#pragma once

#include "platform/physics/Collider2D.h"

namespace Platform {

// A circle of `m_Radius` at `m_Offset`, scaled by the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    glm::vec2 m_Offset{0.0f};
    float m_Radius = 0.5f;

protected:
    std::optional<ColliderShape> MakeWorldShape() const override;
    ShapeSettings GetShapeSettings() const override { return {glm::vec3(m_Offset, 0.0f), glm::vec3(m_Radius)}; }
};

}  // namespace Platform

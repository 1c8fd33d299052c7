#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A sphere of `m_Radius` centred at `m_Center`; the object's largest scale axis scales the
// radius, so a sphere stays a sphere however its object is stretched.
class SphereCollider : public Collider {
public:
    glm::vec3 m_Center{0.0f};
    float m_Radius = 0.5f;

protected:
    std::optional<ColliderShape> MakeWorldShape() const override;
    ShapeSettings GetShapeSettings() const override { return {m_Center, glm::vec3(m_Radius)}; }
};

}  // namespace Platform

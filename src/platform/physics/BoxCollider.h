#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box of `m_Size` (full edge lengths in the object's local space, scaled with the object)
// centred at `m_Center`, turned with the object.
class BoxCollider : public Collider {
public:
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};

protected:
    std::optional<ColliderShape> MakeWorldShape() const override;
    ShapeSettings GetShapeSettings() const override { return {m_Center, m_Size}; }
};

}  // namespace Platform

#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/physics/ColliderShape.h"

namespace Platform {

// A collision shape in the 2D plane (UI and screen-space play): it stands at its object's world
// x and y, turned by the object's rotation about z, and meets only other 2D colliders. While it
// is enabled on an active object, each physics step reports OnTriggerEnter2D to both objects
// when a pair in which either side is a trigger begins to overlap; the engine has no 2D stays,
// exits or collisions to report. Colliders on one object never report each other.
// A bare Collider2D has no shape and never joins the world; BoxCollider2D and CircleCollider2D do.
class Collider2D : public Component {
public:
    bool m_IsTrigger = false;

    // The shape as it stands in the plane now, extruded along z; none without a shape.
    virtual std::optional<ColliderShape> GetWorldShape() const { return std::nullopt; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    // A shape at `localOffset` of this object in the plane z = 0, of the given size in the plane.
    ColliderShape Place(ColliderShape::Kind kind, const glm::vec2& localOffset, const glm::vec2& halfExtents) const;
};

}  // namespace Platform

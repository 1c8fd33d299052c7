#pragma once

#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/WorldCollider.h"

namespace Platform {

// A collision shape in the 2D plane (UI and screen-space play): it stands at its object's world
// x and y, turned by the object's rotation about z, and meets only other 2D colliders. While it
// is enabled on an active object, each physics step reports OnTriggerEnter2D to both objects
// when a pair in which either side is a trigger begins to overlap; the engine has no 2D stays,
// exits or collisions to report. Colliders on one object never report each other.
// A bare Collider2D has no shape and never joins the world; BoxCollider2D and CircleCollider2D do.
// Its world shape is the shape in the plane, extruded along z.
class Collider2D : public WorldCollider<Collider2D> {
protected:
    // A shape at `localOffset` of this object in the plane z = 0, of the given size in the plane.
    ColliderShape Place(ColliderShape::Kind kind, const glm::vec2& localOffset, const glm::vec2& halfExtents) const;
};

}  // namespace Platform

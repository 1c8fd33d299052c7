#pragma once

#include "platform/physics/ColliderShape.h"
#include "platform/physics/WorldCollider.h"

namespace Platform {

// A 3D collision shape on a scene object. While it is enabled on an active object it stands in
// the engine's collision world, where casts find it and each physics step reports its contacts
// to the components of both objects: a pair in which either side is a trigger reports
// OnTriggerEnter/Stay/Exit, a pair of solid colliders OnCollisionEnter/Stay/Exit. The trigger
// flag is read when a contact begins. Colliders on one object never report each other.
// A bare Collider has no shape and never joins the world; BoxCollider and SphereCollider do.
class Collider : public WorldCollider<Collider> {
protected:
    // A shape centred at `localCenter` of this object, turned with it, of the given world size.
    ColliderShape Place(ColliderShape::Kind kind, const glm::vec3& localCenter, const glm::vec3& halfExtents) const;
};

}  // namespace Platform

/*
 * Enters a collider in the physics world on enable and takes it out on disable, skipping both when
 * it has no world shape, and places local shapes using the object's current world pose.
 */
#include "platform/physics/Collider.h"

#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void Collider::OnEnable() {
    if (GetWorldShape()) {
        Engine::Current().GetPhysics().Add(*this);
    }
}

void Collider::OnDisable() {
    if (GetWorldShape()) {
        Engine::Current().GetPhysics().Remove(*this);
    }
}

ColliderShape Collider::Place(ColliderShape::Kind kind, const glm::vec3& localCenter,
                             const glm::vec3& halfExtents) const {
    const Transform& transform = GetTransform();
    return {kind, transform.TransformPoint(localCenter), transform.GetRotation(), halfExtents};
}

}  // namespace Platform

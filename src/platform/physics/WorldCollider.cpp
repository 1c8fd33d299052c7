#include "platform/physics/WorldCollider.h"

#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

template <class Self>
void WorldCollider<Self>::OnEnable() {
    if (GetWorldShape()) {
        Engine::Current().GetPhysics().Add(static_cast<Self&>(*this));
    }
}

template <class Self>
void WorldCollider<Self>::OnDisable() {
    if (GetWorldShape()) {
        Engine::Current().GetPhysics().Remove(static_cast<Self&>(*this));
    }
}

template class WorldCollider<Collider>;
template class WorldCollider<Collider2D>;

}  // namespace Platform

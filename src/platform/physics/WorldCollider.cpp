#include "platform/physics/WorldCollider.h"

#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

template <class Self>
const std::optional<ColliderShape>& WorldCollider<Self>::GetWorldShape() const {
    const Transform& transform = GetTransform();
    const ShapeSettings settings = GetShapeSettings();
    // A stamp of 0 is a pose not worked out since a move, and settings that are not numbers
    // never equal themselves: both make the shape afresh.
    const std::uint64_t stamp = transform.GetWorldStamp();
    if (stamp == 0 || stamp != m_WorldShapeStamp || !(settings == m_WorldShapeSettings)) {
        m_WorldShape = MakeWorldShape();
        m_WorldShapeStamp = transform.GetWorldStamp();
        m_WorldShapeSettings = settings;
        ++m_WorldShapeId;
    }
    return m_WorldShape;
}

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

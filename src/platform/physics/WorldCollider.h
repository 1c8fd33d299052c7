#pragma once

#include <optional>

#include "platform/object/Component.h"
#include "platform/physics/ColliderShape.h"

namespace Platform {

// What a 3D and a 2D collider share: a trigger flag, a shape that a shapeless collider lacks,
// and a place in the collision world while it is enabled on an active object. `Self` is the
// collider kind the world keeps apart from the other (3D shapes never meet 2D ones).
template <class Self>
class WorldCollider : public Component {
public:
    bool m_IsTrigger = false;

    // The shape as it stands in the world now; none for a collider without a shape.
    virtual std::optional<ColliderShape> GetWorldShape() const { return std::nullopt; }

    // A collider joins the world when enabled and leaves it when disabled or destroyed; what it
    // was touching then gets its exit at once, while this collider still exists.
    void OnEnable() final;
    void OnDisable() final;
};

class Collider;
class Collider2D;
extern template class WorldCollider<Collider>;
extern template class WorldCollider<Collider2D>;

}  // namespace Platform

#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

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

    // The shape as it stands in the world now; none for a collider without a shape. Kept, and
    // worked out again only after the object's world pose or the shape's own settings changed:
    // every physics step asks for every collider's, and most of them have not moved.
    const std::optional<ColliderShape>& GetWorldShape() const;
    // Changes each time the kept world shape is made anew, so a caller that keeps what it made
    // of the shape can tell whether it still holds. Read after GetWorldShape.
    std::uint64_t GetWorldShapeId() const { return m_WorldShapeId; }

    // A collider joins the world when enabled and leaves it when disabled or destroyed; what it
    // was touching then gets its exit at once, while this collider still exists.
    void OnEnable() final;
    void OnDisable() final;

protected:
    // What a shape is made of besides its object's pose.
    struct ShapeSettings {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        bool operator==(const ShapeSettings&) const = default;
    };
    // A collider with a shape makes it from its settings and the pose, and answers the settings
    // it made it from, so that the kept shape follows a change of them.
    virtual std::optional<ColliderShape> MakeWorldShape() const { return std::nullopt; }
    virtual ShapeSettings GetShapeSettings() const { return {}; }

private:
    mutable std::optional<ColliderShape> m_WorldShape;
    mutable std::uint64_t m_WorldShapeStamp = 0;  // the object's world stamp it was made at
    mutable ShapeSettings m_WorldShapeSettings;
    mutable std::uint64_t m_WorldShapeId = 0;
};

class Collider;
class Collider2D;
extern template class WorldCollider<Collider>;
extern template class WorldCollider<Collider2D>;

}  // namespace Platform

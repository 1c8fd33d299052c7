#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// Where a collider stands in the world and how big it is there, after its object's position,
// rotation and scale: what the collision world builds its shape from.
struct ColliderShape {
    enum class Kind {
        Box,     // halfExtents: half the size along each local axis
        Sphere,  // halfExtents.x: the radius
        Disc,    // a 2D circle, extruded along z: halfExtents.x the radius, halfExtents.z half the depth
    };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};

    // Same kind and size: the built shape can stay, only the placement changes.
    bool SameSize(const ColliderShape& other) const { return kind == other.kind && halfExtents == other.halfExtents; }
};

}  // namespace Platform

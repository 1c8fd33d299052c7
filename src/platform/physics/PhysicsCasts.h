#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/CastFilter.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/CollisionSpace.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;

// Ray and shape casts against the 3D colliders as they stand now (their objects may have moved
// since the last physics step). Every form returns all the colliders met, one hit each, nearest
// first (equal distances in the order the colliders joined); the first-hit forms take the front.
// A cast with no length, no direction or a non-finite origin meets nothing. Colliders that the
// cast starts inside are not met: a tool casting from within its own object sees past itself.
class PhysicsCasts {
public:
    explicit PhysicsCasts(CollisionSpace<Collider>& space) : m_Space(space) {}

    std::vector<RaycastHit> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                const CastFilter& filter);
    // `start` gives the shape, where it starts and how it is turned; it moves without turning.
    std::vector<RaycastHit> Shape(const ColliderShape& start, const glm::vec3& direction, float maxDistance,
                                  const CastFilter& filter);

private:
    CollisionSpace<Collider>& m_Space;
};

}  // namespace Platform

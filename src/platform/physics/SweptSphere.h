#pragma once

#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"

namespace Platform {

// Whether a sphere of `radius` carried in a straight line from `from` to `to` stays more than
// `clearance` away from `box` (a Box shape) all the way. A yes is certain; a no only means the
// simple test cannot tell, and the real sweep must decide. Seen along the box's own axes, where
// a coin riding past a gate is plainly beside it, this is a few multiplications against the
// many iterations of a general sweep.
bool SweptSphereClearsBox(const glm::vec3& from, const glm::vec3& to, float radius, const ColliderShape& box,
                          float clearance);

}  // namespace Platform

#include "platform/physics/SweptSphere.h"

#include <algorithm>

namespace Platform {

namespace {

// Whether the way from `start` to `end` (in the box's frame, about its centre), widened by
// `reach` all round, lies wholly to one side of the box seen along the unit `axis`.
bool ApartAlong(const glm::vec3& axis, const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents,
                float reach) {
    const float boxReach = glm::dot(glm::abs(axis), halfExtents);
    const float from = glm::dot(start, axis);
    const float to = glm::dot(end, axis);
    return std::min(from, to) - reach > boxReach || std::max(from, to) + reach < -boxReach;
}

glm::vec3 BoxAxis(int axis) {
    glm::vec3 unit(0.0f);
    unit[axis] = 1.0f;
    return unit;
}

}  // namespace

bool SweptSphereClearsBox(const glm::vec3& from, const glm::vec3& to, float radius, const ColliderShape& box,
                          float clearance) {
    const glm::quat toBox = glm::conjugate(box.rotation);
    const glm::vec3 start = toBox * (from - box.center);
    const glm::vec3 end = toBox * (to - box.center);
    const float reach = radius + clearance;
    const glm::vec3 way = end - start;
    // Any axis that shows a gap proves one. The box's own axes show a way beside or short of it,
    // and are the cheap ones, so they are asked first; the axes across the way and one of the
    // box's show a way passing a corner aslant.
    for (int axis = 0; axis < 3; ++axis) {
        if (ApartAlong(BoxAxis(axis), start, end, box.halfExtents, reach)) {
            return true;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 across = glm::cross(way, BoxAxis(axis));
        const float length = glm::length(across);
        if (length > 1e-6f && ApartAlong(across / length, start, end, box.halfExtents, reach)) {
            return true;
        }
    }
    return false;
}

}  // namespace Platform

/*
 * Static front for game code over the running engine's physics world. The first-hit casts run the
 * all-hits cast and take its front; the all-hits casts pack the layer mask and trigger choice into
 * a filter, and box and sphere arguments into a ColliderShape, and pass them to the world. No
 * state is kept here.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

namespace {

// Relies on the list being sorted nearest first; it doesn't compare distances itself.
std::optional<RaycastHit> Nearest(const std::vector<RaycastHit>& hits) {
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

// Looked up on each call rather than cached, so a cast or layer change goes to whichever engine is
// current at that moment.
PhysicsWorld& World() {
    return Engine::Current().GetPhysics();
}

}  // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().GetLayerCollisions().Ignore(a, b, ignore); }

bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().GetLayerCollisions().Ignores(a, b); }

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers) {
    // Costs as much as the all-hits form, since all hits are gathered and sorted before the first
    // is taken.
    return Nearest(RaycastAll(origin, direction, maxDistance, layerMask, triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggers triggers) {
    return World().RaycastAll(origin, direction, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::vec3& direction, const glm::quat& orientation,
                                           float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    return Nearest(BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers));
}

std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::vec3& direction, const glm::quat& orientation,
                                            float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    // Cleans up the caller's values: a scaled quaternion would distort the box, and half extents
    // of (-1, 2, 1) are cast as (1, 2, 1).
    const ColliderShape box{ColliderShape::Kind::Box, center, glm::normalize(orientation), glm::abs(halfExtents)};
    return World().ShapeCastAll(box, direction, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    return Nearest(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers));
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    // The quaternion takes w first, so this is no rotation. The radius fills all three extents,
    // and -0.5 is cast as 0.5.
    const ColliderShape sphere{ColliderShape::Kind::Sphere, origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                               glm::vec3(std::abs(radius))};
    return World().ShapeCastAll(sphere, direction, maxDistance, {layerMask, triggers});
}

}  // namespace Platform

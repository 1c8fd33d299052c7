#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/CastFilter.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

// Casts against the running engine's 3D colliders, as game code calls them. Each comes in a
// first-hit form (the nearest collider met, or none) and an all-hits form (every collider met,
// one hit each, nearest first). Only colliders whose object's layer is in `layerMask` are met;
// triggers are met unless `triggers` says Ignore. Colliders the cast starts inside are not met.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t kAllLayers = CastFilter::kAllLayers;

    // Colliders of the two layers report no contacts with each other from now on (or again, with
    // `ignore` false); a collider already in the world keeps what it had when it joined.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Include);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Include);

    // A box of `halfExtents`, turned by `orientation`, moved from `center` along `direction`.
    static std::optional<RaycastHit> BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::vec3& direction, const glm::quat& orientation = Unturned(),
                                             float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Include);
    static std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                              const glm::vec3& direction, const glm::quat& orientation = Unturned(),
                                              float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Include);

    // A sphere of `radius` moved from `origin` along `direction`.
    static std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Include);
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                 float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                                 QueryTriggers triggers = QueryTriggers::Include);

private:
    static constexpr glm::quat Unturned() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
};

}  // namespace Platform

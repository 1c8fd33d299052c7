#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Platform {

// Meshes swept along a line of points, in the object's own space: the coin tracks, drawn from
// the points a spline path is sampled at. Consecutive points at one place count once; fewer than
// two distinct points, or a size that is not positive, is std::invalid_argument.
//
// The cross-section at each point stands square to the line's direction there (the mean of the
// two segments that meet at it), so a finely sampled curve gives a smooth sweep.
class PathMeshes {
public:
    // A round tube of `radius`, `segments` (at least 3) round, open at both ends. Its sections
    // turn as little as the line lets them, so the tube does not twist along a spiral.
    static std::shared_ptr<const Mesh> Tube(std::span<const glm::vec3> points, float radius, int segments);
    // A flat strip `width` across, centred on the line, running sideways square to both the line
    // and `up`, and facing up: it is seen from above. Where the line runs along `up` itself, the
    // strip keeps the sideways direction it had before.
    static std::shared_ptr<const Mesh> Ribbon(std::span<const glm::vec3> points, float width,
                                              const glm::vec3& up = {0.0f, 1.0f, 0.0f});
};

}  // namespace Platform

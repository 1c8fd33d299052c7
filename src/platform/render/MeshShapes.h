#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Platform {

// Solid shapes for scene authors, centred on the object's origin, with outward normals: flat
// faces get their own vertices (sharp edges), round surfaces share them (smooth shading).
// Sizes must be positive and counts at least the minimum given; otherwise std::invalid_argument.
class MeshShapes {
public:
    // Edges `size` long along x, y and z.
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size);
    // Upright along y, `height` tall, with flat caps; `segments` (at least 3) around. A coin is a
    // short one.
    static std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments);
    // `rings` (at least 2) bands from pole to pole about the y axis, `segments` (at least 3) round.
    static std::shared_ptr<const Mesh> Sphere(float radius, int rings, int segments);
};

}  // namespace Platform

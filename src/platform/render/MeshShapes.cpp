/*
 * Builds boxes, cylinders and spheres centred on the origin. Each factory checks its arguments,
 * adds vertices with outward normals to a local MeshBuilder, then joins them by index. Faces that
 * meet at a hard edge get their own vertices, since a vertex holds one normal. Winding must agree
 * with the normals, or a face would be culled from outside.
 */
#include "platform/render/MeshShapes.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "platform/render/MeshBuilder.h"

namespace Platform {

namespace {

// The remainder lets callers step past z: for axis 2, axis + 1 gives x and axis + 2 gives y.
glm::vec3 Axis(int index) {
    glm::vec3 axis{0.0f};
    axis[index % 3] = 1.0f;
    return axis;
}

// A unit direction in the xz plane, `step` of `steps` round from +x towards +z.
glm::vec3 Around(int step, int steps) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

void AddCylinderSide(MeshBuilder& builder, float radius, float halfHeight, int segments) {
    const glm::vec3 up{0.0f, halfHeight, 0.0f};
    const std::uint32_t first = builder.GetVertexCount();
    for (int k = 0; k < segments; ++k) {
        const glm::vec3 out = Around(k, segments);
        builder.AddVertex(out * radius - up, out);
        builder.AddVertex(out * radius + up, out);
    }
    for (int k = 0; k < segments; ++k) {
        const std::uint32_t bottom = first + static_cast<std::uint32_t>(2 * k);
        // Even offsets from first are bottom vertices and odd ones top. With 4 segments and first
        // 0, the last quad is (6, 7, 1, 0), closing the ring.
        const std::uint32_t next = first + static_cast<std::uint32_t>(2 * ((k + 1) % segments));
        builder.AddQuad(bottom, bottom + 1, next + 1, next);
    }
}

// A flat disc at height `y`, facing up (side +1) or down (side -1).
void AddCylinderCap(MeshBuilder& builder, float radius, float y, float side, int segments) {
    const glm::vec3 normal{0.0f, side, 0.0f};
    const std::uint32_t centre = builder.AddVertex({0.0f, y, 0.0f}, normal);
    for (int k = 0; k < segments; ++k) {
        builder.AddVertex(Around(k, segments) * radius + glm::vec3(0.0f, y, 0.0f), normal);
    }
    for (int k = 0; k < segments; ++k) {
        const std::uint32_t rim = centre + 1 + static_cast<std::uint32_t>(k);
        const std::uint32_t next = centre + 1 + static_cast<std::uint32_t>((k + 1) % segments);
        // Around turns from +x to +z, and cross(x, z) points down, so the upward cap takes its rim
        // corners in reverse.
        if (side > 0.0f) {
            builder.AddTriangle(centre, next, rim);
        } else {
            builder.AddTriangle(centre, rim, next);
        }
    }
}

}  // namespace

std::shared_ptr<const Mesh> MeshShapes::Box(const glm::vec3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        MeshBuilder::RequirePositive(size[axis], "box", "every edge of size");
    }
    const glm::vec3 half = size * 0.5f;
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec3 normal = Axis(axis) * side;
            // cross(u, v) is the face's normal: the next two axes in turn, swapped on the far side.
            glm::vec3 u = Axis(axis + 1) * half;
            glm::vec3 v = Axis(axis + 2) * half;
            if (side < 0.0f) {
                std::swap(u, v);
            }
            // normal has one non-zero component, so this picks the half edge along it. For size
            // (2, 4, 6) the +x face is centred at (1, 0, 0) with u = (0, 2, 0) and v = (0, 0, 3).
            const glm::vec3 centre = normal * half;
            const std::uint32_t a = builder.AddVertex(centre - u - v, normal);
            builder.AddVertex(centre + u - v, normal);
            builder.AddVertex(centre + u + v, normal);
            builder.AddVertex(centre - u + v, normal);
            builder.AddQuad(a, a + 1, a + 2, a + 3);
        }
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
    MeshBuilder::RequirePositive(radius, "cylinder", "radius");
    MeshBuilder::RequirePositive(height, "cylinder", "height");
    MeshBuilder::RequireAtLeast(segments, 3, "cylinder", "segments");
    MeshBuilder builder;
    AddCylinderSide(builder, radius, height * 0.5f, segments);
    AddCylinderCap(builder, radius, height * 0.5f, 1.0f, segments);
    AddCylinderCap(builder, radius, -height * 0.5f, -1.0f, segments);
    return builder.Build();
}

std::shared_ptr<const Mesh> MeshShapes::Sphere(float radius, int rings, int segments) {
    MeshBuilder::RequirePositive(radius, "sphere", "radius");
    // With one ring, both triangles of each cell would have two corners on a pole and be left out,
    // leaving no surface.
    MeshBuilder::RequireAtLeast(rings, 2, "sphere", "rings");
    MeshBuilder::RequireAtLeast(segments, 3, "sphere", "segments");
    MeshBuilder builder;
    // Each pole is a row of vertices at one place, one per segment, so every row is alike.
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from 0 at the top pole to pi at the bottom. Sine gives the row's radius and cosine
        // its height, so out has unit length and doubles as the normal.
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        for (int k = 0; k < segments; ++k) {
            const glm::vec3 out = Around(k, segments) * std::sin(polar) + glm::vec3(0.0f, std::cos(polar), 0.0f);
            builder.AddVertex(out * radius, out);
        }
    }
    // k wraps to the row's start: with 4 segments, at(1, 4) is 4, the same vertex as at(1, 0).
    const auto at = [segments](int ring, int k) {
        return static_cast<std::uint32_t>(ring * segments + k % segments);
    };
    // Leaves 2 * segments * (rings - 1) triangles: 2 rings of 3 segments give 6, from 9 vertices.
    for (int ring = 0; ring < rings; ++ring) {
        for (int k = 0; k < segments; ++k) {
            // The triangle with two corners on a pole would be a line; it is left out.
            if (ring > 0) {
                builder.AddTriangle(at(ring, k), at(ring, k + 1), at(ring + 1, k + 1));
            }
            if (ring + 1 < rings) {
                builder.AddTriangle(at(ring, k), at(ring + 1, k + 1), at(ring + 1, k));
            }
        }
    }
    return builder.Build();
}

}  // namespace Platform

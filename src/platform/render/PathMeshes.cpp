/*
 * Sweeps a cross-section along a line of points to make a tube or a flat strip. Both methods check
 * their sizes, drop repeated points, and work out one unit direction per remaining point. They
 * then walk the line once, carrying a sideways vector from point to point, add the vertices of
 * each section, and join neighbouring sections with quads. The direction step relies on the
 * dropping step, since two equal neighbours would leave a zero chord to normalise.
 */
#include "platform/render/PathMeshes.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/MeshBuilder.h"

namespace Platform {

namespace {

constexpr float kSamePlace = 1e-6f;
constexpr float kParallel = 1e-6f;

// Each point is compared with the last one kept, not with the one just before it in the input, so
// a run of tiny steps still yields a point once it has moved far enough. A line may come back to
// an earlier place: A, A, B, A becomes A, B, A.
std::vector<glm::vec3> DistinctPoints(std::span<const glm::vec3> points, const char* shape) {
    std::vector<glm::vec3> distinct;
    for (const glm::vec3& point : points) {
        if (distinct.empty() || glm::length(point - distinct.back()) > kSamePlace) {
            distinct.push_back(point);
        }
    }
    if (distinct.size() < 2) {
        throw std::invalid_argument(std::string(shape) + ": needs at least two distinct points, got " +
                                    std::to_string(distinct.size()));
    }
    return distinct;
}

// Each point's direction: the chord from the point before to the point after, one-sided at the
// ends. Distinct neighbours keep it from vanishing except where the line doubles back on itself.
std::vector<glm::vec3> Directions(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> directions;
    directions.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& before = points[i == 0 ? 0 : i - 1];
        const glm::vec3& after = points[i + 1 == points.size() ? i : i + 1];
        // For (0,0,0), (1,0,0), (1,1,0) the directions come out as (1,0,0), (0.71,0.71,0) and
        // (0,1,0). The longer of two unequal segments pulls the middle direction its way.
        glm::vec3 chord = after - before;
        if (glm::length(chord) <= kSamePlace) {
            chord = points[i] - before;  // a turn straight back: the way it came in
        }
        directions.push_back(glm::normalize(chord));
    }
    return directions;
}

// Expects a unit direction. The helper axis switches to y once x reaches 0.9, so the two are never
// close to parallel and the cross product keeps a usable length.
glm::vec3 AnyPerpendicular(const glm::vec3& direction) {
    const glm::vec3 helper = std::abs(direction.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(direction, helper));
}

// `previous` with its part along `direction` taken out: the section turned as little as possible.
glm::vec3 Transported(const glm::vec3& previous, const glm::vec3& direction) {
    const glm::vec3 square = previous - glm::dot(previous, direction) * direction;
    return glm::length(square) > kParallel ? glm::normalize(square) : AnyPerpendicular(direction);
}

}  // namespace

std::shared_ptr<const Mesh> PathMeshes::Tube(std::span<const glm::vec3> points, float radius, int segments) {
    MeshBuilder::RequirePositive(radius, "tube", "radius");
    MeshBuilder::RequireAtLeast(segments, 3, "tube", "segments");
    const std::vector<glm::vec3> line = DistinctPoints(points, "tube");
    const std::vector<glm::vec3> directions = Directions(line);
    MeshBuilder builder;
    glm::vec3 normal = AnyPerpendicular(directions.front());
    for (std::size_t i = 0; i < line.size(); ++i) {
        normal = Transported(normal, directions[i]);
        // With the line as the axis, (normal, binormal) turns the way the cylinder's sides do.
        const glm::vec3 binormal = glm::cross(normal, directions[i]);
        for (int k = 0; k < segments; ++k) {
            const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
            const glm::vec3 out = std::cos(angle) * normal + std::sin(angle) * binormal;
            builder.AddVertex(line[i] + out * radius, out);
        }
    }
    // Maps a section and a step round it to a vertex index. The modulo closes the ring without a
    // second seam vertex: with 8 segments, step 8 of section 2 is 2 * 8 + 0 = 16, its first
    // vertex.
    const auto at = [segments](std::size_t section, int k) {
        return static_cast<std::uint32_t>(section * static_cast<std::size_t>(segments) +
                                          static_cast<std::size_t>(k % segments));
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        for (int k = 0; k < segments; ++k) {
            builder.AddQuad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1));
        }
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> PathMeshes::Ribbon(std::span<const glm::vec3> points, float width, const glm::vec3& up) {
    MeshBuilder::RequirePositive(width, "ribbon", "width");
    MeshBuilder::RequirePositive(glm::length(up), "ribbon", "the length of up");
    const std::vector<glm::vec3> line = DistinctPoints(points, "ribbon");
    const std::vector<glm::vec3> directions = Directions(line);
    MeshBuilder builder;
    // Only matters when the line starts out along `up`; otherwise the first pass of the loop
    // replaces it.
    glm::vec3 side = AnyPerpendicular(directions.front());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Facing along the line with up overhead, cross(up, direction) points to the right.
        const glm::vec3 across = glm::cross(up, directions[i]);
        side = glm::length(across) > kParallel ? glm::normalize(across) : Transported(side, directions[i]);
        const glm::vec3 normal = glm::normalize(glm::cross(directions[i], side));
        builder.AddVertex(line[i] - side * (width * 0.5f), normal);
        builder.AddVertex(line[i] + side * (width * 0.5f), normal);
    }
    for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
        // Each point added its left vertex, then its right, so point 3 owns 6 and 7 and its quad
        // is 6, 8, 9, 7.
        const std::uint32_t left = 2 * i;
        builder.AddQuad(left, left + 2, left + 3, left + 1);
    }
    return builder.Build();
}

}  // namespace Platform

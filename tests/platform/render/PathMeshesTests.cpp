/*
 * Sweeps ribbons and tubes along lines of points and checks the meshes against the points they
 * came from. A fine spiral stands for an ordinary track, while short hand-made lines cover
 * corners, a vertical climb and repeated points. The checks rely on the vertex layout: a ribbon
 * has a left and right pair for each distinct point, a tube a ring of `segments` vertices, both in
 * the order of the line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "MeshTestChecks.h"
#include "platform/render/PathMeshes.h"
#include "support/ExpectRefused.h"

namespace {

using Platform::Mesh;
using Platform::PathMeshes;

// A descending spiral like the coin track's: `turns` round the y axis, sampled finely.
std::vector<glm::vec3> Spiral(int samples, float turns) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < samples; ++i) {
        // t runs from 0 at the first sample to 1 at the last, so at least two samples are needed;
        // one would divide 0 by 0. Over that range the radius shrinks from 6 to 2 and the height
        // falls from 1 to 0.
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
        const float angle = t * turns * glm::two_pi<float>();
        const float radius = 6.0f - 4.0f * t;
        points.push_back({radius * std::cos(angle), 1.0f - t, radius * std::sin(angle)});
    }
    return points;
}

TEST(PathMeshesTests, ARibbonLiesAcrossEachPointAtItsWidthFacingUp) {
    const std::vector<glm::vec3> points = Spiral(64, 2.0f);
    const float width = 0.8f;
    const std::shared_ptr<const Mesh> ribbon = PathMeshes::Ribbon(points, width);
    ASSERT_EQ(ribbon->GetVertexCount(), 2 * points.size());
    // Two triangles fill the gap between neighbouring pairs: 64 points have 63 gaps and make 126
    // triangles.
    EXPECT_EQ(ribbon->GetTriangleCount(), 2 * (points.size() - 1));
    MeshTestChecks::ExpectWellFormed(*ribbon, "ribbon");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& left = ribbon->GetPositions()[2 * i];
        const glm::vec3& right = ribbon->GetPositions()[2 * i + 1];
        EXPECT_NEAR(glm::distance((left + right) * 0.5f, points[i]), 0.0f, 1e-5f) << "centred on point " << i;
        EXPECT_NEAR(glm::distance(left, right), width, 1e-5f) << i;
        EXPECT_NEAR(right.y, left.y, 1e-5f) << "level across, as the track is " << i;
        // 0.99 allows a tilt of about 8 degrees. The spiral is steepest at its inner end, where it
        // still slopes by less than 3.
        EXPECT_GT(ribbon->GetNormals()[2 * i].y, 0.99f) << "a gently descending track faces up " << i;
    }
}

TEST(PathMeshesTests, ARibbonRunsSquareToItsLine) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {3, 0, 2}};
    const std::shared_ptr<const Mesh> ribbon = PathMeshes::Ribbon(points, 1.0f);
    // Along +z with up overhead, the second vertex is on the right (+x).
    EXPECT_EQ(ribbon->GetPositions()[0], glm::vec3(-0.5f, 0.0f, 0.0f));
    // Right is cross(up, direction): +y cross +z gives +x here, and +y cross +x gives -z at the
    // last point, whose right vertex therefore has the smaller z.
    EXPECT_EQ(ribbon->GetPositions()[1], glm::vec3(0.5f, 0.0f, 0.0f));
    // At the end the line runs along +x, so across is z.
    EXPECT_NEAR(glm::distance(ribbon->GetPositions()[6], glm::vec3(3.0f, 0.0f, 2.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(ribbon->GetPositions()[7], glm::vec3(3.0f, 0.0f, 1.5f)), 0.0f, 1e-5f);
}

// Straight up, cross(up, direction) vanishes; the strip must not collapse or turn to NaN.
TEST(PathMeshesTests, ARibbonClimbingStraightUpKeepsItsWidth) {
    // The line starts level and ends in a climb along +y, so both the ordinary case and the
    // parallel one occur in a single strip.
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 1}, {0, 2, 1}, {0, 4, 1}};
    const std::shared_ptr<const Mesh> ribbon = PathMeshes::Ribbon(points, 0.5f);
    MeshTestChecks::ExpectWellFormed(*ribbon, "climbing ribbon");
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(glm::distance(ribbon->GetPositions()[2 * i], ribbon->GetPositions()[2 * i + 1]), 0.5f, 1e-5f) << i;
    }
}

TEST(PathMeshesTests, ATubeRingsEachPointAtItsRadiusWithoutTwisting) {
    const std::vector<glm::vec3> points = Spiral(96, 2.5f);
    const int segments = 8;
    const float radius = 0.1f;
    const std::shared_ptr<const Mesh> tube = PathMeshes::Tube(points, radius, segments);
    ASSERT_EQ(tube->GetVertexCount(), points.size() * segments);
    // Only the wall is counted, two triangles for each segment between neighbouring rings: 2 * 95
    // * 8 = 1520. The ends are open, with no cap triangles.
    EXPECT_EQ(tube->GetTriangleCount(), 2 * (points.size() - 1) * segments);
    MeshTestChecks::ExpectWellFormed(*tube, "tube");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point is taken from the point before it to the point after it. At
        // either end the missing neighbour is replaced by the point itself, which leaves the
        // direction of the single end segment.
        const glm::vec3 along = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        for (int k = 0; k < segments; ++k) {
            const std::size_t vertex = i * segments + static_cast<std::size_t>(k);
            const glm::vec3 out = tube->GetPositions()[vertex] - points[i];
            EXPECT_NEAR(glm::length(out), radius, 1e-5f) << i << "," << k;
            EXPECT_NEAR(glm::dot(out, along), 0.0f, 1e-5f) << "square to the line " << i << "," << k;
        }
        // A section turns no more from the one before than the line does: no corkscrew seams.
        if (i > 0) {
            const glm::vec3 first = tube->GetNormals()[i * segments];
            const glm::vec3 before = tube->GetNormals()[(i - 1) * segments];
            // The spiral turns 2.5 * 360 / 95, about 9.5 degrees, from one point to the next, so
            // 15 leaves some room. Comparing vertex 0 of both rings also catches a ring that is
            // correct in itself but starts at another angle.
            EXPECT_GT(glm::dot(first, before), std::cos(glm::radians(15.0f))) << i;
        }
    }
}

TEST(PathMeshesTests, RepeatedPointsCountOnce) {
    // Five entries name three places, which gives 3 * 2 ribbon vertices and 3 * 4 tube vertices. A
    // repeat kept in the line would have a segment of no length and so no direction.
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}};
    EXPECT_EQ(PathMeshes::Ribbon(points, 1.0f)->GetVertexCount(), 6u);
    EXPECT_EQ(PathMeshes::Tube(points, 1.0f, 4)->GetVertexCount(), 12u);
}

TEST(PathMeshesTests, RefusesALineOfFewerThanTwoPlacesOrNoSize) {
    const std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}};
    // Two equal points count as one, so the refusal reports 1 and not the 2 entries in the list.
    const std::vector<glm::vec3> onePlace{{1, 2, 3}, {1, 2, 3}};
    struct Case {
        std::function<void()> make;
        const char* fragment;
    };
    const std::vector<Case> cases{
        {[&] { PathMeshes::Ribbon(onePlace, 1.0f); }, "ribbon: needs at least two distinct points, got 1"},
        {[&] { PathMeshes::Tube({}, 1.0f, 8); }, "tube: needs at least two distinct points, got 0"},
        {[&] { PathMeshes::Ribbon(line, 0.0f); }, "ribbon: width must be a positive number"},
        {[&] { PathMeshes::Ribbon(line, 1.0f, glm::vec3(0.0f)); }, "ribbon: the length of up must be a positive number"},
        {[&] { PathMeshes::Tube(line, -0.1f, 8); }, "tube: radius must be a positive number"},
        {[&] { PathMeshes::Tube(line, 0.1f, 2); }, "tube: segments must be at least 3"},
    };
    for (const Case& c : cases) {
        TestSupport::ExpectRefused(c.make, c.fragment);
    }
}

}  // namespace

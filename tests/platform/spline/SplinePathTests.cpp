/*
 * Checks the geometry of spline paths: length, position, tangent and rotation at a distance, and
 * projection from a point back to a distance. Each test builds its path with MakePath from child
 * objects and queries it by distance in world units. Expected values come from simple shapes
 * worked out by hand or from properties that hold for any good curve, such as evenly spaced
 * samples or a round trip through Project. The last tests cover paths without length and control
 * points that change after the path has been queried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "SplineTestPaths.h"
#include "platform/object/GameObject.h"
#include "platform/spline/SplinePath.h"
#include "support/EngineFixture.h"

using Platform::GameObject;
using Platform::SplinePath;
using SplineTestPaths::MakePath;

namespace {

class SplinePathTest : public TestSupport::EngineTest {};

// Compares by the length of the difference, so the tolerance bounds the whole error and not each
// axis. A NaN in any component fails, because a comparison with NaN is false.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// Finds the closest point by projecting onto the line through a and b and clamping to the segment.
// For (12, 0, 0) against (0, 0, 0) to (10, 0, 0), t is 1.2, clamped to 1, and the distance is 2.
// The ends must differ, or t becomes 0 / 0.
float DistanceToSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(a + t * ab - point);
}

// Whether two segments of the ground plane (x, z) cross at a point inside both.
bool Cross(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // The sign of this 2D cross product tells on which side of the line o to p the point q lies;
    // it is 0 on the line.
    const auto side = [](const glm::vec3& o, const glm::vec3& p, const glm::vec3& q) {
        return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
    };
    // Each segment must have its ends on opposite sides of the other. Both tests are strict, so
    // segments that merely touch at an end or lie on one line do not count as crossing.
    return side(a, b, c) * side(a, b, d) < 0.0f && side(c, d, a) * side(c, d, b) < 0.0f;
}

}  // namespace

TEST_F(SplinePathTest, AStraightTwoPointPathHasItsLengthAndMidpointExactly) {
    // The points differ by (6, 0, -8), so the length is 10 and the unit direction (0.6, 0, -0.8).
    // Distance 2.5 is a quarter of the way, at (2.5, 2, 1).
    const SplinePath& path = MakePath({{1, 2, 3}, {7, 2, -5}});

    EXPECT_FLOAT_EQ(path.GetLength(), 10.0f);
    ExpectNear(path.EvaluatePosition(5.0f), {4, 2, -1}, 1e-5f);
    ExpectNear(path.EvaluatePosition(2.5f), {2.5f, 2, 1}, 1e-5f);
    ExpectNear(path.EvaluateTangent(5.0f), {0.6f, 0, -0.8f}, 1e-5f);
    // An open path holds its ends; a distance that is not a number is its start.
    ExpectNear(path.EvaluatePosition(-3.0f), {1, 2, 3}, 1e-5f);
    ExpectNear(path.EvaluatePosition(12.0f), {7, 2, -5}, 1e-5f);
    ExpectNear(path.EvaluatePosition(std::numeric_limits<float>::quiet_NaN()), {1, 2, 3}, 1e-5f);
    // Infinity is treated like NaN and gives the start, not the far end that clamping a large
    // distance would give.
    ExpectNear(path.EvaluatePosition(std::numeric_limits<float>::infinity()), {1, 2, 3}, 1e-5f);
}

TEST_F(SplinePathTest, ASquareLoopRoundsItsCornersCloseToThePolygon) {
    const std::vector<glm::vec3> corners = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const SplinePath& path = MakePath(corners, true);
    const float length = path.GetLength();

    // Through four equally spaced corners the curve bows out a little beyond each side.
    EXPECT_GT(length, 40.0f);
    EXPECT_LT(length, 40.0f * 1.1f);
    for (float d = 0.0f; d < length; d += 0.1f) {
        const glm::vec3 p = path.EvaluatePosition(d);
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The modulo joins the last corner to the first, so the closing side is measured too.
            nearest = std::min(nearest, DistanceToSegment(p, corners[i], corners[(i + 1) % corners.size()]));
        }
        ASSERT_LT(nearest, 1.3f) << "at distance " << d;
        ASSERT_NEAR(p.y, 0.0f, 1e-5f);
    }
    for (const glm::vec3& corner : corners) {
        // Going through Project avoids having to know each corner's distance. The first corner
        // lies at both 0 and the full length, and either answer evaluates to the same place.
        ExpectNear(path.EvaluatePosition(path.Project(corner)), corner);
    }
    // A closed path wraps round in both directions.
    ExpectNear(path.EvaluatePosition(length), corners[0]);
    ExpectNear(path.EvaluatePosition(length + 3.0f), path.EvaluatePosition(3.0f));
    ExpectNear(path.EvaluatePosition(-3.0f), path.EvaluatePosition(length - 3.0f));
}

TEST_F(SplinePathTest, ProjectingAnEvaluatedPointGivesBackItsDistance) {
    const SplinePath& path = MakePath(SplineTestPaths::SpiralPoints(200));
    const float length = path.GetLength();
    ASSERT_GT(length, 100.0f);

    const float fractions[] = {0.0f, 0.001f, 0.1f, 0.25f, 0.3333f, 0.5f, 0.77f, 0.999f, 1.0f};
    for (float fraction : fractions) {
        const float d = fraction * length;
        SCOPED_TRACE(d);
        // A round trip has one answer only because the spiral's turns stay apart: 18 points make
        // about one turn, which widens the radius by some 1.4 units. The 0.05 offset below is
        // therefore far too small to reach a neighbouring turn. The spiral rises slightly, so
        // lifting the point shifts its projection by about 0.001, well within the tolerance.
        EXPECT_NEAR(path.Project(path.EvaluatePosition(d)), d, 1e-2f);
        // A point just beside the track finds the same place.
        EXPECT_NEAR(path.Project(path.EvaluatePosition(d) + glm::vec3(0, 0.05f, 0)), d, 1e-2f);
    }
}

TEST_F(SplinePathTest, LookupsHoldWhereShortAndLongSegmentsMeet) {
    // Tiny segments crowd many samples into one stretch of the distance index.
    const SplinePath& path = MakePath({{0, 0, 0}, {0.3f, 0, 0.1f}, {0.5f, 0, 0}, {40, 0, 5}, {40.2f, 0, 5.3f}, {80, 0, 0}});
    const float length = path.GetLength();
    glm::vec3 previous = path.EvaluatePosition(0.0f);
    for (float d = 0.01f; d <= length; d += 0.01f) {
        const glm::vec3 p = path.EvaluatePosition(d);
        // Two places 0.01 apart along the curve must also be about 0.01 apart in space. A lookup
        // that picks the wrong stretch of the index, or blends badly where a 0.2-unit segment
        // meets a 40-unit one, shows up as a jump or a stall.
        ASSERT_NEAR(glm::length(p - previous), 0.01f, 1e-3f) << "at distance " << d;
        ASSERT_NEAR(path.Project(p), d, 1e-3f);
        previous = p;
    }
}

TEST_F(SplinePathTest, ThePathPassesThroughEveryControlPoint) {
    const std::vector<glm::vec3> points = SplineTestPaths::SpiralPoints(40);
    const SplinePath& path = MakePath(points);
    for (const glm::vec3& point : points) {
        ExpectNear(path.EvaluatePosition(path.Project(point)), point);
    }
    ExpectNear(path.EvaluatePosition(0.0f), points.front());
    ExpectNear(path.EvaluatePosition(path.GetLength()), points.back());
}

TEST_F(SplinePathTest, UnevenlySpacedPointsMakeNoLoop) {
    // Spacing that makes a plain (uniform) Catmull-Rom curve cross itself near the short chord.
    const SplinePath& path = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 0, 0.2f}, {3, 0, 3}});
    std::vector<glm::vec3> samples;
    for (float d = 0.0f; d <= path.GetLength(); d += path.GetLength() / 400.0f) {
        samples.push_back(path.EvaluatePosition(d));
    }
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        // Starts two further on because neighbouring pieces share a sample and cannot cross in
        // their interiors.
        for (std::size_t j = i + 2; j + 1 < samples.size(); ++j) {
            ASSERT_FALSE(Cross(samples[i], samples[i + 1], samples[j], samples[j + 1])) << i << " crosses " << j;
        }
    }
}

TEST_F(SplinePathTest, TheTangentIsTheUnitDirectionOfTravel) {
    const SplinePath& path = MakePath(SplineTestPaths::SpiralPoints(60));
    const float length = path.GetLength();
    const float step = 0.01f;
    // The range stops one step short of each end. An open path holds its ends, so sampling beyond
    // them would make the difference below one-sided.
    for (float d = step; d < length - step; d += length / 97.0f) {
        const glm::vec3 tangent = path.EvaluateTangent(d);
        // The direction of travel is measured from positions on both sides of d, independently of
        // EvaluateTangent.
        const glm::vec3 travel = glm::normalize(path.EvaluatePosition(d + step) - path.EvaluatePosition(d - step));
        ASSERT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
        ASSERT_GT(glm::dot(tangent, travel), 0.999f) << "at distance " << d;
    }
}

TEST_F(SplinePathTest, TheRotationFacesAlongThePathWithWorldUp) {
    struct Case {
        const char* name;
        glm::vec3 to;
    };
    const Case cases[] = {
        {"level, along x", {10, 0, 0}},
        {"level, along -z", {0, 0, -10}},
        {"a ramp", {10, 5, 0}},
        {"straight up", {0, 10, 0}},
        {"straight down", {0, -10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplinePath& path = MakePath({{0, 0, 0}, c.to});
        const float middle = path.GetLength() / 2.0f;
        const glm::quat rotation = path.EvaluateRotation(middle);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        ExpectNear(rotation * glm::vec3(0, 0, 1), glm::normalize(c.to));
        // Up must be at right angles to the direction of travel, whatever the slope.
        EXPECT_NEAR(glm::dot(up, glm::normalize(c.to)), 0.0f, 1e-5f);
        // On a vertical path, up at right angles to the path is horizontal and its y is 0, so
        // being upright can only be asked of the other cases.
        if (c.to.x != 0.0f || c.to.z != 0.0f) {
            EXPECT_GT(up.y, 0.0f) << "the object stays upright";
        }
        const SplinePath::Pose pose = path.EvaluatePose(middle);
        ExpectNear(pose.position, path.EvaluatePosition(middle));
        // The absolute value is needed because q and -q are the same rotation, and their dot
        // product is -1.
        EXPECT_GT(std::abs(glm::dot(pose.rotation, rotation)), 0.99999f);
    }
}

// Rotations are blended between the samples' facings: round a spiral they must still face along
// the way and stay upright, and a hairpin between two samples must still give a rotation.
TEST_F(SplinePathTest, RoundBendsTheRotationFacesAlongTheTangent) {
    const SplinePath& spiral = MakePath(SplineTestPaths::SpiralPoints(60));
    for (float d = 0.0f; d < spiral.GetLength(); d += spiral.GetLength() / 331.0f) {
        const glm::quat rotation = spiral.EvaluateRotation(d);
        // A dot product of 0.9999 allows the blended facing to stray by about 0.8 degrees from the
        // true tangent.
        ASSERT_GT(glm::dot(rotation * glm::vec3(0, 0, 1), spiral.EvaluateTangent(d)), 0.9999f) << "at distance " << d;
        ASSERT_GT((rotation * glm::vec3(0, 1, 0)).y, 0.99f) << "at distance " << d;
    }
    SplinePath& hairpin = MakePath({{0, 0, 0}, {10, 0, 0}, {0, 0, 0.01f}});
    // Set before the first query. With so few samples, one blend has to span a large part of the
    // turn. The length check also catches a NaN rotation, since NaN fails the comparison.
    hairpin.m_SamplesPerSegment = 1;
    for (float d = 0.0f; d <= hairpin.GetLength(); d += hairpin.GetLength() / 50.0f) {
        const glm::quat rotation = hairpin.EvaluateRotation(d);
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-5f) << "at distance " << d;
    }
}

TEST_F(SplinePathTest, PercentAndDistanceConvertThroughTheLength) {
    // The length is 8, so 0.25 is distance 2 and distance 6 is 0.75.
    const SplinePath& path = MakePath({{0, 0, 0}, {0, 0, 8}});
    EXPECT_FLOAT_EQ(path.PercentToDistance(0.25f), 2.0f);
    EXPECT_FLOAT_EQ(path.DistanceToPercent(6.0f), 0.75f);
    EXPECT_FLOAT_EQ(path.DistanceToPercent(path.PercentToDistance(0.4f)), 0.4f);
}

TEST_F(SplinePathTest, DegeneratePathsAnswerWithoutLength) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        glm::vec3 position;
    };
    const Case cases[] = {
        {"no control points", {}, {0, 0, 0}},
        {"one control point", {{2, 3, 4}}, {2, 3, 4}},
        {"two points at one place", {{2, 3, 4}, {2, 3, 4}}, {2, 3, 4}},
    };
    for (bool closed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (closed ? ", closed" : ", open"));
            const SplinePath& path = MakePath(c.points, closed);
            EXPECT_EQ(path.GetLength(), 0.0f);
            // Distances on either side of 0 are tried because clamping on an open path and
            // wrapping on a closed one both have to cope with a length of 0.
            for (float d : {0.0f, 1.0f, -1.0f}) {
                ExpectNear(path.EvaluatePosition(d), c.position);
                // Without a direction to follow, the tangent falls back to +z instead of
                // normalising a zero vector.
                ExpectNear(path.EvaluateTangent(d), {0, 0, 1});
                const glm::quat rotation = path.EvaluateRotation(d);
                EXPECT_TRUE(std::isfinite(rotation.w) && std::isfinite(rotation.x));
            }
            EXPECT_EQ(path.Project({5, 5, 5}), 0.0f);
            // Dividing by the length would give infinity here; the answer must be 0.
            EXPECT_EQ(path.DistanceToPercent(1.0f), 0.0f);
        }
    }
}

TEST_F(SplinePathTest, ALoopAuthoredWithItsFirstPointRepeatedClosesOnce) {
    // The fifth point repeats the first, and closing joins last to first as well. The repeat must
    // count as the same corner, or it would add a segment of no length and change the curve around
    // it.
    const SplinePath& repeated = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, true);
    const SplinePath& plain = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_FLOAT_EQ(repeated.GetLength(), plain.GetLength());
}

TEST_F(SplinePathTest, TheTableFollowsItsControlPoints) {
    SplinePath& path = MakePath({{0, 0, 0}, {10, 0, 0}});
    ASSERT_FLOAT_EQ(path.GetLength(), 10.0f);

    // A moved point is picked up by a rebuild.
    Platform::Transform& end = path.GetTransform().GetChild(1);
    end.SetPosition({20, 0, 0});
    path.Rebuild();
    EXPECT_FLOAT_EQ(path.GetLength(), 20.0f);

    // A point added or removed, and a change of closing, are picked up by themselves.
    GameObject::Create("Point2", &path.GetTransform()).GetTransform().SetPosition({20, 0, 10});
    const float openLength = path.GetLength();
    EXPECT_GT(openLength, 30.0f);
    ExpectNear(path.EvaluatePosition(openLength), {20, 0, 10});
    path.m_Closed = true;
    // Closing adds a way back from (20, 0, 10) to the origin, whose chord is about 22.4, hence
    // more than 20 extra.
    EXPECT_GT(path.GetLength(), openLength + 20.0f);
    path.m_Closed = false;
    end.GetGameObject().SetActive(false);
    end.SetParent(nullptr);
    // With the middle point detached, only (0, 0, 0) and (20, 0, 10) remain, and two points make a
    // straight line of sqrt(500), about 22.4.
    EXPECT_NEAR(path.GetLength(), std::sqrt(20.0f * 20.0f + 10.0f * 10.0f), 1e-3f);
}

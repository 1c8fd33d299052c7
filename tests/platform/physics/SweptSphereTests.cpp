#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/SweptSphere.h"

namespace {

using Platform::ColliderShape;

constexpr float kRadius = 0.3f;
constexpr float kClearance = 0.01f;

// A gate-like box: wide, tall and thin along z, turned about y.
ColliderShape Gate(float degreesAboutY) {
    const glm::quat turn = glm::angleAxis(glm::radians(degreesAboutY), glm::vec3(0.0f, 1.0f, 0.0f));
    return {ColliderShape::Kind::Box, glm::vec3(1.0f, 0.5f, -2.0f), turn, glm::vec3(0.5f, 0.55f, 0.06f)};
}

// How far a point is from the box's surface (0 inside), worked out in the box's frame.
float DistanceToBox(const glm::vec3& point, const ColliderShape& box) {
    const glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
    return glm::length(local - glm::clamp(local, -box.halfExtents, box.halfExtents));
}

struct SweepCase {
    std::string name;
    float degrees;
    glm::vec3 from;  // in the box's frame, before it is placed and turned
    glm::vec3 to;
    bool clears;
};

glm::vec3 Placed(const ColliderShape& box, const glm::vec3& local) {
    return box.center + box.rotation * local;
}

class SweptSphereTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweptSphereTest, AnswersWhetherTheWayKeepsClearOfTheBox) {
    const SweepCase& sweep = GetParam();
    const ColliderShape box = Gate(sweep.degrees);
    EXPECT_EQ(Platform::SweptSphereClearsBox(Placed(box, sweep.from), Placed(box, sweep.to), kRadius, box, kClearance),
              sweep.clears);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SweptSphereTest,
    ::testing::Values(
        // Beside the gate (x beyond 0.5 + radius): clear, even though it runs from before to after.
        SweepCase{"BesideTheGate", 0.0f, {0.9f, 0.0f, -1.0f}, {0.9f, 0.0f, 1.0f}, true},
        SweepCase{"BesideATurnedGate", 37.0f, {-0.9f, 0.2f, -1.0f}, {-0.9f, 0.2f, 1.0f}, true},
        SweepCase{"ThroughTheGate", 0.0f, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, false},
        SweepCase{"ThroughATurnedGate", 37.0f, {0.3f, 0.0f, -1.0f}, {0.3f, 0.0f, 1.0f}, false},
        SweepCase{"EndingInsideTheGate", 0.0f, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, false},
        // Short of the face (z = -0.06) by more, and by less, than the clearance.
        SweepCase{"StoppingWellShort", 0.0f, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -0.06f - kRadius - 0.02f}, true},
        SweepCase{"StoppingAHairShort", 0.0f, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -0.06f - kRadius - 0.005f}, false},
        SweepCase{"OverTheGate", 90.0f, {0.0f, 0.9f, -1.0f}, {0.0f, 0.9f, 1.0f}, true},
        // Aslant past the corner at x = 0.5, z = 0.06, 0.35 from it: no axis of the box shows it.
        SweepCase{"AslantPastACorner", 0.0f, {1.65f, 0.0f, -0.6f}, {0.45f, 0.0f, 0.6f}, true},
        SweepCase{"AslantIntoACorner", 0.0f, {1.45f, 0.0f, -0.6f}, {0.25f, 0.0f, 0.6f}, false},
        // Moving away from the gate: the way's near end decides.
        SweepCase{"LeavingTheGate", 0.0f, {0.0f, 0.0f, 0.4f}, {0.0f, 0.0f, 1.5f}, true},
        SweepCase{"LeavingFromInside", 0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.5f}, false}),
    [](const auto& info) { return info.param.name; });

// Against the distance itself, over ways in every direction around a turned gate: a "clears"
// that the way does not keep is a missed pass through a gate.
TEST(SweptSphereAgreementTest, EveryWayItCallsClearKeepsItsDistance) {
    const ColliderShape box = Gate(23.0f);
    int cleared = 0;
    int unsure = 0;
    constexpr int kSamples = 64;
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 6; ++b) {
            const glm::vec3 from = box.center + glm::vec3(-1.5f + 0.6f * a, -1.2f + 0.5f * b, -1.3f);
            const glm::vec3 to = box.center + glm::vec3(1.4f - 0.55f * b, 1.1f - 0.45f * a, 0.4f * (a - b));
            if (!Platform::SweptSphereClearsBox(from, to, kRadius, box, kClearance)) {
                ++unsure;
                continue;
            }
            ++cleared;
            float nearest = DistanceToBox(from, box);
            for (int s = 1; s <= kSamples; ++s) {
                nearest = std::min(nearest, DistanceToBox(glm::mix(from, to, static_cast<float>(s) / kSamples), box));
            }
            EXPECT_GT(nearest, kRadius + kClearance * 0.99f) << "way " << a << "," << b;
        }
    }
    // The grid holds both kinds, so the check above has something to check.
    EXPECT_GT(cleared, 5);
    EXPECT_GT(unsure, 5);
}

}  // namespace

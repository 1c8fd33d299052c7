/*
 * Checks the four interpolation helpers for transforms, each of which moves from the current value
 * towards a target by a fraction. The fixture's child sits under a parent, so that local and world
 * space can differ. Results are read back through the transform's getters.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "core/Utilities.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::Utilities;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class LerpTest : public TestSupport::EngineTest {
protected:
    // The order of these members matters: the child needs the parent, and the transform needs the
    // child.
    Platform::GameObject& parent = Platform::GameObject::Create("Parent");
    Platform::GameObject& child = Platform::GameObject::Create("Child", &parent.GetTransform());
    Platform::Transform& transform = child.GetTransform();
};

TEST_F(LerpTest, LocalPositionMovesByTheClampedFraction) {
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Utilities::LerpLocalPosition(transform, {10.0f, -4.0f, 2.0f}, 0.5f);
    ExpectNear(transform.GetLocalPosition(), {5.0f, -2.0f, 1.0f});
    // A fraction of 3 counts as 1 and lands on the target without overshooting; the -1 below
    // counts as 0 and leaves the position alone.
    Utilities::LerpLocalPosition(transform, {10.0f, -4.0f, 2.0f}, 3.0f);
    ExpectNear(transform.GetLocalPosition(), {10.0f, -4.0f, 2.0f});
    Utilities::LerpLocalPosition(transform, {0.0f, 0.0f, 0.0f}, -1.0f);
    ExpectNear(transform.GetLocalPosition(), {10.0f, -4.0f, 2.0f});
}

TEST_F(LerpTest, PositionMovesInWorldSpace) {
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Utilities::LerpPosition(transform, {20.0f, 0.0f, 0.0f}, 0.5f);
    ExpectNear(transform.GetPosition(), {15.0f, 0.0f, 0.0f});
    // World x goes from 10 halfway to 20, which is 15; seen from the parent that is (15 - 10) / 2
    // = 2.5.
    ExpectNear(transform.GetLocalPosition(), {2.5f, 0.0f, 0.0f});
}

// Each angle is interpolated as a plain number: halfway from 350 to 10 is 180, although the short
// way round would pass through 0.
TEST_F(LerpTest, LocalRotationInterpolatesEulerAnglesWithoutWrapping) {
    transform.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    Utilities::LerpLocalRotation(transform, {0.0f, 10.0f, 0.0f}, 0.5f);
    ExpectNear(transform.GetLocalEulerAngles(), {0.0f, 180.0f, 0.0f});
}

// The child starts at 30 in world space through its parent. The short way to 350 is 40 degrees
// back, so half of it ends at 10; the fraction 1.5 is clamped to 1.
TEST_F(LerpTest, RotationTakesTheShortestWayInWorldSpace) {
    parent.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Utilities::LerpRotation(transform, {0.0f, 350.0f, 0.0f}, 0.5f);
    ExpectNear(transform.GetEulerAngles(), {0.0f, 10.0f, 0.0f});
    Utilities::LerpRotation(transform, {0.0f, 350.0f, 0.0f}, 1.5f);
    ExpectNear(transform.GetEulerAngles(), {0.0f, 350.0f, 0.0f});
}

}  // namespace

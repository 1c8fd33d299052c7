/*
 * Checks that world positions, rotations, scales and matrices follow from local values through the
 * chain of parents, and that values kept between reads never go stale. Most tests build a short
 * chain, read a world value so that there is something to keep, change a level above or the object
 * itself, and read again. The order of reads is part of each such test: a read refreshes the level
 * asked, and levels below it may stay out of date. The remaining tests cover angle ranges, child
 * lists and what reparenting does to pose and activity.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

using Platform::GameObject;
using Platform::Transform;

namespace {

class TransformTest : public TestSupport::EngineTest {
protected:
    std::vector<std::string> journal;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

}  // namespace

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    GameObject& platform = GameObject::Create("Platform");
    platform.GetTransform().SetLocalPosition({10, 0, 0});
    platform.GetTransform().SetLocalEulerAngles({0, 90, 0});
    platform.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& gate = GameObject::Create("Gate", &platform.GetTransform());
    gate.GetTransform().SetLocalPosition({0, 0, 1});

    // The local point is scaled, then turned, then moved: (0,0,1) doubles to (0,0,2), 90 degrees
    // about y swings it to (2,0,0), and adding (10,0,0) gives (12,0,0).
    ExpectNear(gate.GetTransform().GetPosition(), {12, 0, 0});
    ExpectNear(gate.GetTransform().GetEulerAngles(), {0, 90, 0});
    ExpectNear(gate.GetTransform().GetLossyScale(), {2, 2, 2});

    // The same chain backwards: (10,4,0) less the parent's (10,0,0) is (0,4,0), the turn about y
    // leaves that alone, and halving gives (0,2,0).
    gate.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(gate.GetTransform().GetLocalPosition(), {0, 2, 0});
}

// World poses are kept between questions; every kind of change above must still reach them,
// including a change to an ancestor while a level in between was already stale.
TEST_F(TransformTest, KeptWorldPosesFollowEveryChangeAbove) {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", &root.GetTransform());
    GameObject& leaf = GameObject::Create("Leaf", &middle.GetTransform());
    leaf.GetTransform().SetLocalPosition({0, 0, 1});
    ExpectNear(leaf.GetTransform().GetPosition(), {0, 0, 1});

    middle.GetTransform().SetLocalPosition({1, 0, 0});
    ExpectNear(middle.GetTransform().GetPosition(), {1, 0, 0});  // the leaf is left stale
    root.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // Without the root the leaf stands at (1,0,1); 90 degrees about y takes it to (1,0,-1). An
    // answer kept from before either change would be (0,0,1), and one that missed only the root
    // would be (1,0,1).
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 0, -1});
    ExpectNear(leaf.GetTransform().GetEulerAngles(), {0, 90, 0});

    root.GetTransform().SetLocalScale({3, 3, 3});
    ExpectNear(leaf.GetTransform().GetPosition(), {3, 0, -3});
    ExpectNear(leaf.GetTransform().InverseTransformPoint({3, 0, -3}), {0, 0, 0});
    // The quaternion takes w first, so this is no rotation, while the scale of 3 stays: the leaf
    // is now at (3,0,3). The inverse is asked before any position, so it has to notice the change
    // by itself.
    root.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(leaf.GetTransform().InverseTransformPoint({3, 0, 3}), {0, 0, 0});

    GameObject& other = GameObject::Create("Other");
    other.GetTransform().SetLocalPosition({0, 5, 0});
    // With false the local values are kept and the world pose changes: (0,5,0) + (1,0,0) + (0,0,1)
    // = (1,5,1). Under no parent the first term falls away.
    middle.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 5, 1});
    middle.GetTransform().SetParent(nullptr, false);
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 0, 1});
}

// The kept matrix is built without multiplying full matrices; it must be the very same numbers
// as translate x rotate x scale under the parent's matrix, or coins would stand a rounding
// apart from where the same move put them before.
TEST_F(TransformTest, WorldMatricesEqualTheProductOfTranslationRotationAndScale) {
    struct Pose {
        glm::vec3 position;
        glm::vec3 degrees;
        glm::vec3 scale;
    };
    // Mirrored, uneven and tiny scales, steep angles, and offsets from 0.001 to 1e4 within one
    // pose make a different order of rounding likely to show. Each pose is used as parent and as
    // child, 25 combinations in all.
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{12.5f, -3.25f, 0.1f}, {0, 37, 0}, {1, 1, 1}},
        {{-7.3f, 2.9f, 41.7f}, {-30, 110, 15}, {0.3f, 1.7f, 2.2f}},
        {{0.001f, 1e4f, -250.0f}, {179, -45, 89}, {-1, 2, 0.5f}},
        {{3, 1, -2}, {0, 0, 90}, {0.02f, 0.02f, 0.02f}},
    };
    // The reference matrix, built by full products. It shares EulerToQuaternion with the code
    // under test, so a change in the order of the angles would not show here.
    const auto local = [](const Pose& pose) {
        const glm::mat4 turn = glm::mat4_cast(Transform::EulerToQuaternion(pose.degrees));
        return glm::translate(glm::mat4(1.0f), pose.position) * turn * glm::scale(glm::mat4(1.0f), pose.scale);
    };
    for (const Pose& outer : poses) {
        for (const Pose& inner : poses) {
            GameObject& parent = GameObject::Create("Parent");
            parent.GetTransform().SetLocalPosition(outer.position);
            parent.GetTransform().SetLocalEulerAngles(outer.degrees);
            parent.GetTransform().SetLocalScale(outer.scale);
            GameObject& child = GameObject::Create("Child", &parent.GetTransform());
            child.GetTransform().SetLocalPosition(inner.position);
            child.GetTransform().SetLocalEulerAngles(inner.degrees);
            child.GetTransform().SetLocalScale(inner.scale);

            // Compared exactly, not through ExpectNear: one differing last bit is a failure.
            EXPECT_EQ(parent.GetTransform().GetLocalToWorldMatrix(), local(outer));
            EXPECT_EQ(child.GetTransform().GetLocalToWorldMatrix(), local(outer) * local(inner));
            // The lossy scale is the plain product per component, whatever rotation lies between:
            // (0.3, 1.7, 2.2) over (-1, 2, 0.5) gives (-0.3, 3.4, 1.1).
            EXPECT_EQ(child.GetTransform().GetLossyScale(), outer.scale * inner.scale);
            // A position asked for before any matrix, as a collider asks, is the matrix's own.
            child.GetTransform().SetLocalPosition(inner.position + glm::vec3(0.5f));
            // Must stay ahead of the matrix reads. The move has just made the matrix stale, so
            // this takes the path that works out a position alone; asking for the matrix first
            // would hide a difference between the two.
            const glm::vec3 alone = child.GetTransform().GetPosition();
            EXPECT_EQ(child.GetTransform().TransformPoint(glm::vec3(0.0f)), alone);
            EXPECT_EQ(alone, glm::vec3(child.GetTransform().GetLocalToWorldMatrix()[3]));
            // Having answered for the position must not pass the old matrix off as current.
            EXPECT_EQ(child.GetTransform().GetLocalToWorldMatrix(),
                      local(outer) * local({inner.position + glm::vec3(0.5f), inner.degrees, inner.scale}));
            // The kept scale follows a change above, as the matrix does.
            parent.GetTransform().SetLocalScale(outer.scale * 3.0f);
            EXPECT_EQ(child.GetTransform().GetLossyScale(), outer.scale * 3.0f * inner.scale);
        }
    }
}

// What is kept with a world stamp is reused while the stamp holds: every change that can move
// the object in the world must give a new one, and nothing else may.
TEST_F(TransformTest, TheWorldStampChangesWithEveryMoveAboveOrHere) {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", &root.GetTransform());
    GameObject& leaf = GameObject::Create("Leaf", &middle.GetTransform());
    GameObject& other = GameObject::Create("Other");
    Transform& watched = leaf.GetTransform();
    EXPECT_EQ(watched.GetWorldStamp(), 0u);  // not worked out yet
    // Run in this order on one tree. The new parent has to come last: after it the leaf hangs
    // below other, and the nudge to other in the loop would no longer be a move elsewhere.
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"its own position", [&] { watched.SetLocalPosition({1, 2, 3}); }},
        {"its own rotation", [&] { watched.SetLocalEulerAngles({0, 30, 0}); }},
        {"its own scale", [&] { watched.SetLocalScale({2, 2, 2}); }},
        {"the parent's position", [&] { middle.GetTransform().SetLocalPosition({0, 1, 0}); }},
        {"the root's rotation, the middle already stale", [&] {
             middle.GetTransform().SetLocalPosition({0, 2, 0});
             ExpectNear(middle.GetTransform().GetPosition(), {0, 2, 0});  // the leaf stays stale
             root.GetTransform().SetLocalEulerAngles({0, 0, 45});
         }},
        {"a new parent", [&] { middle.GetTransform().SetParent(&other.GetTransform(), true); }},
    };
    for (const auto& [name, move] : moves) {
        watched.GetLocalToWorldMatrix();
        const std::uint64_t before = watched.GetWorldStamp();
        // Zero is what an object without a worked-out pose reports, so it cannot serve as a stamp
        // to compare with.
        ASSERT_NE(before, 0u) << name;
        watched.GetRotation();
        other.GetTransform().SetLocalPosition(other.GetTransform().GetLocalPosition() + glm::vec3(0, 0, 1));
        EXPECT_EQ(watched.GetWorldStamp(), before) << name << ": reading, or a move elsewhere, keeps it";
        move();
        // The pose is worked out when asked for, so the matrix is read before the new stamp is
        // compared.
        watched.GetLocalToWorldMatrix();
        EXPECT_NE(watched.GetWorldStamp(), before) << name;
    }
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    // Whole turns are lost on the way back: -30 reads as 330 and 360 as 0. The rows share one
    // object, so each set must fully replace the last.
    const Case cases[] = {
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    GameObject& object = GameObject::Create("Angles");
    for (const Case& c : cases) {
        object.GetTransform().SetLocalEulerAngles(c.set);
        ExpectNear(object.GetTransform().GetLocalEulerAngles(), c.read);
    }
}

TEST_F(TransformTest, ChildrenByIndexAndReparentingKeepTheWorldPose) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    b.GetTransform().SetLocalPosition({5, 0, 0});
    GameObject& child = GameObject::Create("Child", &a.GetTransform());
    child.GetTransform().SetLocalPosition({1, 1, 1});

    EXPECT_EQ(a.GetTransform().GetChildCount(), 1);
    EXPECT_EQ(&a.GetTransform().GetChild(0), &child.GetTransform());
    EXPECT_THROW(a.GetTransform().GetChild(1), std::out_of_range);
    EXPECT_THROW(a.GetTransform().GetChild(-1), std::out_of_range);

    child.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().GetChildCount(), 0);
    EXPECT_EQ(b.GetTransform().Find("Child"), &child.GetTransform());
    ExpectNear(child.GetTransform().GetPosition(), {1, 1, 1});
    // The world position stays (1,1,1), so under a parent at (5,0,0) the local one becomes (1 - 5,
    // 1, 1).
    ExpectNear(child.GetTransform().GetLocalPosition(), {-4, 1, 1});

    // The chain is now B, Child, A from the top, which makes A a descendant of B.
    a.GetTransform().SetParent(&child.GetTransform());
    b.GetTransform().SetParent(&a.GetTransform());  // would make a cycle: refused
    EXPECT_EQ(b.GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    GameObject& hiddenParent = GameObject::Create("Hidden");
    hiddenParent.SetActive(false);
    GameObject& coin = GameObject::Create("Coin");
    coin.AddComponent<TestSupport::HookRecorder>(journal, "coin");
    journal.clear();

    // OnDisable comes from the reparenting itself, with no Step. The coin's own flag stays on;
    // just its state in the hierarchy changes.
    coin.GetTransform().SetParent(&hiddenParent.GetTransform());
    EXPECT_FALSE(coin.IsActiveInHierarchy());
    EXPECT_TRUE(coin.IsActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.OnDisable"}));
}

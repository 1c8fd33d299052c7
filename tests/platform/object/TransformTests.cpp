#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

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

    ExpectNear(gate.GetTransform().GetPosition(), {12, 0, 0});
    ExpectNear(gate.GetTransform().GetEulerAngles(), {0, 90, 0});
    ExpectNear(gate.GetTransform().GetLossyScale(), {2, 2, 2});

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
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 0, -1});
    ExpectNear(leaf.GetTransform().GetEulerAngles(), {0, 90, 0});

    root.GetTransform().SetLocalScale({3, 3, 3});
    ExpectNear(leaf.GetTransform().GetPosition(), {3, 0, -3});
    ExpectNear(leaf.GetTransform().InverseTransformPoint({3, 0, -3}), {0, 0, 0});
    root.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(leaf.GetTransform().InverseTransformPoint({3, 0, 3}), {0, 0, 0});

    GameObject& other = GameObject::Create("Other");
    other.GetTransform().SetLocalPosition({0, 5, 0});
    middle.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 5, 1});
    middle.GetTransform().SetParent(nullptr, false);
    ExpectNear(leaf.GetTransform().GetPosition(), {1, 0, 1});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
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
    ExpectNear(child.GetTransform().GetLocalPosition(), {-4, 1, 1});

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

    coin.GetTransform().SetParent(&hiddenParent.GetTransform());
    EXPECT_FALSE(coin.IsActiveInHierarchy());
    EXPECT_TRUE(coin.IsActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.OnDisable"}));
}

/*
 * Checks that the world shape a collider keeps between calls never goes stale. Each case builds
 * two equal rigs, asks one for its shapes before a change and the other only after it, and expects
 * both to end with the same shapes. The cases alter the child's transform, its parent's transform,
 * the colliders' own fields or the parent link.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::BoxCollider;
using Platform::GameObject;
using Platform::SphereCollider;

// A collider under a parent, each with a box and a sphere of their own sizes.
struct Rig {
    GameObject& parent;
    GameObject& child;
    BoxCollider& box;
    SphereCollider& sphere;
};

// Builds the same pose and sizes on each call, with only the names differing, so two rigs can be
// compared directly. With the parent at (1, 2, 3) and no turn or scale, the child stands at (1.5,
// 2, 2.5) in the world. The result holds references only, so the objects must outlive it.
Rig MakeRig(const std::string& name) {
    GameObject& parent = GameObject::Create(name + "Parent");
    parent.GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    GameObject& child = GameObject::Create(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(glm::vec3(0.5f, 0.0f, -0.5f));
    auto& box = child.AddComponent<BoxCollider>();
    box.m_Size = glm::vec3(1.0f, 2.0f, 0.5f);
    box.m_Center = glm::vec3(0.0f, 0.25f, 0.0f);
    auto& sphere = child.AddComponent<SphereCollider>();
    sphere.m_Radius = 0.3f;
    return {parent, child, box, sphere};
}

// Compares with exact equality and no tolerance, so a kept shape that is off by a rounding step
// fails.
void ExpectSameShape(const Platform::ColliderShape& actual, const Platform::ColliderShape& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.center, expected.center);
    EXPECT_EQ(actual.rotation, expected.rotation);
    EXPECT_EQ(actual.halfExtents, expected.halfExtents);
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct ChangeCase {
    const char* name;
    std::function<void(Rig&)> change;
};

// The scene fixture already brings in the gtest base class, so only the parameter interface is
// added beside it.
class ColliderShapeChangeTest : public PhysicsTest::PhysicsSceneTest, public ::testing::WithParamInterface<ChangeCase> {};

// The world shape is kept between steps while nothing it comes from changes; after any change
// it is what a collider asked for the first time gives, to the bit.
TEST_P(ColliderShapeChangeTest, AKeptShapeFollowsEveryChangeOfWhatItComesFrom) {
    Rig asked = MakeRig("Asked");
    // Asking before the change is what gives the test its meaning: without it both rigs would work
    // out their shapes afterwards, and a stale one could not show. It also stops the test before
    // an empty result is dereferenced.
    ASSERT_TRUE(asked.box.GetWorldShape() && asked.sphere.GetWorldShape());  // kept from here on
    ExpectSameShape(*asked.box.GetWorldShape(), *asked.box.GetWorldShape());

    Rig fresh = MakeRig("Fresh");
    GetParam().change(asked);
    // The fresh rig is changed before its shapes are first asked for, so they serve as the
    // reference.
    GetParam().change(fresh);
    ExpectSameShape(*asked.box.GetWorldShape(), *fresh.box.GetWorldShape());
    ExpectSameShape(*asked.sphere.GetWorldShape(), *fresh.sphere.GetWorldShape());
}

// Both shapes are compared in every case, so a change to the box alone also shows that the
// sphere's shape stays right. "Nothing" is the baseline in which the kept shapes must simply still
// hold.
INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderShapeChangeTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](Rig&) {}},
        ChangeCase{"OwnPosition", [](Rig& rig) { rig.child.GetTransform().SetPosition(glm::vec3(-4.0f, 0.0f, 2.0f)); }},
        ChangeCase{"OwnTurn",
                   [](Rig& rig) { rig.child.GetTransform().SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
        ChangeCase{"OwnScale", [](Rig& rig) { rig.child.GetTransform().SetLocalScale(glm::vec3(2.0f, 1.0f, 3.0f)); }},
        ChangeCase{"ParentPosition", [](Rig& rig) { rig.parent.GetTransform().SetPosition(glm::vec3(9.0f)); }},
        ChangeCase{"ParentTurn",
                   [](Rig& rig) { rig.parent.GetTransform().SetRotation(glm::angleAxis(1.1f, glm::vec3(1, 0, 0))); }},
        ChangeCase{"ParentScale", [](Rig& rig) { rig.parent.GetTransform().SetLocalScale(glm::vec3(0.5f)); }},
        ChangeCase{"BoxSize", [](Rig& rig) { rig.box.m_Size = glm::vec3(3.0f); }},
        ChangeCase{"BoxCenter", [](Rig& rig) { rig.box.m_Center = glm::vec3(1.0f, 0.0f, 0.0f); }},
        ChangeCase{"SphereRadius", [](Rig& rig) { rig.sphere.m_Radius = 2.0f; }},
        ChangeCase{"SphereCenter", [](Rig& rig) { rig.sphere.m_Center = glm::vec3(0.0f, -1.0f, 0.0f); }},
        ChangeCase{"NewParent", [](Rig& rig) { rig.child.GetTransform().SetParent(nullptr, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Casts rays, boxes and spheres along +x at three unit cubes and checks which are met, in what
 * order and how far away. A table wraps the three kinds of cast behind the same two calls, so the
 * parameterised tests run once per kind on a fresh row of cubes. The later tests use single casts
 * for what the table leaves out: colliders moved since the last step, casts starting inside a
 * collider, a turned box, and input with no usable direction, length or origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::GameObject;
using Platform::Physics;
using Platform::QueryTriggers;
using Platform::RaycastHit;

constexpr glm::vec3 kForward{1.0f, 0.0f, 0.0f};

// Unit cubes ahead along +x at 3, 6 and 9 (their near faces at 2.5, 5.5 and 8.5), made out of
// order and each on its own layer: 1, 2 and 3.
class PhysicsCastTest : public PhysicsTest::PhysicsSceneTest {
protected:
    GameObject& MakeCube(const std::string& name, float x, int layer) {
        GameObject& cube = GameObject::Create(name);
        cube.GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
        cube.AddComponent<Platform::BoxCollider>();
        cube.SetLayer(layer);
        return cube;
    }

    // Keeps the order of the hits, so comparing with a list checks order, count and identity at
    // once. It reads through each hit's object, which must still exist.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.gameObject->GetName());
        }
        return names;
    }

    // Members are initialised in the order they are declared, so the farthest cube is made first.
    // Hits returned in order of creation would read Far, Near, Middle and fail the order checks.
    GameObject& far = MakeCube("Far", 9.0f, 3);
    GameObject& near = MakeCube("Near", 3.0f, 1);
    GameObject& middle = MakeCube("Middle", 6.0f, 2);
};

// The three casts through one table: all hits nearest first, the first-hit form their front.
struct CastKind {
    const char* name;
    float nearDistance;  // to the near cube's face: its front reaches 0.5 further than a ray
    // Takes the trigger setting as well, which the first-hit form leaves to the cast's own
    // default.
    std::function<std::vector<RaycastHit>(float maxDistance, std::uint32_t mask, QueryTriggers triggers)> all;
    std::function<std::optional<RaycastHit>(float maxDistance, std::uint32_t mask)> first;
};

// Origin, direction and shape size are fixed here, so a test varies only distance, mask and
// triggers.
const CastKind kCastKinds[] = {
    {"Ray", 2.5f,
     [](float d, std::uint32_t m, QueryTriggers t) { return Physics::RaycastAll(glm::vec3(0.0f), kForward, d, m, t); },
     [](float d, std::uint32_t m) { return Physics::Raycast(glm::vec3(0.0f), kForward, d, m); }},
    {"Box", 2.0f,
     [](float d, std::uint32_t m, QueryTriggers t) {
         return Physics::BoxCastAll(glm::vec3(0.0f), glm::vec3(0.5f), kForward, glm::quat(1, 0, 0, 0), d, m, t);
     },
     [](float d, std::uint32_t m) {
         return Physics::BoxCast(glm::vec3(0.0f), glm::vec3(0.5f), kForward, glm::quat(1, 0, 0, 0), d, m);
     }},
    {"Sphere", 2.0f,
     [](float d, std::uint32_t m, QueryTriggers t) {
         return Physics::SphereCastAll(glm::vec3(0.0f), 0.5f, kForward, d, m, t);
     },
     [](float d, std::uint32_t m) { return Physics::SphereCast(glm::vec3(0.0f), 0.5f, kForward, d, m); }},
};

// GoogleTest finds this by argument type and prints the kind's name when a test fails.
void PrintTo(const CastKind& kind, std::ostream* out) {
    *out << kind.name;
}

// WithParamInterface adds only the parameter; the fixture already brings the test base class,
// which TestWithParam would bring in a second time.
class CastKindTest : public PhysicsCastTest, public ::testing::WithParamInterface<CastKind> {};

TEST_P(CastKindTest, AllHitsComeNearestFirstAndTheFirstHitIsTheNearest) {
    const CastKind& kind = GetParam();
    const std::vector<RaycastHit> hits = kind.all(Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Include);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, kind.nearDistance, 1e-3f);
    // The cubes stand 3 apart: a ray meets them at 2.5, 5.5 and 8.5, the box and sphere at 2, 5
    // and 8.
    EXPECT_NEAR(hits[1].distance, kind.nearDistance + 3.0f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, kind.nearDistance + 6.0f, 1e-3f);

    const std::optional<RaycastHit> first = kind.first(Physics::kInfinity, Physics::kAllLayers);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider.Get(), near.GetComponent<Platform::Collider>());
    EXPECT_EQ(first->gameObject.Get(), &near);
    // The point is where the surfaces touch, so it is 2.5 for every kind, though the box and
    // sphere travel only 2.
    EXPECT_NEAR(first->point.x, 2.5f, 1e-3f);  // on the near cube's face
    EXPECT_NEAR(first->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(first->distance, kind.nearDistance, 1e-3f);
}

TEST_P(CastKindTest, TheLayerMaskAndTheDistanceLeaveColliders) {
    const CastKind& kind = GetParam();
    // Layer n is bit n of the mask, so clearing bit 1 leaves out the near cube alone.
    const std::uint32_t notNear = Physics::kAllLayers & ~(1u << 1);
    EXPECT_EQ(Names(kind.all(Physics::kInfinity, notNear, QueryTriggers::Include)),
              (std::vector<std::string>{"Middle", "Far"}));
    const std::optional<RaycastHit> first = kind.first(Physics::kInfinity, notNear);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject.Get(), &middle);

    // For a ray this is 6, past Middle at 5.5 but short of Far at 8.5; for the box and sphere it
    // is 5.5, between 5 and 8.
    EXPECT_EQ(Names(kind.all(kind.nearDistance + 3.5f, Physics::kAllLayers, QueryTriggers::Include)),
              (std::vector<std::string>{"Near", "Middle"}));
    EXPECT_FALSE(kind.first(kind.nearDistance - 0.5f, Physics::kAllLayers));
    EXPECT_FALSE(kind.first(Physics::kInfinity, 1u << 7));
}

TEST_P(CastKindTest, TriggersAreMetUnlessIgnored) {
    const CastKind& kind = GetParam();
    // Set after the collider was added and with no step run, so the casts must read the flag as it
    // is now.
    near.GetComponent<Platform::BoxCollider>()->m_IsTrigger = true;
    EXPECT_EQ(Names(kind.all(Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Include)),
              (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_EQ(Names(kind.all(Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Middle", "Far"}));
}

INSTANTIATE_TEST_SUITE_P(Casts, CastKindTest, ::testing::ValuesIn(kCastKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsCastTest, CastsSeeCollidersWhereTheyStandNotWhereTheLastStepSawThem) {
    Step(1, kFixedDt);
    // The cube now spans y from 4.5 to 5.5, off the ray's line. No step follows, so the cast
    // itself has to notice the move.
    near.GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    const std::optional<RaycastHit> hit = Physics::Raycast(glm::vec3(0.0f), kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.Get(), &middle);
}

TEST_F(PhysicsCastTest, CastsSeeCollidersThatMovedOverManyStepsWhereTheyStand) {
    auto& mover = near.AddComponent<PhysicsTest::FixedStepMover>();
    mover.step = glm::vec3(0.0f, 1.0f, 0.0f);
    // Five fixed steps of 1 lift the cube to y = 5.
    Step(5, kFixedDt);
    mover.step = glm::vec3(0.0f);
    const std::optional<RaycastHit> below = Physics::Raycast(glm::vec3(0.0f), kForward);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->gameObject.Get(), &middle) << "nothing left where it started";
    const std::optional<RaycastHit> level = Physics::Raycast(glm::vec3(0.0f, 5.0f, 0.0f), kForward);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject.Get(), &near);
}

TEST_F(PhysicsCastTest, ACastStartingInsideAColliderDoesNotMeetIt) {
    auto& own = GameObject::Create("Caster").AddComponent<Platform::SphereCollider>();
    // Reaches 1 around the origin, so it holds both the ray's start and the whole 0.25 sphere cast
    // below.
    own.m_Radius = 1.0f;
    EXPECT_EQ(Names(Physics::RaycastAll(glm::vec3(0.0f), kForward)),
              (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_EQ(Names(Physics::SphereCastAll(glm::vec3(0.0f), 0.25f, kForward)),
              (std::vector<std::string>{"Near", "Middle", "Far"}));
}

TEST_F(PhysicsCastTest, TheBoxIsTurnedByItsOrientation) {
    // Turned 45 degrees about z, the unit box leads with an edge half a diagonal ahead (Bullet
    // rounds box edges by its collision margin, which takes back under two hundredths).
    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    const std::optional<RaycastHit> hit = Physics::BoxCast(glm::vec3(0.0f), glm::vec3(0.5f), kForward, turned);
    ASSERT_TRUE(hit);
    // Half the diagonal is about 0.707, so the edge meets the face at 2.5 after about 1.793, where
    // the unturned box would travel 2.
    EXPECT_NEAR(hit->distance, 2.5f - std::sqrt(0.5f), 0.02f);
}

TEST_F(PhysicsCastTest, ACastWithoutDirectionOrLengthMeetsNothing) {
    EXPECT_TRUE(Physics::RaycastAll(glm::vec3(0.0f), glm::vec3(0.0f)).empty());
    EXPECT_TRUE(Physics::RaycastAll(glm::vec3(0.0f), kForward, 0.0f).empty());
    // NaN makes every ordered comparison false, so a plain "not above zero" test and a "zero or
    // less" test answer differently for it.
    EXPECT_TRUE(Physics::RaycastAll(glm::vec3(0.0f), kForward, std::nanf("")).empty());
    EXPECT_TRUE(Physics::SphereCastAll(glm::vec3(std::nanf("")), 0.5f, kForward).empty());
}

}  // namespace

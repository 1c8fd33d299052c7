/*
 * Casts from the origin at a row of cubes and checks what the caster records as hits. Casting is
 * part of the component's update, so a test changes its fields, steps the engine and then reads
 * the results. A multiple cast fills a list and also sets the single hit to its nearest entry; a
 * single cast sets only the latter. The remaining tests cover filtering by layer and tag, and the
 * moment in a frame at which a cast happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/Raycaster.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

using Korvel::Feedback::HitObject;
using Korvel::Feedback::Raycaster;
using Platform::GameObject;

namespace {

constexpr int kCoinLayer = 3;
// The layer is a bit number while the caster takes a bit mask, so layer 3 becomes 1 << 3 = 8.
constexpr std::uint32_t kCoinMask = 1u << kCoinLayer;

// A caster at the origin looking along +Z at two unit cubes on the coin layer, at 3 ("Coin") and
// at 6 (untagged), and one at 9 on another layer.
class RaycasterTest : public TestSupport::EngineTest {
protected:
    RaycasterTest() {
        MakeCube("Near", 3.0f, kCoinLayer, "Coin");
        MakeCube("Far", 6.0f, kCoinLayer, "Untagged");
        // Within the reach of 20 and tagged like the near cube, so only its layer can keep it out
        // of the results.
        MakeCube("Other", 9.0f, 1, "Coin");
        caster.m_HitLayers = kCoinMask;
        caster.m_MaxDistance = 20.0f;
    }

    void MakeCube(const std::string& name, float z, int layer, const std::string& tag) {
        GameObject& cube = GameObject::Create(name);
        cube.GetTransform().SetPosition({0.0f, 0.0f, z});
        cube.AddComponent<Platform::BoxCollider>();
        cube.SetLayer(layer);
        cube.SetTag(tag);
    }

    // Keeps the order of the hit list, so comparing the names also checks that hits are sorted by
    // distance.
    std::vector<std::string> HitNames() const {
        std::vector<std::string> names;
        for (const HitObject& hit : caster.m_HitObjects) {
            names.push_back(hit.m_Transform->GetName());
        }
        return names;
    }

    // Declared before the caster, because members are initialised in this order and the caster is
    // added to this object.
    GameObject& eye = GameObject::Create("Eye");
    Raycaster& caster = eye.AddComponent<Raycaster>();
};

struct ShapeCase {
    const char* name;
    Raycaster::Type type;
    float nearDistance;  // to the first touch of the near cube's face at 2.5
};

class RaycasterShapeTest : public RaycasterTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RaycasterShapeTest, AMultipleCastListsEveryHitOnItsLayersNearestFirst) {
    caster.m_Type = GetParam().type;
    caster.m_SphereCastSettings.m_Radius = 0.5f;
    // A full size, not a half size: the box reaches 0.5 ahead of its centre and touches the face
    // at 2.5 after travelling 2.0. The sphere of radius 0.5 gives the same distance, and a line
    // has no thickness and gives 2.5.
    caster.m_BoxCastSettings.m_Extens = glm::vec3(1.0f);
    Step();
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"Near", "Far"}));
    ASSERT_TRUE(caster.m_HitObject);
    EXPECT_EQ(caster.m_HitObject->m_Transform->GetName(), "Near");
    EXPECT_NEAR(caster.m_HitObject->m_Distance, GetParam().nearDistance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaycasterShapeTest,
                         ::testing::Values(ShapeCase{"Line", Raycaster::Type::Line, 2.5f},
                                           ShapeCase{"Sphere", Raycaster::Type::Sphere, 2.0f},
                                           ShapeCase{"Box", Raycaster::Type::Box, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycasterTest, ASingleCastCountsOnlyAHitOfAListedTagExactly) {
    caster.m_CastMultiple = false;
    caster.m_HitTags = {"coin"};
    Step();
    EXPECT_FALSE(caster.m_HitObject) << "tags are matched case and all";
    // One match in the list is enough: nothing in the scene is tagged Player, yet the near cube
    // counts through Coin.
    caster.m_HitTags = {"Player", "Coin"};
    Step();
    ASSERT_TRUE(caster.m_HitObject);
    EXPECT_EQ(caster.m_HitObject->m_Point.z, 2.5f);
    EXPECT_TRUE(caster.m_HitObjects.empty()) << "the multiple list is not touched";
}

TEST_F(RaycasterTest, AMultipleCastThatMeetsNothingClearsBoth) {
    // A hit has to be there first, or the empty results at the end would prove nothing.
    Step();
    ASSERT_TRUE(caster.m_HitObject);
    eye.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // now looking along +X, at nothing
    Step();
    EXPECT_TRUE(caster.m_HitObjects.empty());
    EXPECT_FALSE(caster.m_HitObject);
}

TEST_F(RaycasterTest, ManualCastsOnTheFirstFrameWhoseGatheredTimeHasReachedTheStep) {
    caster.m_UpdateMethod = Raycaster::UpdateMethod::Manual;
    caster.m_UpdateTimeStep = 0.5f;
    caster.m_MaxDistance = 0.0f;  // each cast finds nothing: a cast shows as the hit going away
    std::vector<int> castFrames;
    for (int frame = 0; frame < 14; ++frame) {
        // Plants a hit before every frame. A cast finds nothing at zero distance and clears it, so
        // a missing hit afterwards means that this frame did cast.
        caster.m_HitObject = HitObject{};
        // Both 0.125 and 0.5 are exact in binary, so four frames reach the step exactly. A rounded
        // sum could fall just short and shift the cast by a frame.
        Step(1, 0.125f);
        if (!caster.m_HitObject) {
            castFrames.push_back(frame);
        }
    }
    // The first cast waits for 0.5 s to gather (four frames), then each comes four frames later.
    EXPECT_EQ(castFrames, (std::vector<int>{4, 8, 12}));
}

struct UpdateCase {
    const char* name;
    Raycaster::UpdateMethod method;
    bool castsOnAFrameWithoutPhysicsStep;
};

class RaycasterUpdateTest : public RaycasterTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(RaycasterUpdateTest, CastsAtTheMomentItsMethodPicks) {
    caster.m_UpdateMethod = GetParam().method;
    Step(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(caster.m_HitObject.has_value(), GetParam().castsOnAFrameWithoutPhysicsStep);
    // Long enough for a physics step, so the method that skipped the short frame has to cast by
    // now as well.
    Step(1, 0.05f);
    EXPECT_TRUE(caster.m_HitObject);
}

// Manual is left out because it waits for gathered time and not for a moment in the frame; the
// test above covers it.
INSTANTIATE_TEST_SUITE_P(Methods, RaycasterUpdateTest,
                         ::testing::Values(UpdateCase{"EveryFrame", Raycaster::UpdateMethod::EveryFrame, true},
                                           UpdateCase{"LateEveryFrame", Raycaster::UpdateMethod::LateEveryFrame, true},
                                           UpdateCase{"EveryPhysicsStep", Raycaster::UpdateMethod::EveryPhysicsStep, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

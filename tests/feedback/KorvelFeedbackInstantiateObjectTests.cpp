/*
 * Checks where an instantiate step gets its objects from: a pool built at initialisation, or a new
 * copy on each play when there is no pool. Each result reaches the test through OnSpawn, which
 * collects the pointers in spawned in play order. Pool tests set the step's fields first and then
 * initialise the player. The final test runs once for each position mode and compares where the
 * object lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedbackTest.h"
#include "feedback/KorvelFeedbackInstantiateObject.h"
#include "platform/feedback/FeedbackMiniPool.h"
#include "platform/scene/Find.h"
#include "platform/scene/PrefabRegistry.h"

using Korvel::Feedback::KorvelFeedbackInstantiateObject;
using Modes = KorvelFeedbackInstantiateObject::PositionModes;
using Platform::GameObject;

namespace {

// A merge's burst of sparkles, spawned at the merge point.
class KorvelFeedbackInstantiateObjectTest : public FeedbackTests::FeedbackTest {
protected:
    KorvelFeedbackInstantiateObjectTest() {
        // The builder adds nothing, so a spawned object shows only what the step itself did to it.
        engine.GetPrefabs().Register("Burst", [](GameObject&) {});
        host.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        step.GameObjectToInstantiate = "Burst";
        // Stores what the step reports, including null when the pool had nothing to give. The
        // fixture does not own these objects.
        step.OnSpawn.AddListener([this](GameObject* spawn) { spawned.push_back(spawn); });
    }

    // The pool fields must be set before Initialization, because that is when the step builds its
    // pool. Any other field that shapes the pool has to be set before this call too.
    void UsePool(int size) {
        step.VfxCreateObjectPool = true;
        step.VfxObjectPoolSize = size;
        feedbacks.Initialization();
    }

    static glm::vec3 Euler(const GameObject& object) { return object.GetTransform().GetEulerAngles(); }

    std::vector<GameObject*> spawned;
    KorvelFeedbackInstantiateObject& step = AddStep<KorvelFeedbackInstantiateObject>();
};

TEST_F(KorvelFeedbackInstantiateObjectTest, APooledSpawnIsPlacedActivatedAndNoneOnceThePoolIsSpent) {
    step.VfxPositionOffset = {0.0f, 1.0f, 0.0f};
    UsePool(2);
    ASSERT_NE(Platform::Find::ByName("FeedbackObjectPool"), nullptr);
    EXPECT_EQ(step.m_PoolName, "FeedbackObjectPool");
    // One play more than the pool holds, with no object handed back in between, so the third finds
    // it spent.
    for (int i = 0; i < 3; ++i) {
        feedbacks.PlayFeedbacks();
    }
    ASSERT_EQ(spawned.size(), 3u);
    ASSERT_NE(spawned[0], nullptr);
    EXPECT_TRUE(spawned[0]->IsActiveSelf());
    // The host's position (1, 2, 3) plus the offset (0, 1, 0).
    EXPECT_EQ(spawned[0]->GetTransform().GetPosition(), glm::vec3(1.0f, 3.0f, 3.0f));
    EXPECT_NE(spawned[1], spawned[0]);
    EXPECT_EQ(spawned[2], nullptr) << "OnSpawn still fires, with none";
}

TEST_F(KorvelFeedbackInstantiateObjectTest, APooledSpawnHandedOutAgainTurnsFurther) {
    // Rotation uses the same mode enumeration as position.
    step.m_RotationMode = Modes::WorldPosition;
    step.m_TargetRotation = {0.0f, 30.0f, 0.0f};
    UsePool(1);
    feedbacks.PlayFeedbacks();
    GameObject& burst = *spawned.front();
    EXPECT_NEAR(Euler(burst).y, 30.0f, 1e-3f);
    burst.SetActive(false);  // back in the pool
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(spawned.back(), &burst);
    // The step adds its rotation to the one the object already has: 30 from the first play and 30
    // more make 60. Going back to the pool does not reset it.
    EXPECT_NEAR(Euler(burst).y, 60.0f, 1e-3f);
}

TEST_F(KorvelFeedbackInstantiateObjectTest, ASecondInitialisationReplacesThePool) {
    UsePool(2);
    Platform::FeedbackMiniPool* first = step.GetPool();
    // Initialises the step directly, with its player and owner, on top of the pool that UsePool
    // built.
    step.Initialization(feedbacks, host);
    // Gives the engine a frame to finish destroying the old pool, so that the count below finds
    // only the new one.
    Step();
    // The old pointer is only compared and must not be followed, since its pool has been
    // destroyed.
    EXPECT_NE(step.GetPool(), first);
    EXPECT_EQ(step.GetPool()->GetPooledGameObjects().size(), 2u);
    EXPECT_EQ(Platform::Find::ObjectsOfType<Platform::FeedbackMiniPool>().size(), 1u);
}

// Each new coin brings a step sharing the merge bursts: the holder of its pool goes with the
// coin, and the shared copies stay for the steps that remain.
TEST_F(KorvelFeedbackInstantiateObjectTest, AStepsPoolHolderGoesWithItsObjectAndASharedPoolStays) {
    // Set before UsePool, so that the pool is built as a shared one from the start.
    step.m_MutualizeWaitingPools = true;
    UsePool(2);
    GameObject& other = GameObject::Create("Other");
    auto& otherPlayer = other.AddComponent<Platform::FeedbackPlayer>();
    auto& otherStep = other.AddComponent<KorvelFeedbackInstantiateObject>();
    otherStep.GameObjectToInstantiate = "Burst";
    otherStep.VfxCreateObjectPool = true;
    otherStep.VfxObjectPoolSize = 2;
    otherStep.m_MutualizeWaitingPools = true;
    // The second player has to hold the step, or its Initialization would not reach it and no
    // second holder would exist.
    otherPlayer.m_Feedbacks.emplace_back(otherStep);
    otherPlayer.Initialization();
    // Each step has a holder component of its own, even though the pooled copies are shared.
    ASSERT_EQ(Platform::Find::ObjectsOfType<Platform::FeedbackMiniPool>().size(), 2u);

    Platform::Object::Destroy(&other);
    Step();

    EXPECT_EQ(Platform::Find::ObjectsOfType<Platform::FeedbackMiniPool>().size(), 1u);
    // Two plays use up a pool of two, so both succeed only if no shared copy was lost with the
    // other object.
    feedbacks.PlayFeedbacks();
    feedbacks.PlayFeedbacks();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NE(spawned[0], nullptr);
    EXPECT_NE(spawned[1], nullptr) << "both shared copies are still there";
}

// Initialization is not called and no pool is asked for, so the two plays must give two different
// objects, both placed under the parent.
TEST_F(KorvelFeedbackInstantiateObjectTest, WithoutAPoolEachPlayCopiesUnderTheParent) {
    GameObject& effects = GameObject::Create("Effects");
    step.m_Parent = &effects;
    feedbacks.PlayFeedbacks();
    feedbacks.PlayFeedbacks();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NE(spawned[0], spawned[1]);
    EXPECT_EQ(spawned[1]->GetTransform().GetParent(), &effects.GetTransform());
}

struct PlaceCase {
    const char* name;
    Modes mode;
    glm::vec3 position;
};

class KorvelFeedbackInstantiatePlaceTest : public KorvelFeedbackInstantiateObjectTest,
                                           public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(KorvelFeedbackInstantiatePlaceTest, SpawnsWhereItsModeSays) {
    // Each possible source has its own position: the host (1, 2, 3), the target x = 7, the parent
    // y = 8, TargetPosition z = 9 and the play call (5, 5, 5). A step that read the wrong source
    // could not pass by chance.
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition({7.0f, 0.0f, 0.0f});
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    step.TargetTransform = &target;
    step.m_Parent = &parent;
    step.TargetPosition = {0.0f, 0.0f, 9.0f};
    step.PositionMode = GetParam().mode;
    feedbacks.PlayFeedbacks({5.0f, 5.0f, 5.0f});
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->GetTransform().GetPosition(), GetParam().position);
}

// LocalPosition expects the parent's own place, (0, 8, 0), and not (0, 8, 9), so TargetPosition
// has no part in that mode. Script is the case that takes the position given to PlayFeedbacks.
INSTANTIATE_TEST_SUITE_P(Modes, KorvelFeedbackInstantiatePlaceTest,
                         ::testing::Values(PlaceCase{"FeedbackPosition", Modes::FeedbackPosition, {1.0f, 2.0f, 3.0f}},
                                           PlaceCase{"Transform", Modes::Transform, {7.0f, 0.0f, 0.0f}},
                                           PlaceCase{"WorldPosition", Modes::WorldPosition, {0.0f, 0.0f, 9.0f}},
                                           PlaceCase{"LocalPosition", Modes::LocalPosition, {0.0f, 8.0f, 0.0f}},
                                           PlaceCase{"Script", Modes::Script, {5.0f, 5.0f, 5.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

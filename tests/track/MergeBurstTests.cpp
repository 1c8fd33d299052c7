#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/CoinPrefabs.h"
#include "content/prefabs/MergeBurstPrefabs.h"
#include "feedback/KorvelFeedbackInstantiateObject.h"
#include "feedback/ObjectPooler.h"
#include "platform/feedback/FeedbackMiniPool.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/Find.h"
#include "support/EngineFixture.h"

namespace TrackTests {
namespace {

// The burst that ends a merge, played as the new coin's spawn feedback plays it.
class MergeBurstTest : public TestSupport::EngineTest {
protected:
    MergeBurstTest() {
        Content::RegisterTrackPrefabs(engine.GetPrefabs());
        host.GetTransform().SetPosition(kMergePoint);
        Content::AddMergeBurst(player);
        Step();
    }

    // The sparks flying now, and how many of them are away from the merge point.
    int Flying(int* away = nullptr) const {
        int flying = 0;
        for (const Korvel::Feedback::ObjectPooler* pooler : Platform::Find::ObjectsOfType<Korvel::Feedback::ObjectPooler>()) {
            for (const auto& spark : pooler->GetPooledGameObjects()) {
                if (spark && spark->IsActiveInHierarchy()) {
                    ++flying;
                    if (away != nullptr && glm::length(spark->GetTransform().GetPosition() - kMergePoint) > 0.2f) {
                        ++*away;
                    }
                }
            }
        }
        return flying;
    }

    static constexpr glm::vec3 kMergePoint{0.0f, 2.0f, 0.0f};
    Platform::GameObject& host = Platform::GameObject::Create("NewCoin");
    Platform::FeedbackPlayer& player = host.AddComponent<Platform::FeedbackPlayer>();
};

TEST_F(MergeBurstTest, SparksFlyOutFromTheMergePointAndAreAllBackInTheirPoolsWithinASecond) {
    player.PlayFeedbacks();
    EXPECT_EQ(Flying(), 10);
    Step(15);
    int away = 0;
    EXPECT_EQ(Flying(&away), 10);
    EXPECT_GT(away, 5) << "they spread out";

    Step(45);
    EXPECT_EQ(Flying(), 0);
    player.PlayFeedbacks();
    EXPECT_EQ(Flying(), 10) << "the same sparks fly again";
}

// Merges that come faster than bursts end use the few shared bursts and then go without one,
// never making more.
TEST_F(MergeBurstTest, MoreMergesAtOnceThanBurstsGoWithoutAndNothingGrows) {
    for (int merge = 0; merge < 5; ++merge) {
        player.PlayFeedbacks();
        Step();
    }
    EXPECT_EQ(Flying(), 30) << "three bursts of ten";
    const Platform::FeedbackMiniPool* bursts = host.GetComponent<Korvel::Feedback::KorvelFeedbackInstantiateObject>()->GetPool();
    ASSERT_NE(bursts, nullptr);
    EXPECT_EQ(bursts->GetPooledGameObjects().size(), 3u);
    Step(60);
    player.PlayFeedbacks();
    EXPECT_EQ(bursts->GetPooledGameObjects().size(), 3u);
    EXPECT_EQ(Flying(), 10);
}

}  // namespace
}  // namespace TrackTests

#include <gtest/gtest.h>

#include <string>

#include "support/TrackFixture.h"
#include "ui/StockCount.h"

namespace UiTests {
namespace {

// Map 0 with its stock lane's count of waiting coins.
class StockCountTest : public TestSupport::TrackTest {
protected:
    StockCountTest() {
        count.m_Track = &Track();
        count.m_Badge = &badge;
        count.m_Label = &label;
    }

    std::size_t Waiting() { return Track().m_DeActiveCoins.size(); }

    Platform::GameObject& counter = Platform::GameObject::Create("StockCount");
    Korvel::UI::StockCount& count = counter.AddComponent<Korvel::UI::StockCount>();
    Platform::GameObject& badge = Platform::GameObject::Create("Badge", &counter.GetTransform());
    Platform::Text& label = Platform::GameObject::Create("Label", &badge.GetTransform()).AddComponent<Platform::Text>();
};

// Thirty coins from the save wait more than a narrow screen shows of the lane: the count says how
// many, follows them as they get on, and goes when none is left.
TEST_F(StockCountTest, TheCountFollowsTheWaitingCoinsAndGoesWhenNoneIsLeft) {
    Counts() = {30, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    Step(1);
    ASSERT_GT(Waiting(), 0u);
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(label.m_Text, "+" + std::to_string(Waiting()));

    Run(1.0f);
    ASSERT_GT(Waiting(), 0u);
    EXPECT_EQ(label.m_Text, "+" + std::to_string(Waiting())) << "one got on, the count follows";

    RunUntilAllRide();
    Step(1);
    ASSERT_EQ(Waiting(), 0u);
    EXPECT_FALSE(badge.IsActiveSelf());
}

}  // namespace
}  // namespace UiTests

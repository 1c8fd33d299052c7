#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ChanceMeterFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/object/Lifecycle.h"
#include "scenes/ui/CompletedLayout.h"
#include "ui/CompletedScreen.h"

namespace UiTests {
namespace {

using Korvel::Flow::GameManager;
using Korvel::UI::CompletedScreen;
using Mode = Platform::SimulatedAdNetwork::RewardedMode;
using Outcome = Platform::EventSystem::ClickOutcome;

constexpr float kFrame = 1.0f / 60.0f;

// The level-complete screen as "UIScene" authors it, on the shipped build, played through its
// own physics and clicked as a player clicks.
class CompletedLayoutTest : public ChanceMeterTest {
protected:
    CompletedLayoutTest() {
        {
            // As a scene load builds it: the whole tree first, then its components wake.
            const Platform::Lifecycle::ConstructionScope building(engine.GetLifecycle());
            Content::UIScene::BuildCompletedScreen();
        }
        completed = CompletedScreen::Instance();
        Step(2);
    }

    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    std::int64_t Money() const { return player->m_Data.m_Currencies.m_Coin.m_Value; }

    CompletedScreen* completed = nullptr;
    Platform::EventSystem events;
};

TEST_F(CompletedLayoutTest, TheMeterSweepsTheAuthoredZonesAndCollectingMovesTheLevelOn) {
    ASSERT_NE(completed, nullptr);
    Trigger(CompletedScreen::kShowEvent);
    Korvel::UI::ChanceMeter& authored = *completed->m_ChanceMeter;
    EXPECT_EQ(events.ClickButtonNamed("Collect"), Outcome::Hidden) << "the collect button waits";

    std::vector<std::int32_t> selections;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1, kFrame);
        if (selections.empty() || selections.back() != authored.m_SelectedMultiplyValue) {
            selections.push_back(authored.m_SelectedMultiplyValue);
        }
    }
    // Left to right and back over 2, 3, 5, 3, 2: the middle zone pays most.
    const std::vector<std::int32_t> pass{2, 3, 5, 3, 2};
    EXPECT_NE(std::search(selections.begin(), selections.end(), pass.begin(), pass.end()), selections.end())
        << ::testing::PrintToString(selections);

    Seconds(2.1f);
    const std::int64_t before = Money();
    ASSERT_EQ(events.ClickButtonNamed("Collect"), Outcome::Clicked);
    EXPECT_EQ(Money() - before, CompletedScreen::kLeastBaseReward);
    Seconds(2.5f);
    EXPECT_EQ(game->m_State, GameManager::State::NextLevel);
}

TEST_F(CompletedLayoutTest, ClaimingPaysTheZoneUnderTheIndicatorAfterTheAdvertisement) {
    network->SetRewarded(Mode::Finish);
    Trigger(CompletedScreen::kShowEvent);
    Seconds(0.5f);
    const std::int64_t before = Money();

    ASSERT_EQ(events.ClickButtonNamed("Claim"), Outcome::Clicked);

    const std::int32_t selected = completed->m_ChanceMeter->m_SelectedMultiplyValue;
    EXPECT_GE(selected, 2);
    EXPECT_EQ(Money() - before, selected * CompletedScreen::kLeastBaseReward);
    Seconds(2.5f);
    EXPECT_EQ(game->m_State, GameManager::State::NextLevel);
}

// The reward sequence takes nearly two seconds with the screen still up: a press of the other
// button meanwhile plays no advertisement and pays nothing.
TEST_F(CompletedLayoutTest, OnceTheRewardIsCollectedTheClaimButtonTakesNoPress) {
    network->SetRewarded(Mode::Finish);
    Trigger(CompletedScreen::kShowEvent);
    Seconds(3.2f);  // the collect button comes after its delay
    const std::int64_t before = Money();
    ASSERT_EQ(events.ClickButtonNamed("Collect"), Outcome::Clicked);
    const int advertisements = network->RewardedShown();

    EXPECT_NE(events.ClickButtonNamed("Claim"), Outcome::Clicked);
    EXPECT_NE(events.ClickButtonNamed("Collect"), Outcome::Clicked);

    EXPECT_EQ(network->RewardedShown(), advertisements);
    EXPECT_EQ(Money() - before, CompletedScreen::kLeastBaseReward);
    Seconds(2.5f);
    EXPECT_EQ(game->m_State, GameManager::State::NextLevel);
}

}  // namespace
}  // namespace UiTests

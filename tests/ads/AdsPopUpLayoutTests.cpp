/*
 * Checks that the pop-up built by the scene code is wired well enough to be used, rather than
 * testing its rules in detail. The fixture builds the layout over a started ads manager and finds
 * the pop-up in the result. The test then raises the offer event and clicks the buttons by name,
 * so a missing listener, button or reference in the layout shows up as a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManagerFixture.h"
#include "ads/AdsPopUp.h"
#include "core/EventManager.h"
#include "data/PlayerData.h"
#include "platform/input/EventSystem.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/Find.h"
#include "scenes/ui/AdsPopUpLayout.h"
#include "ui/GameScreen.h"

namespace AdsTests {
namespace {

using Mode = Platform::SimulatedAdNetwork::RewardedMode;
using Outcome = Platform::EventSystem::ClickOutcome;

// The pop-up as "UIScene" authors it, over a started ads manager, clicked as a player clicks.
class AdsPopUpLayoutTest : public AdsManagerTest {
protected:
    AdsPopUpLayoutTest() {
        Platform::GameObject::Create("EventManager").AddComponent<Korvel::Core::EventManager>();
        player = &static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::PlayerData>(), Korvel::Core::kAssetFolder));
        gameScreen = &Platform::GameObject::Create("GameScreen").AddComponent<Korvel::UI::GameScreen>();
        {
            // As a scene load builds it: the whole tree first, then its components wake.
            const Platform::Lifecycle::ConstructionScope building(engine.GetLifecycle());
            Content::UIScene::BuildAdsPopUp();
        }
        // Looked up after the construction scope has closed, when the components of the tree have
        // woken.
        popUp = Platform::Find::ObjectOfType<Korvel::Ads::AdsPopUp>();
        Begin();
        Frames(1);
    }

    // Takes the first child of the pop-up as its visible content; reordering the children in the
    // layout would break this.
    bool ContentShown() const { return popUp->GetTransform().GetChild(0).GetGameObject().IsActiveSelf(); }

    Korvel::Data::PlayerData* player = nullptr;
    Korvel::UI::GameScreen* gameScreen = nullptr;
    Korvel::Ads::AdsPopUp* popUp = nullptr;
    Platform::EventSystem events;
};

TEST_F(AdsPopUpLayoutTest, TheOfferOpensTheAuthoredPopUpAndEitherAnswerClosesIt) {
    // Must stop the test on failure, since the checks below go through popUp.
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(ContentShown());
    // Two showings move the saved index from 0 to 2, which needs at least three ranks.
    EXPECT_GE(popUp->m_Ranks.size(), 3u);
    network->SetRewarded(Mode::Finish);

    for (const char* answer : {"AdsPopUpYes", "AdsPopUpNo"}) {
        SCOPED_TRACE(answer);
        Korvel::Core::EventManager::TriggerEvent(Korvel::Ads::AdsManager::kInterstitialReadyEvent, {});
        EXPECT_TRUE(ContentShown());
        EXPECT_EQ(gameScreen->m_TimeMultiplier, 0.0f);

        EXPECT_EQ(events.ClickButtonNamed(answer), Outcome::Clicked);

        EXPECT_FALSE(ContentShown());
        EXPECT_EQ(gameScreen->m_TimeMultiplier, 1.0f);
    }
    EXPECT_EQ(player->m_Data.m_CurrentInterPopUpRankIndex, 2);
    EXPECT_FALSE(popUp->m_TitleText->m_Text.empty());
    // One rewarded advertisement for two answers: Yes shows it and No does not.
    EXPECT_EQ(network->RewardedShown(), 1);
}

}  // namespace
}  // namespace AdsTests

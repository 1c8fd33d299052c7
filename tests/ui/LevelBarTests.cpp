/*
 * Checks that the level bar writes the player's zero-based level index plus one, both when it
 * becomes active and at each level start, and that going inactive stops this and resets its
 * feedback. The fixture leaves the bar inactive, so a test can set the index first and choose the
 * moment of activation.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"
#include "ui/LevelBar.h"
#include "UiFixture.h"

using Korvel::UI::LevelBar;
using Platform::GameObject;

namespace {

class LevelBarTest : public UiTests::UiTest {
protected:
    LevelBarTest() {
        // Switched off while it is built, so the bar does not become active before its text and
        // feedback are set.
        object.SetActive(false);
        text = &GameObject::Create("LevelText", &object.GetTransform()).AddComponent<Platform::Text>();
        feedback = MakeFeedback("LevelBar.Show", &object.GetTransform());
        bar = &object.AddComponent<LevelBar>();
        bar->m_LevelText = text;
        bar->m_ShowFeedback = feedback.player;
    }

    // Members are initialised in the order written, so the player data and the object both exist
    // when the constructor body runs.
    Korvel::Data::PlayerData& player = AddPlayerData();
    GameObject& object = GameObject::Create("LevelBar");
    Platform::Text* text = nullptr;
    UiTests::RecordedFeedback feedback;
    LevelBar* bar = nullptr;
};

TEST_F(LevelBarTest, TheFirstLevelReadsLevel1) {
    object.SetActive(true);

    EXPECT_EQ(text->m_Text, "Level 1");
    EXPECT_EQ(feedback.step->m_Initializations, 1);
}

TEST_F(LevelBarTest, TheTextIsWrittenOnlyWhenTheBarBecomesActive) {
    player.m_Data.m_CurrentLevelIndex = 4;
    object.SetActive(true);
    EXPECT_EQ(text->m_Text, "Level 5");

    player.m_Data.m_CurrentLevelIndex = 5;
    // Frames alone do not rewrite the text: it stays at 5 although the index now asks for 6.
    Step(2);
    EXPECT_EQ(text->m_Text, "Level 5");

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text->m_Text, "Level 6");
}

// The HUD keeps the bar up while levels complete in a run: each level's start rewrites it.
TEST_F(LevelBarTest, EachLevelStartShowsTheLevelThenPlayed) {
    object.SetActive(true);
    // The jump from 2 to 9 shows that the text follows the stored index and does not count the
    // events.
    for (const int index : {1, 2, 9}) {
        player.m_Data.m_CurrentLevelIndex = index;
        Trigger(LevelBar::kLevelStartEvent);
        EXPECT_EQ(text->m_Text, "Level " + std::to_string(index + 1));
    }

    object.SetActive(false);
    player.m_Data.m_CurrentLevelIndex = 20;
    Trigger(LevelBar::kLevelStartEvent);
    EXPECT_EQ(text->m_Text, "Level 10") << "an inactive bar does not listen";
}

TEST_F(LevelBarTest, GoingInactiveResetsTheShowFeedback) {
    object.SetActive(true);
    // Showing the bar resets nothing, so the single reset found below belongs to the deactivation.
    ASSERT_EQ(feedback.Resets(), 0);

    object.SetActive(false);

    EXPECT_EQ(feedback.Resets(), 1);
}

}  // namespace

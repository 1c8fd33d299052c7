/*
 * Checks that the settings bar's main button opens and closes its panel in turn, and that the
 * haptic and sound marks mirror the player's saved settings. The buttons write those settings, and
 * a physics step copies them to the marks, so every check of a mark comes after one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SettingsBar.h"
#include "UiFixture.h"

using Korvel::UI::SettingsBar;
using Platform::GameObject;

namespace {

class SettingsBarTest : public UiTests::UiTest {
protected:
    SettingsBarTest() {
        // Kept inactive until the feedbacks and icons are set, so the bar does not start with
        // empty references.
        object.SetActive(false);
        bar = &object.AddComponent<SettingsBar>();
        bar->m_ShowFeedback = MakeFeedback("Open", &object.GetTransform()).player;
        bar->m_HideFeedback = MakeFeedback("Close", &object.GetTransform()).player;
        bar->m_HapticDisableIcon = &GameObject::Create("HapticOff", &object.GetTransform());
        bar->m_SoundDisableIcon = &GameObject::Create("SoundOff", &object.GetTransform());
        object.SetActive(true);
    }

    // A frame long enough for at least one physics step.
    void PhysicsStep() { Step(1, 0.05f); }
    // The icon marks the disabled state, so shown means haptics are off. The sound mark below
    // works the same way.
    bool HapticOffShown() const { return bar->m_HapticDisableIcon->IsActiveSelf(); }
    bool SoundOffShown() const { return bar->m_SoundDisableIcon->IsActiveSelf(); }
    // Returns a reference, so a test can change the saved settings as well as read them.
    Korvel::Data::Local::SettingsData& Settings() { return player.m_Data.m_Settings; }

    Korvel::Data::PlayerData& player = AddPlayerData();
    GameObject& object = GameObject::Create("SettingsBar");
    SettingsBar* bar = nullptr;
};

TEST_F(SettingsBarTest, PressingTheButtonTwiceOpensThenClosesThePanel) {
    bar->OnClickBtn();
    bar->OnClickBtn();

    // The order matters as well as the count, and no frame is needed between the presses.
    EXPECT_EQ(journal, (std::vector<std::string>{"Open", "Close"}));
}

TEST_F(SettingsBarTest, TheMarksShowWhatIsSwitchedOff) {
    PhysicsStep();
    EXPECT_FALSE(HapticOffShown());
    EXPECT_FALSE(SoundOffShown());

    bar->OnClickBtnHaptic();
    PhysicsStep();
    EXPECT_FALSE(Settings().m_IsHapticOn);
    EXPECT_TRUE(HapticOffShown());
    EXPECT_FALSE(SoundOffShown());

    // Both settings flip before one physics step and end up opposite to each other, so swapped
    // marks would be noticed.
    bar->OnClickBtnSound();
    bar->OnClickBtnHaptic();
    PhysicsStep();
    EXPECT_TRUE(Settings().m_IsHapticOn);
    EXPECT_FALSE(Settings().m_IsSoundOn);
    EXPECT_FALSE(HapticOffShown());
    EXPECT_TRUE(SoundOffShown());
}

TEST_F(SettingsBarTest, TheMarksFollowASettingChangedElsewhere) {
    // No button is pressed, so the mark can follow only if the bar reads the setting again at each
    // physics step.
    Settings().m_IsHapticOn = false;  // as the low-memory warning does

    PhysicsStep();

    EXPECT_TRUE(HapticOffShown());
}

}  // namespace

/*
 * Checks that clicks on the settings bar change the game settings and that its mark and label
 * catch up on a later step. The fixture registers a settings asset, loads it and gives the bar
 * just the two widgets under test. A test clicks, steps the engine and then compares the setting
 * with the widget.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "data/GameSettings.h"
#include "ui/SettingsBar.h"

using Korvel::Data::GameSettings;
using Korvel::UI::SettingsBar;
using Platform::GameObject;

namespace {

// The settings bar with the battery mode's "off" mark and the notation's label, over the game's
// own settings read (here from no folder: the defaults).
class SettingsBarOwnSettingsTest : public UiTests::UiTest {
protected:
    SettingsBarOwnSettingsTest() {
        settings.LoadSettings();
        bar = &object.AddComponent<SettingsBar>();
        bar->m_BatteryDisableIcon = &GameObject::Create("BatteryOff", &object.GetTransform());
        bar->m_NotationText = &GameObject::Create("NotationLabel", &object.GetTransform()).AddComponent<Platform::Text>();
    }

    // Runs one frame of 0.05 s, during which the bar brings its widgets in line with the settings;
    // call it before looking at a widget.
    void PhysicsStep() { Step(1, 0.05f); }

    GameSettings& settings = static_cast<GameSettings&>(
        engine.GetAssets().Add(std::make_unique<GameSettings>(), Korvel::Core::kAssetFolder));
    GameObject& object = GameObject::Create("SettingsBar");
    SettingsBar* bar = nullptr;
};

TEST_F(SettingsBarOwnSettingsTest, TheBatteryButtonFlipsTheModeAndItsMarkFollows) {
    PhysicsStep();
    // The icon marks the mode as disabled, so it is active while battery mode is off.
    EXPECT_TRUE(bar->m_BatteryDisableIcon->IsActiveSelf()) << "off by default";

    bar->OnClickBtnBattery();
    PhysicsStep();

    EXPECT_TRUE(settings.BatteryMode());
    EXPECT_FALSE(bar->m_BatteryDisableIcon->IsActiveSelf());
}

TEST_F(SettingsBarOwnSettingsTest, TheNotationButtonGoesRoundTheNotationsAndItsLabelShowsTheOneInUse) {
    PhysicsStep();
    EXPECT_EQ(bar->m_NotationText->m_Text, "NUMBERS 1.5K");

    bar->OnClickBtnNotation();
    PhysicsStep();
    EXPECT_EQ(settings.GetNotation(), GameSettings::Notation::Scientific);
    EXPECT_EQ(bar->m_NotationText->m_Text, "NUMBERS 1.5e3");

    bar->OnClickBtnNotation();
    // Two clicks lead from Short to Scientific and back. The setting changes within the click, so
    // no step is needed to read it.
    EXPECT_EQ(settings.GetNotation(), GameSettings::Notation::Short);
}

}  // namespace

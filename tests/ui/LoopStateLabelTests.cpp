#include <gtest/gtest.h>

#include "data/RemoteVariables.h"
#include "flow/GameManager.h"
#include "platform/ui/Text.h"
#include "ui/LoopStateLabel.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Korvel::Flow::GameManager;

// The loop's state under the level, with a game manager whose start-up never runs.
class LoopStateLabelTest : public UiTest, public ::testing::WithParamInterface<bool> {
protected:
    LoopStateLabelTest() {
        remote.m_Parameters.m_IsDebug = GetParam();
        EXPECT_EQ(GameManager::Instance(), &game);  // found before it is switched off
        game.SetEnabled(false);
        game.m_State = GameManager::State::Playing;
        state.m_Label = &text;
    }

    Korvel::Data::RemoteVariables& remote = static_cast<Korvel::Data::RemoteVariables&>(engine.GetAssets().Add(
        std::make_unique<Korvel::Data::RemoteVariables>(), Korvel::Core::kAssetFolder));
    GameManager& game = Platform::GameObject::Create("GameManager").AddComponent<GameManager>();
    Platform::Text& text = Platform::GameObject::Create("LoopState").AddComponent<Platform::Text>();
    Korvel::UI::LoopStateLabel& state = Platform::GameObject::Create("Hud").AddComponent<Korvel::UI::LoopStateLabel>();
};

// "Playing" under the level reads as a leftover to a player: a tester's label, in debug mode only.
TEST_P(LoopStateLabelTest, TheStateShowsInDebugModeOnly) {
    Step();
    EXPECT_EQ(text.GetGameObject().IsActiveSelf(), GetParam());
    if (GetParam()) {
        EXPECT_EQ(text.m_Text, "Playing");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LoopStateLabelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Debug" : "Release"; });

}  // namespace
}  // namespace UiTests

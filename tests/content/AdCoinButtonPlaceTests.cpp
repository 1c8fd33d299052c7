/*
 * Brings the game to play at several screen sizes, declines a new coin so that the ad button
 * appears, and checks that the button keeps off the spiral. The check is made twice: by comparing
 * the two screen rectangles, and by pressing points all over the spiral's rectangle while a
 * simulated ad network counts the ads shown. The network is installed before the session starts
 * and taken out after it has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "../../bench/PlaySetUp.h"
#include "content/SpiralOnScreen.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/UiFrame.h"
#include "track/PlatformController.h"
#include "ui/GameScreen.h"
#include "ui/UnlockCarScript.h"

namespace {

using ContentTests::Overlap;
using ContentTests::ScreenCase;
using ContentTests::SpiralOnScreen;

class AdCoinButtonPlaceTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // Install takes ownership of the network, so the raw pointer is taken before the move. It can
    // be used until the destructor installs nullptr.
    AdCoinButtonPlaceTest() {
        auto simulated = std::make_unique<Platform::SimulatedAdNetwork>(Platform::SimulatedAdNetwork::RewardedMode::Finish);
        network = simulated.get();
        Platform::AdService::Install(std::move(simulated));
    }
    // The session is local to the test body and is gone by now, so neither the network nor the
    // folder is still in its use.
    ~AdCoinButtonPlaceTest() override {
        Platform::AdService::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder = PlaySetUp::ScratchFolder("adcoinbutton");
    Platform::SimulatedAdNetwork* network = nullptr;
};

// The "+1 (AD)" button of a declined new coin, on the game screen the content builds: it stands
// clear of the spiral, and presses all over the spiral (a grid of 10 px on the narrowest screen)
// reach the play field, never the button, and start no advertisement.
TEST_P(AdCoinButtonPlaceTest, TheButtonStandsClearOfTheSpiralAndTapsOnTheSpiralStartNoAd) {
    const ScreenCase& c = GetParam();
    GameSession session(folder, 1, GameSession::ScreenMetrics{c.size, c.dpi});
    Platform::Engine& engine = session.GetEngine();
    Korvel::Track::PlatformController* track = PlaySetUp::SetUpPlay(session, 1);
    ASSERT_NE(track, nullptr) << "the game reaches play";
    Korvel::UI::UnlockCarScript* unlock = Korvel::UI::GameScreen::Instance()->m_UnlockCarScript.Get();
    ASSERT_NE(unlock, nullptr);
    unlock->ShowUnlock();
    // The coin is declined through the event system, by the button's name; any outcome but Clicked
    // means the button could not be pressed and the rest would prove nothing.
    ASSERT_EQ(session.GetEventSystem().ClickButtonNamed("UnlockNo"), Platform::EventSystem::ClickOutcome::Clicked);
    engine.Frame(PlaySetUp::kFrame);
    Platform::GameObject* button = unlock->m_MergeCarAddButton.Get();
    ASSERT_TRUE(button != nullptr && button->IsActiveInHierarchy()) << "a declined coin is offered again";

    const Platform::Rect field = SpiralOnScreen(*track->m_SpiralSpline, c.size);
    const Platform::Rect place = Platform::UiFrame::Of(*button).GetScreenBounds();
    // SpiralOnScreen gives an empty rectangle when it sees no point of the spiral. The loops below
    // would then press a single spot and pass without testing the field.
    ASSERT_GT(field.size.x, 0.0f);
    EXPECT_FALSE(Overlap(place, field)) << "button at " << place.min.x << "," << place.min.y << " " << place.size.x << "x"
                                        << place.size.y << ", spiral at " << field.min.x << "," << field.min.y << " "
                                        << field.size.x << "x" << field.size.y;
    EXPECT_TRUE((Platform::Rect{{0.0f, 0.0f}, glm::vec2{c.size}}).Contains(place.Center())) << "on the screen";

    // About a tenth of the button's width at each size.
    const float grid = static_cast<float>(c.size.x) / 54.0f;
    int pressesOnButton = 0;
    for (float y = field.min.y; y <= field.Max().y; y += grid) {
        for (float x = field.min.x; x <= field.Max().x; x += grid) {
            const glm::vec2 at{x, y};
            // The raycast is asked before the press, so it sees the screen as that press finds it.
            if (Platform::PointerRaycaster::Raycast(at).handler == button->GetComponent<Platform::Selectable>()) {
                ++pressesOnButton;
            }
            session.GetEventSystem().PointerDown(at);
            session.GetEventSystem().PointerUp(at);
        }
    }
    // One more frame after the presses, before the ads are counted.
    engine.Frame(PlaySetUp::kFrame);
    EXPECT_EQ(pressesOnButton, 0);
    EXPECT_EQ(network->RewardedShown(), 0) << "a tap on the field started an advertisement";
    engine.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Screens, AdCoinButtonPlaceTest, ::testing::ValuesIn(ContentTests::kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

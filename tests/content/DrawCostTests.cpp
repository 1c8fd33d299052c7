#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// The play scene the frame benchmarks measure, so the test counts the same frame.
#include "../../bench/PlaySetUp.h"
#include "content/Content.h"
#include "platform/render/FontLookup.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/ScenePass.h"
#include "platform/render/UiRenderer.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};
constexpr int kMostDrawCalls = 30;

// The game's whole frame (the scene and the UI) at 80 coins: renderers of one mesh and material
// are drawn together, so the coins add no draw call of their own.
TEST(DrawCostTest, AFrameOfEightyCoinsTakesAtMostThirtyDrawCallsAndNoMoreThanOneCoin) {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window = Platform::GlWindow::Open({"DrawCostTest", kScreen, true}, error);
    if (!window) {
        GTEST_SKIP() << "no offscreen GL on this machine: " << error;
    }
    const auto countAt = [&window](int coins) {
        const std::filesystem::path folder = PlaySetUp::ScratchFolder("drawcosttest");
        int calls = -1;
        {
            GameSession session(folder, 1, GameSession::ScreenMetrics{window->DrawableSize(), window->Dpi()});
            Platform::FrameRenderer frame{Platform::FontLookup(
                {Content::AssetRoot().parent_path() / "fonts", Platform::FontLookup::kSystemFolder})};
            Platform::Engine& engine = session.GetEngine();
            Korvel::Track::PlatformController* track = PlaySetUp::SetUpPlay(session, coins);
            EXPECT_NE(track, nullptr) << "the game reaches play";
            engine.SetRenderer([&frame, &window] { frame.Draw(window->DrawableSize()); });
            engine.Frame(PlaySetUp::kFrame);
            engine.SetRenderer(nullptr);
            if (frame.GetScenePass() != nullptr && frame.GetUiRenderer() != nullptr) {
                calls = frame.GetScenePass()->GetDrawCallCount() + frame.GetUiRenderer()->GetDrawCallCount();
            }
            engine.Shutdown();
        }
        std::filesystem::remove_all(folder);
        return calls;
    };
    const int one = countAt(1);
    const int eighty = countAt(80);
    EXPECT_GT(one, 0) << "the scene and UI shaders build";
    EXPECT_LE(eighty, kMostDrawCalls);
    // Eighty coins of levels 1 to 3 with the golden coin add at most their other two levels.
    EXPECT_LE(eighty, one + 2);
}

}  // namespace

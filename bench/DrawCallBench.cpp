// One drawn frame of play offscreen (the 3D scene and the UI over it) for 1 and 80 coins, with
// the draw calls it takes: renderers of one mesh and material are drawn instanced, so the count
// should stay flat as coins are added, and at most 30 at 80 coins. Skipped where no offscreen GL
// is available.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PlaySetUp.h"
#include "content/Content.h"
#include "platform/loop/Engine.h"
#include "platform/render/FontLookup.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/ScenePass.h"
#include "platform/render/UiRenderer.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

void BM_DrawnFrame(benchmark::State& state) {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window = Platform::GlWindow::Open({"DrawCallBench", kScreen, true}, error);
    if (!window) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    const std::filesystem::path folder = PlaySetUp::ScratchFolder("drawcallbench");
    {
        GameSession session(folder, 1, GameSession::ScreenMetrics{window->DrawableSize(), window->Dpi()});
        Platform::FrameRenderer frame{Platform::FontLookup(
            {Content::AssetRoot().parent_path() / "fonts", Platform::FontLookup::kSystemFolder})};
        Platform::Engine& engine = session.GetEngine();
        engine.SetRenderer([&frame, &window] { frame.Draw(window->DrawableSize()); });
        Korvel::Track::PlatformController* track = PlaySetUp::SetUpPlay(session, static_cast<int>(state.range(0)));
        if (track == nullptr || frame.GetScenePass() == nullptr || frame.GetUiRenderer() == nullptr) {
            state.SkipWithError("the game did not reach play, or a shader did not build");
            engine.SetRenderer(nullptr);
            return;
        }
        for (auto _ : state) {
            engine.Frame(PlaySetUp::kFrame);
        }
        const int scene = frame.GetScenePass()->GetDrawCallCount();
        const int ui = frame.GetUiRenderer()->GetDrawCallCount();
        state.counters["draw calls"] = scene + ui;
        state.counters["scene calls"] = scene;
        state.counters["ui calls"] = ui;
        // What drawing one renderer at a time would take.
        state.counters["renderers"] = static_cast<double>(Platform::RenderRegistry::Current().GetRenderers().size());
        state.counters["riding"] = static_cast<double>(track->m_ActiveCoins.size());
        state.counters["waiting"] = static_cast<double>(track->m_DeActiveCoins.size());
        engine.SetRenderer(nullptr);
        engine.Shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawnFrame)->Arg(1)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace

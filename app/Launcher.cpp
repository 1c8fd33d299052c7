#include "app/Launcher.h"

#include <iostream>
#include <random>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/render/GlWindow.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAppAnalytics.h"
#include "platform/services/DesktopRemoteConfigStore.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr const char* kTitle = "Spiral Mint";
// Portrait, as on a phone; half the 1080 x 1920 reference layout fits most desktop screens.
constexpr glm::ivec2 kWindowSize{540, 960};
constexpr double kFallbackSeconds = 3.0;
constexpr const char* kFallbackScreenshot = "screenshot.png";

}  // namespace

Launcher::Launcher(LaunchOptions options) : m_Options(std::move(options)) {}

int Launcher::Run() {
    const Platform::DataFolderResult folder = Platform::DataFolder::Resolve(m_Options.dataDir);
    if (!folder.ok) {
        std::cerr << "spiralmint: " << folder.error << "\n";
        return 1;
    }
    m_DataFolder = folder.path;
    if (!InstallServices()) {
        return 2;
    }
    switch (m_Options.mode) {
        case RunMode::Headless:
            return RunHeadless();
        case RunMode::Offscreen:
            return RunOffscreen();
        case RunMode::Window:
            break;
    }
    return RunWindow();
}

bool Launcher::InstallServices() {
    // A file the player named must exist; the default one in the data folder is optional.
    if (m_Options.remoteConfig && !std::filesystem::is_regular_file(*m_Options.remoteConfig)) {
        std::cerr << "spiralmint: --remote-config: no file at '" << m_Options.remoteConfig->string()
                  << "'; give a JSON object of \"Parameters\", \"Incremental\" and \"LevelOrder\" texts\n";
        return false;
    }
    const std::filesystem::path file =
        m_Options.remoteConfig.value_or(m_DataFolder / Platform::DesktopRemoteConfigStore::kFileName);
    Platform::RemoteConfigService::Install(std::make_unique<Platform::DesktopRemoteConfigStore>(file));
    const std::filesystem::path analytics = m_DataFolder / Platform::AnalyticsLogFile::kFileName;
    Platform::AnalyticsService::Install(std::make_unique<Platform::DesktopAnalyticsService>(analytics));
    Platform::AppAnalytics::Install(std::make_unique<Platform::DesktopAppAnalytics>(analytics));
    // The simulated network: nothing is ready until a script or a test says so, so runs repeat.
    auto network = std::make_unique<Platform::SimulatedAdNetwork>();
    m_AdNetwork = network.get();
    Platform::AdService::Install(std::move(network));
    return true;
}

int Launcher::RunHeadless() {
    if (m_Options.script) {
        return RunScript(*m_Options.script);
    }
    GameSession session(m_DataFolder, FixedSeed());
    if (!m_Options.autoplay) {
        HeadlessRunner(session.GetEngine(), Limit(), FixedFrameTime()).Run();
        return 0;
    }
    Autoplay bot(session.GetEventSystem());
    HeadlessRunner(session.GetEngine(), Limit(), FixedFrameTime(), [&bot] { bot.Step(); }).Run();
    std::cout << bot.Summary();
    return 0;
}

int Launcher::RunScript(const std::filesystem::path& file) {
    // The whole script is read before the game starts, so a bad line costs no play.
    const Script::Result loaded = Script::Load(file);
    if (!loaded.script) {
        std::cerr << "spiralmint: " << loaded.error << "\n";
        return 2;
    }
    GameSession session(m_DataFolder, FixedSeed());
    std::string error;
    if (!ScriptRunner(session.GetEngine(), session.GetEventSystem(), *m_AdNetwork, *loaded.script, FixedFrameTime()).Run(error)) {
        std::cerr << "spiralmint: " << error << "\n";
        return 1;
    }
    return 0;
}

int Launcher::RunOffscreen() {
    std::unique_ptr<Platform::GlWindow> window = OpenOffscreen();
    if (!window) {
        return 1;
    }
    return Host(*window, {Limit(), FixedFrameTime(), m_Options.screenshot}, FixedSeed());
}

int Launcher::RunWindow() {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window =
        Platform::GlWindow::Open({kTitle, kWindowSize, false}, error);
    if (!window) {
        return RunFallback(error);
    }
    // A player in the window sees the advertisements: both kinds load for a moment and are drawn
    // over the game, which the player ends. Offscreen and fallback runs stay scripted and repeat.
    m_AdNetwork->UseDrawnOverlays();
    // A player's game varies from run to run unless a seed is asked for.
    const std::uint32_t seed = m_Options.seed.value_or(std::random_device{}());
    return Host(*window, {Limit(), std::nullopt, m_Options.screenshot}, seed);
}

int Launcher::RunFallback(const std::string& reason) {
    std::cerr << "spiralmint: " << reason
              << "; running briefly offscreen instead and saving a screenshot of the last frame\n";
    std::unique_ptr<Platform::GlWindow> window = OpenOffscreen();
    if (!window) {
        return 1;
    }
    const bool limited = m_Options.frames || m_Options.seconds;
    const RunLimit limit = limited ? Limit() : RunLimit(std::nullopt, kFallbackSeconds);
    const std::filesystem::path screenshot = m_Options.screenshot.value_or(m_DataFolder / kFallbackScreenshot);
    const int code = Host(*window, {limit, FixedFrameTime(), screenshot}, FixedSeed());
    if (code == 0) {
        std::cout << "spiralmint: screenshot saved to " << screenshot.string() << "\n";
    }
    return code;
}

std::unique_ptr<Platform::GlWindow> Launcher::OpenOffscreen() {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window =
        Platform::GlWindow::Open({kTitle, kWindowSize, true}, error);
    if (!window) {
        std::cerr << "spiralmint: offscreen rendering is not available: " << error
                  << "; install Mesa's EGL and GLES drivers (./scripts/setup), or run with "
                     "--headless\n";
    }
    return window;
}

int Launcher::Host(Platform::GlWindow& window, WindowRunner::Plan plan, std::uint32_t seed) {
    GameSession session(m_DataFolder, seed, GameSession::ScreenMetrics{window.DrawableSize(),
                                                                       window.Dpi()});
    WindowRunner runner(window, session.GetEngine(), session.GetEventSystem(), std::move(plan));
    std::string error;
    if (!runner.Run(error)) {
        std::cerr << "spiralmint: " << error << "\n";
        return 1;
    }
    return 0;
}

RunLimit Launcher::Limit() const {
    return RunLimit(m_Options.frames, m_Options.seconds);
}

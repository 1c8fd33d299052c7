#include "app/Launcher.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <string>

#include <stdlib.h>

#include "app/Autoplay.h"
#include "app/LabOutputFile.h"
#include "app/TunedRemoteConfigStore.h"
#include "data/RemoteVariables.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SoundPacer.h"
#include "app/StopSignal.h"
#include "app/SummaryOutput.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserLoop.h"
#endif
#include "content/Content.h"
#include "data/SaveTransfer.h"
#include "platform/loop/Application.h"
#include "platform/render/GlWindow.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAppAnalytics.h"
#include "platform/services/DesktopHaptics.h"
#include "platform/services/HapticsService.h"
#include "platform/services/DesktopRemoteConfigStore.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"

namespace {

constexpr const char* kTitle = "Spiral Mint";
// Portrait, as on a phone; half the 1080 x 1920 reference layout fits most desktop screens.
constexpr glm::ivec2 kWindowSize{540, 960};
constexpr double kFallbackSeconds = 3.0;
constexpr const char* kFallbackScreenshot = "screenshot.png";
constexpr float kFps = 60.0f;
// Coarse enough that an hour of the bot's play takes well under a second, fine enough that its
// taps and purchases come at the times they would in play.
constexpr float kAutoplayFps = 10.0f;
// A run that a signal ended exits with 128 + the signal's number, as shells report it.
constexpr int kSignalExitBase = 128;

// Where the bot's throwaway game lives: memory-backed storage when the system has it (an hour
// of play saves 1800 times), else the temporary folder.
std::filesystem::path ScratchRoot() {
    std::error_code error;
    if (const std::filesystem::path memory = "/dev/shm"; std::filesystem::is_directory(memory, error)) {
        return memory;
    }
    return std::filesystem::temp_directory_path(error);
}

// A new, empty folder of this run for the bot's game. mkdtemp makes the name unique: runs side by
// side in pid namespaces (or under node, where every process is 42) may have the same process id,
// and one must never clear another's game.
std::optional<std::filesystem::path> MakeScratchFolder() {
    const std::filesystem::path root = ScratchRoot();
    if (root.empty()) {
        return std::nullopt;
    }
    std::string pattern = (root / "spiralmint-autoplay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

}  // namespace

Launcher::Launcher(LaunchOptions options) : m_Options(std::move(options)) {}

Launcher::~Launcher() = default;

int Launcher::Run() {
    if (m_Options.autoplay && !m_Options.dataDir) {
        m_ScratchFolder = MakeScratchFolder();
        if (!m_ScratchFolder) {
            std::cerr << "spiralmint: cannot make a folder for the autoplay's game in temporary storage; "
                         "give one with --data-dir DIR\n";
            return 1;
        }
    }
    const Platform::DataFolderResult folder = Platform::DataFolder::Resolve(m_ScratchFolder ? m_ScratchFolder : m_Options.dataDir);
    if (!folder.ok) {
        std::cerr << "spiralmint: " << folder.error << "\n";
        return 1;
    }
    m_DataFolder = folder.path;
    if (!LockDataFolder()) {
        return 2;
    }
    if (m_Options.exportSave || m_Options.importSave) {
        return TransferSave();
    }
    // Without its content the game has no scene, tuning or sound to play: say where it looked.
    if (const Content::AssetRootSearch content = Content::FindAssetRoot(); !content.error.empty()) {
        std::cerr << "spiralmint: " << content.error << "\n";
        return 1;
    }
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

bool Launcher::LockDataFolder() {
    Platform::DataFolderLock::Result taken = Platform::DataFolderLock::Take(m_DataFolder);
    if (taken.busy) {
        std::cerr << "spiralmint: " << taken.error
                  << "; close that game first, or give this one another folder with --data-dir DIR\n";
        return false;
    }
    if (!taken.lock) {
        // Saving will say whether the folder is usable at all; a lock that cannot be made is no reason not to play.
        std::cerr << "spiralmint: warning: " << taken.error << "; a second game on this folder would not be kept out\n";
    }
    m_FolderLock = std::move(taken.lock);
    return true;
}

int Launcher::Finish(GameSession& session, int code) {
    if (const std::optional<std::string> failure = session.FinishSaving()) {
        std::cerr << "spiralmint: the last save of this run did not reach the disk, so its latest progress is lost: "
                  << *failure << "\n";
        return code == 0 ? 1 : code;
    }
    return code;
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
    std::unique_ptr<Platform::IRemoteConfigStore> store = std::make_unique<Platform::DesktopRemoteConfigStore>(file);
    if (!m_Options.tunes.empty()) {
        auto tuned = std::make_unique<TunedRemoteConfigStore>(std::move(store), m_Options.tunes);
        m_Tuning = tuned.get();
        store = std::move(tuned);
    }
    Platform::RemoteConfigService::Install(std::move(store));
    const std::filesystem::path analytics = m_DataFolder / Platform::AnalyticsLogFile::kFileName;
    Platform::AnalyticsService::Install(std::make_unique<Platform::DesktopAnalyticsService>(analytics));
    Platform::AppAnalytics::Install(std::make_unique<Platform::DesktopAppAnalytics>(analytics));
    // The simulated network: nothing is ready until a script or a test says so, so runs repeat.
    auto network = std::make_unique<Platform::SimulatedAdNetwork>();
    m_AdNetwork = network.get();
    Platform::AdService::Install(std::move(network));
    // Headless runs only record haptic calls; a window's player may hold a controller that rumbles.
    if (m_Options.mode == RunMode::Window) {
        Platform::HapticsService::Install(std::make_unique<Platform::DesktopHaptics>());
    }
    return true;
}

int Launcher::TransferSave() {
    using Korvel::Data::SaveTransfer;
    const SaveTransfer::Result result = m_Options.exportSave ? SaveTransfer::Export(m_DataFolder, *m_Options.exportSave)
                                                             : SaveTransfer::Import(m_DataFolder, *m_Options.importSave);
    switch (result.outcome) {
        case SaveTransfer::Outcome::Done:
            std::cout << "spiralmint: " << result.message << "\n";
            return 0;
        case SaveTransfer::Outcome::Refused:
            std::cerr << "spiralmint: " << result.message << "\n";
            return 2;
        case SaveTransfer::Outcome::Failed:
            break;
    }
    std::cerr << "spiralmint: " << result.message << "\n";
    return 1;
}

int Launcher::RunHeadless() {
    if (m_Options.script) {
        return RunScript(*m_Options.script);
    }
    if (m_Options.autoplay) {
        return RunAutoplay();
    }
    GameSession session(m_DataFolder, FixedSeed());
    HeadlessRunner(session.GetEngine(), Limit(), FixedFrameTime()).Run();
    return Finish(session, 0);
}

std::optional<AutoplayProfile> Launcher::PrepareAutoplay() {
    std::string error;
    std::optional<AutoplayProfile> profile = AutoplayProfile::Find(m_Options.profile.value_or("bot"), error);
    if (!profile) {
        std::cerr << "spiralmint: --profile: " << error << "\n";
        return std::nullopt;
    }
    for (const auto& [option, file] : {std::pair{"--timeline", m_Options.timeline}, std::pair{"--purchases", m_Options.purchases}}) {
        if (const std::optional<std::string> refused = file ? LabOutputFile::Refusal(option, *file) : std::nullopt) {
            std::cerr << "spiralmint: " << *refused << "\n";
            return std::nullopt;
        }
    }
    // A player who takes offers sees the advertisements through; the plain bot is offered none.
    if (profile->WatchesAds()) {
        m_AdNetwork->SetRewarded(Platform::SimulatedAdNetwork::RewardedMode::Finish);
        m_AdNetwork->SetInterstitial(Platform::SimulatedAdNetwork::InterstitialMode::Ready);
    }
    return profile;
}

bool Launcher::ReportTuning(const SummaryOutput& output) const {
    const TunedRemoteConfigStore::Report report = m_Tuning->Result();
    for (const std::string& change : report.changes) {
        output.Write("tuned " + change + "\n");
    }
    for (const std::string& error : report.errors) {
        std::cerr << "spiralmint: --tune " << error << "\n";
    }
    return report.errors.empty();
}

bool Launcher::WriteLabFiles(const Autoplay& bot) const {
    bool written = true;
    for (const auto& [file, text] : {std::pair{m_Options.timeline, &AutoplayLog::TimelineCsv},
                                     std::pair{m_Options.purchases, &AutoplayLog::PurchasesCsv}}) {
        if (!file) {
            continue;
        }
        if (const std::optional<std::string> failed = LabOutputFile::Write(*file, (bot.Log().*text)())) {
            std::cerr << "spiralmint: " << *failed << "\n";
            written = false;
        }
    }
    return written;
}

int Launcher::RunAutoplay() {
    std::optional<AutoplayProfile> profile = PrepareAutoplay();
    if (!profile) {
        return 2;
    }
    // Balancing runs simulate hours: one physics step a frame at the bot's coarse frame rate
    // (gate passes are swept, so none is lost between steps), never finer than the game's own.
    const float fixedStep = std::max(Platform::EngineConfig{}.fixedDeltaTime, FixedFrameTime());
    // With sessions the length asked for is the player's: play and time away together.
    const bool sessions = profile->HasSessions();
    const std::optional<double> playerSeconds = sessions ? m_Options.seconds : std::nullopt;
    const RunLimit limit(m_Options.frames, sessions ? std::nullopt : m_Options.seconds);
    const bool lab = m_Options.profile || m_Options.timeline || m_Options.purchases || m_Tuning != nullptr;
    // The summary is what was asked for: the game's log goes to standard error.
    const SummaryOutput output;
    int code = 0;
    {
        // Ctrl-C ends an endless balancing run with its summary so far and no folder left behind.
        const StopSignal stop;
        GameSession session(m_DataFolder, FixedSeed(), std::nullopt, fixedStep);
        Platform::Application::SetFlushesSaves(false);  // the bot's saves are no player's progress
        Autoplay bot(session.GetEventSystem(), {std::move(*profile), FixedSeed(), m_Options.every.value_or(60.0), m_AdNetwork, playerSeconds});
        Platform::Engine& engine = session.GetEngine();
        bool tuningChecked = m_Tuning == nullptr;
        bool tuningRefused = false;
        HeadlessRunner(engine, limit, FixedFrameTime(), [&] {
            if (!tuningChecked && Korvel::Data::RemoteVariables::Instance() != nullptr &&
                Korvel::Data::RemoteVariables::Instance()->m_IsReady) {
                tuningChecked = true;
                tuningRefused = !ReportTuning(output);
            }
            if (tuningRefused) {
                engine.RequestQuit();
                return;
            }
            bot.Step();
            if (playerSeconds && bot.PlayerSeconds() >= *playerSeconds) {
                engine.RequestQuit();
            }
        }).Run();
        code = Finish(session, 0);
        if (tuningRefused) {
            code = 2;
        } else {
            if (const int signal = StopSignal::Received(); signal != 0) {
                output.Write(std::string("autoplay stopped by ") + StopSignal::NameOf(signal) + "\n");
                // As a shell reports a run ended by that signal, though this one ended cleanly.
                code = code == 0 ? kSignalExitBase + signal : code;
            }
            output.Write(bot.Summary(lab));
            if (!WriteLabFiles(bot) && code == 0) {
                code = 1;
            }
        }
    }
    if (m_ScratchFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(*m_ScratchFolder, ignored);
    }
    return code;
}

int Launcher::RunScript(const std::filesystem::path& file, Platform::GlWindow* window) {
    // The whole script is read before the game starts, so a bad line costs no play.
    const Script::Result loaded = Script::Load(file);
    if (!loaded.script) {
        std::cerr << "spiralmint: " << loaded.error << "\n";
        return 2;
    }
    std::optional<GameSession::ScreenMetrics> screen;
    if (window != nullptr) {
        screen = GameSession::ScreenMetrics{window->DrawableSize(), window->Dpi()};
    }
    GameSession session(m_DataFolder, FixedSeed(), screen);
    // Drawn, the script's frames are presented and heard, in step with the sound output.
    std::unique_ptr<WindowRunner> drawn;
    SoundPacer pacer(session.GetEngine());
    ScriptRunner::Drawn hooks;
    if (window != nullptr) {
        drawn = std::make_unique<WindowRunner>(*window, session.GetEngine(), session.GetEventSystem(),
                                               WindowRunner::Plan{Limit(), FixedFrameTime(), std::nullopt, std::nullopt});
        drawn->Begin();
        hooks.afterFrame = [&drawn, &pacer, window] {
            drawn->PumpEvents();
            window->Present();
            pacer.Wait();
        };
        hooks.screenshot = [&drawn](const std::filesystem::path& picture) -> std::optional<std::string> {
            std::string failed;
            return drawn->Capture(picture, failed) ? std::nullopt : std::optional(failed);
        };
    }
    std::string error;
    if (!ScriptRunner(session.GetEngine(), session.GetEventSystem(), *m_AdNetwork, *loaded.script, FixedFrameTime(), Limit(),
                      m_Options.strict, std::move(hooks))
             .Run(error)) {
        std::cerr << "spiralmint: " << error << "\n";
        return Finish(session, 1);
    }
    return Finish(session, 0);
}

int Launcher::RunOffscreen() {
    std::unique_ptr<Platform::GlWindow> window = OpenOffscreen();
    if (!window) {
        return 1;
    }
    if (m_Options.script) {
        return RunScript(*m_Options.script, window.get());
    }
    return Host(*window, {Limit(), FixedFrameTime(), m_Options.screenshot, m_Options.layout}, FixedSeed());
}

int Launcher::RunWindow() {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window =
        Platform::GlWindow::Open({kTitle, m_Options.window.value_or(kWindowSize), false}, error);
    if (!window) {
        return RunFallback(error);
    }
    // A player in the window sees the advertisements: both kinds load for a moment and are drawn
    // over the game, which the player ends. Offscreen and fallback runs stay scripted and repeat.
    m_AdNetwork->UseDrawnOverlays();
    // A player's game varies from run to run unless a seed is asked for.
    const std::uint32_t seed = m_Options.seed.value_or(std::random_device{}());
#ifdef __EMSCRIPTEN__
    // The browser owns the frame loop: the game plays on in the page after this returns.
    auto session = std::make_unique<GameSession>(m_DataFolder, seed, GameSession::ScreenMetrics{window->DrawableSize(),
                                                                                                window->Dpi()});
    BrowserLoop::Start(std::move(window), std::move(session), {Limit(), std::nullopt, std::nullopt, m_Options.layout});
    return 0;
#else
    return Host(*window, {Limit(), std::nullopt, m_Options.screenshot, m_Options.layout}, seed);
#endif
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
    const int code = Host(*window, {limit, FixedFrameTime(), screenshot, m_Options.layout}, FixedSeed());
    if (code == 0) {
        std::cout << "spiralmint: screenshot saved to " << screenshot.string() << "\n";
    }
    return code;
}

std::unique_ptr<Platform::GlWindow> Launcher::OpenOffscreen() {
    std::string error;
    std::unique_ptr<Platform::GlWindow> window =
        Platform::GlWindow::Open({kTitle, m_Options.window.value_or(kWindowSize), true}, error);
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
        return Finish(session, 1);
    }
    return Finish(session, 0);
}

float Launcher::FixedFrameTime() const {
    return 1.0f / m_Options.fps.value_or(m_Options.autoplay ? kAutoplayFps : kFps);
}

RunLimit Launcher::Limit() const {
    return RunLimit(m_Options.frames, m_Options.seconds);
}

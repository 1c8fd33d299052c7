#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayProfile.h"
#include "app/LaunchOptions.h"
#include "app/WindowRunner.h"

namespace Platform {
class DataFolderLock;
class GlWindow;
class SimulatedAdNetwork;
}

// Chooses how the game is hosted and runs it to the end:
// - headless: fixed frame time, no window, no audio device, no SDL video;
// - offscreen: GL on SDL's offscreen driver with the fixed frame time;
// - window: a real window on the real clock. With no display it says so in one line and plays
//   a few seconds offscreen instead, leaving a screenshot in the data folder (or at
//   --screenshot FILE), so a first run shows something on any machine.
class Autoplay;
class GameSession;
class SummaryOutput;
class TunedRemoteConfigStore;

class Launcher {
public:
    explicit Launcher(LaunchOptions options);
    ~Launcher();

    // The process exit code: 0 for a clean run, 1 when the game could not be hosted or a script
    // failed (an expectation that does not hold, a strict script's missed press), 2 when a file
    // named on the command line is missing or a script line is malformed, 128 + the signal's
    // number when Ctrl-C or SIGTERM ended an autoplay run (after its summary).
    int Run();

private:
    // The desktop services: the remote tuning texts (--remote-config FILE, else
    // remote_config.json in the data folder), the analytics log in the data folder and the
    // simulated ad network.
    bool InstallServices();
    // False, with the reason printed, when another game holds the data folder.
    bool LockDataFolder();
    // The run's exit code, made an error when the run's last save did not reach the disk.
    int Finish(GameSession& session, int code);
    // --export-save and --import-save: 0 when done, 2 when the file or save is refused (nothing
    // changed), 1 when the disk failed.
    int TransferSave();
    int RunHeadless();
    int RunAutoplay();
    // The bot's profile, with its ad network set for it; none, with the reason printed, when the
    // profile or an output file is refused.
    std::optional<AutoplayProfile> PrepareAutoplay();
    // Prints what --tune changed once the game has read its texts: false, with the reason printed,
    // when a tune names nothing.
    bool ReportTuning(const SummaryOutput& output) const;
    // The time series and purchases asked for: false, with the reason printed, when one could
    // not be written.
    bool WriteLabFiles(const Autoplay& bot) const;
    // Headless without a window; with one, each frame is drawn, presented and heard.
    int RunScript(const std::filesystem::path& file, Platform::GlWindow* window = nullptr);
    int RunOffscreen();
    int RunWindow();
    int RunFallback(const std::string& reason);
    // Null, with the reason printed, when there is no offscreen GL.
    std::unique_ptr<Platform::GlWindow> OpenOffscreen();
    int Host(Platform::GlWindow& window, WindowRunner::Plan plan, std::uint32_t seed);

    RunLimit Limit() const;
    float FixedFrameTime() const;
    std::uint32_t FixedSeed() const { return m_Options.seed.value_or(0); }

    LaunchOptions m_Options;
    Platform::SimulatedAdNetwork* m_AdNetwork = nullptr;  // installed in the ad service, which owns it
    std::filesystem::path m_DataFolder;
    std::unique_ptr<Platform::DataFolderLock> m_FolderLock;  // held for the whole run
    // The bot's own folder when no --data-dir is given, removed at the end: it plays a new
    // game and never touches the player's save.
    std::optional<std::filesystem::path> m_ScratchFolder;
    TunedRemoteConfigStore* m_Tuning = nullptr;  // installed in the remote-config service, which owns it
};

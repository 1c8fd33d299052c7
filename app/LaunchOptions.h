#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/RemoteTuning.h"

// How the game is hosted: a real window, GL rendering with no display, or no rendering at all.
enum class RunMode { Window, Offscreen, Headless };

// What the command line asked for. Absent values mean "the default for the mode".
struct LaunchOptions {
    RunMode mode = RunMode::Window;
    std::optional<std::filesystem::path> dataDir;
    // Handed on to the remote-configuration store, which reads and checks the file itself.
    std::optional<std::filesystem::path> remoteConfig;
    std::optional<double> seconds;       // game time after which the run quits cleanly
    std::optional<std::int64_t> frames;  // frames after which the run quits cleanly
    // Fixed frame rate of headless and offscreen runs; none: 60, and 10 for the autoplay bot.
    std::optional<float> fps;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> script;  // a play script, run headless
    bool strict = false;                          // a script's press that misses fails the run
    bool autoplay = false;                        // the balancing bot plays, headless
    // A PNG of the last frame drawn, written when the run ends; needs a window or --offscreen.
    std::optional<std::filesystem::path> screenshot;
    // Instead of playing: write the data folder's save to this file, or install the save of one.
    std::optional<std::filesystem::path> exportSave;
    std::optional<std::filesystem::path> importSave;
    // Kept up to date with the shown buttons and texts where a pointer meets them (LayoutReport),
    // for tests that drive the window from outside; needs a window or --offscreen.
    std::optional<std::filesystem::path> layout;
    // The size of the window, or of the offscreen picture; none: 540x960.
    std::optional<glm::ivec2> window;
    // The balancing bot's player (a built-in name or a JSON file; none: "bot"), its time series
    // and purchase list, the time between two rows, and single tuning values changed for the run.
    std::optional<std::string> profile;
    std::optional<std::filesystem::path> timeline;
    std::optional<std::filesystem::path> purchases;
    std::optional<double> every;
    std::vector<RemoteTuning> tunes;
};

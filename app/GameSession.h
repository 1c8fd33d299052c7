#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/EventSystem.h"
#include "platform/loop/Engine.h"

// The running game: an engine with the authored content registered and the first scene loaded.
// Whatever hosts it (headless loop, window) only steps it and shuts it down.
class GameSession {
public:
    struct ScreenMetrics {
        glm::ivec2 size;           // pixels
        std::optional<float> dpi;  // none: the engine's phone-like default
    };

    // Without metrics the engine keeps its reference phone screen and opens no sound output, as
    // headless runs want; a session drawn on a screen (a window, offscreen) also plays sound.
    // Without a fixed step, the engine's own.
    GameSession(const std::filesystem::path& dataFolder, std::uint32_t seed,
                std::optional<ScreenMetrics> screen = std::nullopt, std::optional<float> fixedStep = std::nullopt);

    Platform::Engine& GetEngine() { return m_Engine; }
    // Waits for the saves still being written and logs how many the run made; none when the
    // run's last save reached the disk, else why it did not.
    std::optional<std::string> FinishSaving();
    // The player's pointer: the window's mouse and touches, or a script's clicks.
    Platform::EventSystem& GetEventSystem() { return m_EventSystem; }

private:
    static Platform::EngineConfig MakeConfig(std::uint32_t seed, const std::optional<ScreenMetrics>& screen,
                                             std::optional<float> fixedStep);

    Platform::Engine m_Engine;
    Platform::EventSystem m_EventSystem;
};

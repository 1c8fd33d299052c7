#pragma once

#include <SDL.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Foreground.h"
#include "app/RunLimit.h"
#include "app/WallClock.h"
#include "platform/loop/FramePacer.h"

namespace Platform {
class Engine;
class EventSystem;
class FrameRenderer;
class GlWindow;
}  // namespace Platform

// Hosts the game in a GL window: reads SDL's events, steps the engine, draws (a cleared frame,
// then the game's passes) and presents. The same loop serves a real window (real frame times,
// paced by FramePacer) and the offscreen driver (a fixed frame time, as fast as it renders).
//
// When the player turns away (see Foreground) the game saves at once, its sound pauses and it is
// not stepped until the player is back (its still picture is drawn again only when the window is
// uncovered); the time away is no step of the game.
class WindowRunner {
public:
    struct Plan {
        RunLimit limit;
        std::optional<float> fixedFrameTime;              // none: real frame times
        std::optional<std::filesystem::path> screenshot;  // a PNG of the last frame
        std::optional<std::filesystem::path> layout;      // kept up to date with a LayoutReport
    };

    WindowRunner(Platform::GlWindow& window, Platform::Engine& engine, Platform::EventSystem& events, Plan plan);
    ~WindowRunner();

    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Runs until the window is closed, the game quits or the limit is reached, then shuts the
    // engine down while the GL context still exists. The screenshot, when planned, is of the
    // last frame however the run ends. False, with `error` set, when it could not be written.
    bool Run(std::string& error);

    // The same run for a host that owns the frame loop itself (a browser): Begin once, Step each
    // frame until it answers false, then End. Step draws no frame while the game is away.
    void Begin();
    bool Step();
    bool End(std::string& error);
    // Handles the events that came since the last step, at once; true once the window was closed.
    bool PumpEvents();
    // Draws the game as it stands and saves that picture as a PNG; false, with `error`, when it
    // could not be written. The frame is drawn again before it is presented.
    bool Capture(const std::filesystem::path& file, std::string& error);

private:
    void Handle(const SDL_Event& event, bool& closed);
    // A phone may end a game in the background without a word: its progress goes to disk first.
    void Leave();
    void Return();
    void UpdateScreen();
    // The mouse (and a finger, which SDL also reports as the mouse) goes to the UI.
    void RoutePointer(const SDL_Event& event);
    glm::vec2 ToPixels(int x, int y) const;
    glm::ivec2 WindowPoints() const;
    void ReportLayout();
    void Render();
    // Reads the back buffer: after drawing a frame, before presenting it.
    bool SaveScreenshot(std::string& error) const;

    Platform::GlWindow& m_Window;
    Platform::Engine& m_Engine;
    Platform::EventSystem& m_Events;
    Plan m_Plan;
    std::unique_ptr<Platform::FrameRenderer> m_Frame;
    WallClock m_Clock;
    Platform::FramePacer m_Pacer;
    Foreground m_Foreground;
    std::int64_t m_Frames = 0;
    bool m_LayoutWarned = false;  // a report that cannot be written is said once; later ones try again
    bool m_ScreenshotWritten = true;
    std::string m_ScreenshotError;
};

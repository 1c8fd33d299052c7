#include "app/WindowRunner.h"

#include <SDL.h>

#include <cstdint>
#include <iostream>
#include <utility>

#include <glm/vec4.hpp>

#include "app/LayoutReport.h"
#include "content/Content.h"
#include "data/PlayerData.h"
#include "flow/TimeAway.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/render/FontLookup.h"
#include "platform/render/GlyphAtlasCache.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Screenshot.h"

namespace {

// A calm mint green behind everything the game draws.
constexpr glm::vec4 kBackground{0.659f, 0.902f, 0.812f, 1.0f};

// How long a game that is away sleeps between looks at its events: it wakes at once for one; the
// bound only keeps a missed wake-up from holding it.
constexpr int kAwayWaitMilliseconds = 250;

// A report a few times a second is enough for a test that waits for a button to show.
constexpr std::int64_t kLayoutReportEveryFrames = 6;

// Baked once per font and kept for every later start; none where the user has no cache folder.
std::filesystem::path GlyphCacheFile() {
    const std::optional<std::filesystem::path> folder = Platform::GlyphAtlasCache::DefaultFolder();
    return folder ? *folder / "ui-glyphs.atlas" : std::filesystem::path();
}

}  // namespace

WindowRunner::WindowRunner(Platform::GlWindow& window, Platform::Engine& engine, Platform::EventSystem& events,
                           Plan plan)
    : m_Window(window),
      m_Engine(engine),
      m_Events(events),
      m_Plan(std::move(plan)),
      // A font shipped with the game's content comes before the system's.
      m_Frame(std::make_unique<Platform::FrameRenderer>(
          Platform::FontLookup({Content::AssetRoot().parent_path() / "fonts", Platform::FontLookup::kSystemFolder}),
          GlyphCacheFile())),
      m_Pacer(m_Clock),
      m_Foreground(window.Id()) {
    // On a phone SDL would otherwise stop this loop inside its event pump as the game goes to
    // the background, so the background events, and the save they call for, would come only on
    // return; this loop pauses the game itself.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    m_Engine.SetRenderer([this] { Render(); });
}

WindowRunner::~WindowRunner() {
    m_Engine.SetRenderer(nullptr);
}

bool WindowRunner::Run(std::string& error) {
    Begin();
    while (Step()) {
        if (m_Foreground.IsAway()) {
            SDL_WaitEventTimeout(nullptr, kAwayWaitMilliseconds);
        } else if (!m_Plan.fixedFrameTime) {
            m_Pacer.WaitForNextFrame(Platform::FramePacer::FrameRate(Platform::Application::TargetFrameRate(),
                                                                     Platform::Application::BatteryMode()));
        }
    }
    return End(error);
}

void WindowRunner::Begin() {
    UpdateScreen();
}

bool WindowRunner::Step() {
    if (PumpEvents()) {
        // Closed by the player: the back buffer of the frame presented last is gone, so the
        // same state is drawn once more for the picture.
        if (m_Plan.screenshot) {
            Render();
            m_ScreenshotWritten = SaveScreenshot(m_ScreenshotError);
        }
        return false;
    }
    if (m_Foreground.IsAway()) {
        return true;
    }
    m_Engine.Frame(m_Plan.fixedFrameTime ? *m_Plan.fixedFrameTime : m_Pacer.BeginFrame());
    ++m_Frames;
    if (m_Frames % kLayoutReportEveryFrames == 0) {
        ReportLayout();
    }
    const bool last = m_Plan.limit.Reached(m_Frames, m_Engine.GetClock().time) || m_Engine.IsQuitRequested();
    if (last && m_Plan.screenshot) {
        m_ScreenshotWritten = SaveScreenshot(m_ScreenshotError);
    }
    m_Window.Present();
    return !last;
}

bool WindowRunner::End(std::string& error) {
    m_Engine.Shutdown();
    error = m_ScreenshotError;
    return m_ScreenshotWritten;
}

bool WindowRunner::Capture(const std::filesystem::path& file, std::string& error) {
    Render();
    return Platform::Screenshot::WriteBackBufferPng(file, m_Window.DrawableSize(), error);
}

bool WindowRunner::SaveScreenshot(std::string& error) const {
    return Platform::Screenshot::WriteBackBufferPng(*m_Plan.screenshot, m_Window.DrawableSize(), error);
}

void WindowRunner::Render() {
    m_Window.Clear(kBackground);
    m_Frame->Draw(m_Window.DrawableSize());
}

bool WindowRunner::PumpEvents() {
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event, closed);
    }
    return closed;
}

void WindowRunner::Handle(const SDL_Event& event, bool& closed) {
    switch (m_Foreground.Handle(event)) {
        case Foreground::Change::Left:
            Leave();
            break;
        case Foreground::Change::Returned:
            Return();
            break;
        case Foreground::Change::None:
            break;
    }
    if (event.type == SDL_QUIT) {
        closed = true;
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
               event.type == SDL_MOUSEMOTION) {
        RoutePointer(event);
    } else if (event.type == SDL_APP_LOWMEMORY) {
        Platform::Application::NotifyLowMemory();
    } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == m_Window.Id()) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                closed = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                UpdateScreen();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                // A paused game draws no frames of its own, but its window, uncovered, still shows it.
                if (m_Foreground.IsAway()) {
                    Render();
                    m_Window.Present();
                }
                break;
            default:
                break;
        }
    }
}

void WindowRunner::Leave() {
    Korvel::Flow::TimeAway::OnPause();
    if (Korvel::Data::PlayerData* player = Korvel::Data::PlayerData::Instance()) {
        player->SaveData();
        player->FlushSaves();
    }
    if (Platform::AudioDevice* audio = m_Engine.GetAudio()) {
        audio->SetPaused(true);
    }
    ReportLayout();
}

void WindowRunner::Return() {
    if (Platform::AudioDevice* audio = m_Engine.GetAudio()) {
        audio->SetPaused(false);
    }
    m_Pacer.Resume();
    // The game stood still while away: the time away pays as a closed game's does.
    Korvel::Flow::TimeAway::OnResume();
    ReportLayout();
}

void WindowRunner::RoutePointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        m_Events.PointerMove(ToPixels(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const glm::vec2 position = ToPixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        m_Events.PointerDown(position);
    } else {
        m_Events.PointerUp(position);
    }
}

// SDL gives the mouse in window points; the UI works in drawable pixels (they differ on
// high-density screens).
glm::vec2 WindowRunner::ToPixels(int x, int y) const {
    const glm::vec2 points = WindowPoints();
    const glm::vec2 drawable = m_Window.DrawableSize();
    const glm::vec2 scale = points.x > 0 && points.y > 0 ? drawable / points : glm::vec2(1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

glm::ivec2 WindowRunner::WindowPoints() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(SDL_GetWindowFromID(m_Window.Id()), &size.x, &size.y);
    return size;
}

void WindowRunner::UpdateScreen() {
    const glm::ivec2 size = m_Window.DrawableSize();
    Platform::Screen::SetSize(size.x, size.y);
    if (const std::optional<float> dpi = m_Window.Dpi()) {
        Platform::Screen::SetDpi(*dpi);
    }
}

void WindowRunner::ReportLayout() {
    if (!m_Plan.layout) {
        return;
    }
    const Platform::Clock& clock = m_Engine.GetClock();
    const LayoutReport::Moment moment{m_Frames, clock.time, clock.unscaledTime, m_Foreground.IsAway(),
                                      m_Window.DrawableSize(), WindowPoints()};
    const std::string error = LayoutReport::Write(*m_Plan.layout, moment);
    if (!error.empty() && !m_LayoutWarned) {
        m_LayoutWarned = true;
        std::cerr << "spiralmint: warning: --layout: " << error
                  << "; the report there is not up to date, and the game plays on and tries again\n";
    }
}

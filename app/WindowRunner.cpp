#include "app/WindowRunner.h"

#include <SDL.h>

#include <cstdint>
#include <utility>

#include <glm/vec4.hpp>

#include "app/WallClock.h"
#include "content/Content.h"
#include "data/PlayerData.h"
#include "platform/input/EventSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/render/FontLookup.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Screenshot.h"

namespace {

// A calm mint green behind everything the game draws.
constexpr glm::vec4 kBackground{0.659f, 0.902f, 0.812f, 1.0f};

// Without vsync or a rate asked by the game, a frame loop would spin a core at full speed.
constexpr int kDefaultFrameRate = 60;

}  // namespace

WindowRunner::WindowRunner(Platform::GlWindow& window, Platform::Engine& engine, Platform::EventSystem& events,
                           Plan plan)
    : m_Window(window),
      m_Engine(engine),
      m_Events(events),
      m_Plan(std::move(plan)),
      // A font shipped with the game's content comes before the system's.
      m_Frame(std::make_unique<Platform::FrameRenderer>(Platform::FontLookup(
          {Content::AssetRoot().parent_path() / "fonts", Platform::FontLookup::kSystemFolder}))) {
    m_Engine.SetRenderer([this] { Render(); });
}

WindowRunner::~WindowRunner() {
    m_Engine.SetRenderer(nullptr);
}

bool WindowRunner::Run(std::string& error) {
    UpdateScreen();
    WallClock clock;
    std::int64_t frames = 0;
    bool written = true;
    for (;;) {
        if (PumpEvents()) {
            // Closed by the player: the back buffer of the frame presented last is gone, so the
            // same state is drawn once more for the picture.
            if (m_Plan.screenshot) {
                Render();
                written = SaveScreenshot(error);
            }
            break;
        }
        m_Engine.Frame(m_Plan.fixedFrameTime ? *m_Plan.fixedFrameTime : clock.Tick());
        ++frames;
        const bool last =
            m_Plan.limit.Reached(frames, m_Engine.GetClock().time) || m_Engine.IsQuitRequested();
        if (last && m_Plan.screenshot) {
            written = SaveScreenshot(error);
        }
        m_Window.Present();
        if (last) {
            break;
        }
        if (!m_Plan.fixedFrameTime) {
            Pace(clock);
        }
    }
    m_Engine.Shutdown();
    return written;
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
        if (event.type == SDL_QUIT) {
            closed = true;
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                   event.type == SDL_MOUSEMOTION) {
            RoutePointer(event);
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Platform::Application::NotifyLowMemory();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            SaveBeforeBackground();
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == m_Window.Id()) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closed = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdateScreen();
                    break;
                default:
                    break;
            }
        }
    }
    return closed;
}

void WindowRunner::SaveBeforeBackground() {
    if (Korvel::Data::PlayerData* player = Korvel::Data::PlayerData::Instance()) {
        player->SaveData();
        player->FlushSaves();
    }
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
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(m_Window.Id()), &width, &height);
    const glm::vec2 drawable = m_Window.DrawableSize();
    const glm::vec2 scale = width > 0 && height > 0 ? drawable / glm::vec2(width, height) : glm::vec2(1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

void WindowRunner::UpdateScreen() {
    const glm::ivec2 size = m_Window.DrawableSize();
    Platform::Screen::SetSize(size.x, size.y);
    if (const std::optional<float> dpi = m_Window.Dpi()) {
        Platform::Screen::SetDpi(*dpi);
    }
}

void WindowRunner::Pace(const WallClock& clock) const {
    const int asked = Platform::Application::TargetFrameRate();
    if (asked > 0) {
        clock.WaitForFrameRate(asked);
    } else if (!m_Window.HasVsync()) {
        clock.WaitForFrameRate(kDefaultFrameRate);
    }
}

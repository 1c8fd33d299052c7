#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct SDL_Window;

namespace Platform {

struct GlWindowConfig {
    std::string title;
    glm::ivec2 size{540, 960};  // logical size; the drawable may be larger on high-dpi screens
    // SDL's offscreen driver: GL ES through EGL with no display, for screenshots and tests.
    bool offscreen = false;
};

// A window with an OpenGL ES 3.0 context, current on the calling thread. It owns SDL's video
// subsystem for its lifetime, so nothing of SDL video is left running after it is gone.
//
// A window asked for a display refuses SDL's offscreen and dummy drivers: SDL falls back to them
// silently when there is no display, and an invisible window that only closes on quit would hang.
class GlWindow {
public:
    // Null when no window or context can be made; `error` then says why, with SDL's reason.
    static std::unique_ptr<GlWindow> Open(const GlWindowConfig& config, std::string& error);
    ~GlWindow();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 DrawableSize() const;  // in pixels
    std::optional<float> Dpi() const;  // none when the driver cannot tell
    bool HasVsync() const { return m_Vsync; }
    std::uint32_t Id() const;

    // Sets the viewport to the whole drawable and clears it; the start of every frame's drawing.
    void Clear(glm::vec4 colour);
    void Present();

private:
    GlWindow(SDL_Window* window, void* context, bool vsync, bool offscreen);

    SDL_Window* m_Window;
    void* m_Context;  // SDL_GLContext
    bool m_Vsync;
    bool m_Offscreen;
    void* m_PreviousFrame = nullptr;  // offscreen: the fence (GLsync) after the last frame shown
};

}  // namespace Platform

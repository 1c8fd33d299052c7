#include "platform/render/GlWindow.h"

#include <SDL.h>
#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Platform {

namespace {

// Drivers SDL picks on its own when no display answers; neither shows anything to a player.
bool IsHeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

void RequestGlesContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// An offscreen start overrides the driver, so that an SDL_VIDEODRIVER in the environment cannot
// send it to X, and resets the choice afterwards, so that a later window does not inherit it.
bool StartVideo(bool offscreen) {
    if (!offscreen) {
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

// Adaptive vsync first (a late frame tears instead of waiting a whole refresh), then plain.
bool EnableVsync() {
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer looks for leaks at exit. Mesa unloads its DRI driver when SDL terminates the EGL
// display, and the driver's one-time set-up, held only by the driver's globals, then reads as
// leaked, with no frames left to name or suppress it. Sanitizer builds keep the driver mapped
// until exit, so that memory stays reachable and leak reports are about the game's own code.
void KeepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so") || name.find("libgallium") != std::string_view::npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            }
            return 0;
        },
        &drivers);
    // Outside the iteration: it holds the loader's lock, which dlopen takes too.
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#else
void KeepGlDriversLoaded() {}
#endif

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowConfig& config, std::string& error) {
    if (!StartVideo(config.offscreen)) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!config.offscreen && IsHeadlessDriver(driver)) {
        error = "no display found (SDL fell back to its '" + std::string(driver) + "' driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestGlesContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.size.x, config.size.y,
                                          flags);
    if (!window) {
        error = std::string("the window could not be created: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    KeepGlDriversLoaded();
    // Offscreen frames are stepped, not shown: waiting for a refresh would only slow them down.
    const bool vsync = !config.offscreen && EnableVsync();
    if (config.offscreen) {
        SDL_GL_SetSwapInterval(0);
    }
    return std::unique_ptr<GlWindow>(new GlWindow(window, context, vsync, config.offscreen));
}

GlWindow::GlWindow(SDL_Window* window, void* context, bool vsync, bool offscreen)
    : m_Window(window), m_Context(context), m_Vsync(vsync), m_Offscreen(offscreen) {}

GlWindow::~GlWindow() {
    if (m_PreviousFrame != nullptr) {
        glDeleteSync(static_cast<GLsync>(m_PreviousFrame));
    }
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

std::optional<float> GlWindow::Dpi() const {
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    float diagonal = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
        !(diagonal > 0.0f)) {
        return std::nullopt;
    }
    return diagonal;
}

std::uint32_t GlWindow::Id() const {
    return SDL_GetWindowID(m_Window);
}

void GlWindow::Clear(glm::vec4 colour) {
    const glm::ivec2 size = DrawableSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlWindow::Present() {
    // The offscreen driver's swap is no swap at all and flushes nothing: without this, the
    // driver would keep every frame's commands, and the data they draw, for the whole run.
    glFlush();
    SDL_GL_SwapWindow(m_Window);
    // Nor does it wait for anything, so the loop would run frames ahead of a software
    // rasteriser that queues memory for each one in flight. Offscreen, where no frame is
    // shown, the loop waits for the frame before this one: one frame is drawn while the next is
    // made, and no more are kept. A real window's swap already holds the loop to the frames the
    // driver keeps in flight.
    if (m_Offscreen) {
        if (m_PreviousFrame != nullptr) {
            glClientWaitSync(static_cast<GLsync>(m_PreviousFrame), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(static_cast<GLsync>(m_PreviousFrame));
        }
        m_PreviousFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
}

}  // namespace Platform

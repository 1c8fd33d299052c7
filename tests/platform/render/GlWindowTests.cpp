#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "platform/render/GlWindow.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(GlWindowTests, OffscreenGivesAGlEs3ContextOfTheAskedSize) {
    std::string error;
    auto window = Platform::GlWindow::Open({"test", {64, 32}, true}, error);
    if (!window) {
        GTEST_SKIP() << "no offscreen GL on this machine: " << error;
    }
    EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), StartsWith("OpenGL ES 3"));
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(64, 32));
    EXPECT_FALSE(window->HasVsync());
}

// SDL drops to its offscreen driver on its own when no display answers; a window that nobody
// can see or close must be reported as missing, not opened.
TEST(GlWindowTests, AWindowRefusesTheOffscreenDriver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string error;
    auto window = Platform::GlWindow::Open({"test", {64, 32}, false}, error);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(window, nullptr);
    EXPECT_THAT(error, HasSubstr("no display found"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u)
        << "a refused window must not leave SDL video running";
}

}  // namespace

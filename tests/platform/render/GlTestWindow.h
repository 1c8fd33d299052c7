#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/loop/Screen.h"
#include "platform/render/GlWindow.h"
#include "platform/ui/UiTestTree.h"

namespace GlTestWindow {

using Pixel = std::array<int, 4>;

// A running engine whose screen is a small offscreen GL window, cleared black before drawing;
// the test is skipped where no offscreen GL is available. A canvas without scaler measures in
// pixels, with its origin at the bottom-left, as GL reads pixels back.
class UiGlTest : public UiTestTree::UiTest {
protected:
    static constexpr glm::ivec2 kSize{160, 120};

    void SetUp() override {
        std::string error;
        m_Window = Platform::GlWindow::Open({"test", kSize, true}, error);
        if (!m_Window) {
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
        Platform::Screen::SetSize(kSize.x, kSize.y);
    }

    void Clear() { m_Window->Clear({0.0f, 0.0f, 0.0f, 1.0f}); }

    static Pixel At(glm::ivec2 point) {
        std::array<unsigned char, 4> bytes{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(point.x, point.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return {bytes[0], bytes[1], bytes[2], 255};  // the screen ignores alpha
    }

    static constexpr Pixel kBlack{0, 0, 0, 255};

    std::unique_ptr<Platform::GlWindow> m_Window;
};

// Colours read back within a step or two of what was asked, as blending rounds.
MATCHER_P(IsNear, expected, "") {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(arg[i] - expected[i]) > 2) {
            return false;
        }
    }
    return true;
}

}  // namespace GlTestWindow

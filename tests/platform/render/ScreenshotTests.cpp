/*
 * Draws known colours into a small offscreen GL window, saves the back buffer as a PNG and decodes
 * the file to check its orientation and opacity, and checks the error when the file cannot be
 * written. SetUp opens the window and names a file in a scratch folder; the tests then clear,
 * write and, where the write should succeed, call Load. Without offscreen GL they are skipped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/GlWindow.h"
#include "platform/render/Screenshot.h"
#include "support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;
using Pixel = std::array<unsigned char, 4>;

class ScreenshotTests : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{8, 6};

    void SetUp() override {
        std::string error;
        m_Window = Platform::GlWindow::Open({"test", kSize, true}, error);
        if (!m_Window) {
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
        m_File = m_Scratch.Path() / "screenshot.png";
    }

    // Reads the PNG back as top-down RGBA.
    std::vector<Pixel> Load() const {
        // The last argument asks for four channels whatever the file holds, so stepping by four
        // below is right; channels receives the file's own count.
        int width = 0, height = 0, channels = 0;
        unsigned char* data = stbi_load(m_File.c_str(), &width, &height, &channels, 4);
        EXPECT_NE(data, nullptr);
        EXPECT_EQ(glm::ivec2(width, height), kSize);
        std::vector<Pixel> pixels;
        // A failed EXPECT does not return, so the loop tests data itself and a failed load gives
        // an empty list.
        for (int i = 0; data && i < width * height; ++i) {
            pixels.push_back({data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]});
        }
        stbi_image_free(data);
        return pixels;
    }

    const ScratchFolder m_Scratch{"spiralmint-screenshot"};
    std::unique_ptr<Platform::GlWindow> m_Window;
    std::filesystem::path m_File;
};

// GL counts rows from the bottom, a PNG from the top: the picture must not come out upside down.
TEST_F(ScreenshotTests, TheTopOfTheScreenIsTheTopOfThePicture) {
    m_Window->Clear({0.0f, 0.0f, 1.0f, 1.0f});
    glEnable(GL_SCISSOR_TEST);
    // Row 3 up to the top, 6 - 3 = 3 rows: glClear keeps to the scissor box, so the upper half
    // turns red and the lower stays blue.
    glScissor(0, kSize.y / 2, kSize.x, kSize.y - kSize.y / 2);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    std::string error;
    ASSERT_TRUE(Platform::Screenshot::WriteBackBufferPng(m_File, kSize, error)) << error;
    const std::vector<Pixel> pixels = Load();
    // Must be an ASSERT, as front and back may not be called on an empty list.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize.x * kSize.y));
    EXPECT_EQ(pixels.front(), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixels.back(), (Pixel{0, 0, 255, 255}));
}

// Where the back buffer keeps alpha, whatever blending left there must not leak into the picture.
TEST_F(ScreenshotTests, ThePictureIsOpaqueWhateverAlphaWasDrawn) {
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    if (alphaBits == 0) {
        GTEST_SKIP() << "this driver's back buffer has no alpha to leak";
    }
    // Alpha is cleared to 0, so a leak would read back as 0 and not 255.
    m_Window->Clear({0.0f, 1.0f, 0.0f, 0.0f});
    std::string error;
    ASSERT_TRUE(Platform::Screenshot::WriteBackBufferPng(m_File, kSize, error)) << error;
    for (const Pixel& pixel : Load()) {
        EXPECT_EQ(pixel[3], 255);
    }
}

TEST_F(ScreenshotTests, AnUnwritableFileIsAnErrorNamingIt) {
    m_Window->Clear({0.0f, 0.0f, 0.0f, 1.0f});
    // The folder is never created, so there is nowhere to write the file.
    const std::filesystem::path file = m_File.parent_path() / "no-such-folder-spiralmint" / "x.png";
    std::string error;
    EXPECT_FALSE(Platform::Screenshot::WriteBackBufferPng(file, kSize, error));
    EXPECT_THAT(error, HasSubstr(file.string()));
}

}  // namespace

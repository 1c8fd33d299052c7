/*
 * Draws a canvas with a box and a label through the whole frame renderer, with and without a font,
 * and checks pixels read back from the offscreen window along with the log. The renderer is
 * created before the screen is filled, and the window is cleared before each Draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GlTestWindow.h"
#include "platform/render/FontLookup.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Text.h"

namespace {

using GlTestWindow::IsNear;
using GlTestWindow::Pixel;

class FrameRendererTest : public GlTestWindow::UiGlTest {
protected:
    // A label over a red box, both centred.
    void MakeScreen() {
        Platform::Canvas& canvas = MakeCanvas("Canvas");
        // Covers x from 30 to 130 and y from 20 to 100 of the 160 x 120 window, so both sampled
        // pixels fall within it.
        MakeImage(canvas, "Box", {80.0f, 60.0f}, {100.0f, 80.0f}).m_Color = {1.0f, 0.0f, 0.0f, 1.0f};
        auto& label =
            MakeRect(canvas, "Label", {80.0f, 60.0f}, {160.0f, 80.0f}).GetGameObject().AddComponent<Platform::Text>();
        label.m_Text = "I";
        label.m_FontSize = 60.0f;
    }
};

TEST_F(FrameRendererTest, WithoutAFontOneErrorSaysHowToGetItAndTheRestIsDrawn) {
    const std::filesystem::path nowhere = "/no/such/folder/fonts";
    Platform::FrameRenderer frame{Platform::FontLookup({nowhere})};
    MakeScreen();
    // Several frames are drawn so that an error repeated per frame would raise the count above
    // one.
    for (int i = 0; i < 3; ++i) {
        Clear();
        frame.Draw(kSize);
    }
    EXPECT_EQ(log.CountOf("no UI font found"), 1);
    EXPECT_TRUE(log.Contains(nowhere.string()));
    EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
    EXPECT_THAT(At({80, 60}), IsNear(Pixel{255, 0, 0, 255})) << "the label is left out, the box stays";
    EXPECT_EQ(frame.GetUiRenderer()->GetQuadCount(), 1u);
}

TEST_F(FrameRendererTest, TheSystemFontDrawsTheLabelsOverTheImages) {
    Platform::FrameRenderer frame{Platform::FontLookup({std::filesystem::path(Platform::FontLookup::kSystemFolder)})};
    // Asked before any drawing, so this relies on the renderer looking for its font on
    // construction.
    if (log.Contains("no UI font found")) {
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    MakeScreen();
    Clear();
    frame.Draw(kSize);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
    EXPECT_THAT(At({80, 60}), IsNear(Pixel{255, 255, 255, 255}));
    // Inside the box but well left of the letter's stroke, so the image must show through the
    // label's rectangle.
    EXPECT_THAT(At({40, 60}), IsNear(Pixel{255, 0, 0, 255}));
}

}  // namespace

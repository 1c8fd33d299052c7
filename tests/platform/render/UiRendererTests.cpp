/*
 * Draws small UI scenes through the real renderer into a GL window and reads single pixels back. A
 * test adds images or labels to the fixture's canvas and then calls Draw, which creates the
 * renderer, clears the window and draws once. Pixel coordinates start at the lower left with y up.
 * Colours that pass through blending or edge smoothing are compared with a tolerance, the
 * untouched background exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GlTestWindow.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Text.h"
#include "RenderTestFonts.h"

namespace {

using GlTestWindow::IsNear;
using GlTestWindow::Pixel;
using Platform::Image;
using Platform::UiRenderer;

class UiRendererTest : public GlTestWindow::UiGlTest {
protected:
    void SetUp() override {
        UiGlTest::SetUp();
        // A skip in the base class returns only from its own SetUp, so it has to be checked here
        // before the canvas is made.
        if (IsSkipped()) {
            return;
        }
        m_Canvas = &MakeCanvas("Canvas");
    }

    // Draws the scene's UI once, without a font unless asked.
    void Draw(std::optional<Platform::GlyphAtlas> font = std::nullopt) {
        // The renderer takes ownership of the atlas. Callers pass *font, which copies the shared
        // one and leaves it intact for other tests.
        m_Renderer = UiRenderer::Create(std::move(font));
        ASSERT_NE(m_Renderer, nullptr);
        Clear();
        m_Renderer->Draw(kSize);
    }

    Image& MakeBox(glm::vec2 centre, glm::vec2 size, const glm::vec4& color) {
        Image& image = MakeImage(*m_Canvas, "Box", centre, size);
        image.m_Color = color;
        return image;
    }

    Platform::Text& MakeLabel(const std::string& text) {
        // The label's rectangle is centred at (80, 60) and reaches from (0, 20) to (160, 100).
        Platform::GameObject& object = MakeRect(*m_Canvas, "Label", {80.0f, 60.0f}, {160.0f, 80.0f}).GetGameObject();
        auto& label = object.AddComponent<Platform::Text>();
        label.m_Text = text;
        label.m_FontSize = 60.0f;
        return label;
    }

    Platform::Canvas* m_Canvas = nullptr;
    std::unique_ptr<UiRenderer> m_Renderer;
};

TEST_F(UiRendererTest, AnImageCoversItsRectangleInItsColourTimesItsTint) {
    MakeBox({40.0f, 60.0f}, {40.0f, 40.0f}, {0.2f, 0.8f, 1.0f, 1.0f}).SetTint({1.0f, 0.5f, 1.0f, 1.0f});
    Draw();
    // 0.2 * 1 gives 51 and 0.8 * 0.5 = 0.4 gives 102. The box covers x 20 to 60 and y 40 to 80, so
    // the two black samples lie just left of it and just above it.
    EXPECT_THAT(At({40, 60}), IsNear(Pixel{51, 102, 255, 255}));
    EXPECT_THAT(At({21, 41}), IsNear(Pixel{51, 102, 255, 255})) << "square corners reach the corner pixel";
    EXPECT_EQ(At({18, 60}), GlTestWindow::UiGlTest::kBlack);
    EXPECT_EQ(At({40, 82}), GlTestWindow::UiGlTest::kBlack);
}

TEST_F(UiRendererTest, RoundedCornersLeaveTheCornersOut) {
    // A radius of half the side leaves no straight edge. The point (53, 60) is about 27 from the
    // centre and inside; (52, 32) is about 39 away and outside, though still within the box.
    MakeBox({80.0f, 60.0f}, {60.0f, 60.0f}, glm::vec4(1.0f)).m_CornerRadius = 30.0f;  // a disc
    Draw();
    EXPECT_THAT(At({80, 60}), IsNear(Pixel{255, 255, 255, 255}));
    EXPECT_THAT(At({53, 60}), IsNear(Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At({52, 32}), GlTestWindow::UiGlTest::kBlack);
    EXPECT_EQ(At({107, 88}), GlTestWindow::UiGlTest::kBlack);
}

TEST_F(UiRendererTest, AHorizontalFillDrawsItsLeftPart) {
    Image& bar = MakeBox({80.0f, 60.0f}, {100.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // No fill method is set, so this also relies on horizontal being the default. The box runs
    // from 30 to 130 and its left half ends at 80.
    bar.m_FillAmount = 0.5f;
    Draw();
    EXPECT_THAT(At({40, 60}), IsNear(Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At({100, 60}), GlTestWindow::UiGlTest::kBlack);
}

TEST_F(UiRendererTest, ARadialFillRunsClockwiseFromTwelve) {
    Image& dial = MakeBox({80.0f, 60.0f}, {60.0f, 60.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    dial.m_FillMethod = Image::FillMethod::Radial360;
    dial.m_FillAmount = 0.25f;
    Draw();
    EXPECT_THAT(At({90, 70}), IsNear(Pixel{255, 0, 0, 255}));  // between twelve and three
    // Left of twelve and below three, both inside the box: they would be red if the fill ran
    // anticlockwise or went past a quarter.
    EXPECT_EQ(At({70, 70}), GlTestWindow::UiGlTest::kBlack);
    EXPECT_EQ(At({90, 50}), GlTestWindow::UiGlTest::kBlack);
}

TEST_F(UiRendererTest, LaterGraphicsBlendOverEarlierOnes) {
    MakeBox({80.0f, 60.0f}, {60.0f, 60.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    MakeBox({80.0f, 60.0f}, {20.0f, 20.0f}, {0.0f, 0.0f, 1.0f, 0.5f});
    Draw();
    // Half of the blue over half of the red: 127.5 each, rounded to 128.
    EXPECT_THAT(At({80, 60}), IsNear(Pixel{128, 0, 128, 255}));
    EXPECT_THAT(At({60, 60}), IsNear(Pixel{255, 0, 0, 255}));
}

TEST_F(UiRendererTest, ALabelIsDrawnInTheColourOfItsTags) {
    const Platform::GlyphAtlas* font = RenderTestFonts::System();
    // The installed font is optional, so its absence skips the test.
    if (font == nullptr) {
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    MakeLabel("<color=#00FF00FF>I</color>");
    Draw(*font);
    // The centred capital's stroke runs through the middle of the label.
    EXPECT_THAT(At({80, 60}), IsNear(Pixel{0, 255, 0, 255}));
    // These two points lie inside the label's rectangle, beside and above the letter, so a glyph
    // drawn as a solid block over the rectangle would be noticed.
    EXPECT_EQ(At({20, 60}), GlTestWindow::UiGlTest::kBlack);
    EXPECT_EQ(At({80, 95}), GlTestWindow::UiGlTest::kBlack);
}

TEST_F(UiRendererTest, ImagesAndLabelsTogetherAreOneDrawCall) {
    const Platform::GlyphAtlas* font = RenderTestFonts::System();
    if (font == nullptr) {
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    MakeBox({80.0f, 60.0f}, {100.0f, 100.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    MakeLabel("Hi");
    // An image after the label makes the order image, glyphs, image, which must not split the
    // batch.
    MakeBox({10.0f, 10.0f}, {10.0f, 10.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    Draw(*font);
    // Two boxes and the two letters of "Hi".
    EXPECT_EQ(m_Renderer->GetQuadCount(), 4u);
    EXPECT_EQ(m_Renderer->GetDrawCallCount(), 1);
    EXPECT_THAT(At({10, 10}), IsNear(Pixel{255, 0, 0, 255}));
}

TEST_F(UiRendererTest, NothingToDrawIsNoDrawCall) {
    Draw();
    // The canvas exists but holds no graphics, so the batch is empty and the window keeps its
    // cleared colour.
    EXPECT_EQ(m_Renderer->GetDrawCallCount(), 0);
    EXPECT_EQ(At({80, 60}), GlTestWindow::UiGlTest::kBlack);
}

}  // namespace

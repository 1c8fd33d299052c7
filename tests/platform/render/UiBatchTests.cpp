/*
 * Builds UI trees on a test screen and checks the vertices that the batch makes of them, without
 * drawing anything. Build walks the canvases and appends four vertices per quad, so vertex 4 * n
 * is the first corner of quad n. Corners run bottom-left, top-left, top-right, bottom-right, in
 * screen pixels with y up. Images carry their outline in coord and shape, while glyphs carry atlas
 * coordinates in coord. Labels are laid out only when an atlas is passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/UiBatch.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestTree.h"
#include "RenderTestFonts.h"

namespace {

using Platform::Image;
using Platform::UiVertex;
using Bytes = std::array<std::uint8_t, 4>;

// The 1080 x 1920 test screen; a canvas without scaler measures in pixels.
class UiBatchTest : public UiTestTree::UiTest {
protected:
    // A 80 x 40 image centred at (100, 100): its rectangle runs from (60, 80) to (140, 120).
    Image& MakeBox(Platform::Component& parent, const glm::vec4& color = glm::vec4(1.0f)) {
        Image& image = MakeImage(parent, "Box", {100.0f, 100.0f}, {80.0f, 40.0f});
        image.m_Color = color;
        return image;
    }

    // A 100 x 20 label centred at (100, 100): its rectangle starts at (50, 90).
    Platform::Text& MakeLabel(Platform::Component& parent) {
        Platform::GameObject& object = MakeRect(parent, "Label", {100.0f, 100.0f}, {100.0f, 20.0f}).GetGameObject();
        return object.AddComponent<Platform::Text>();
    }

    // Returns the batch's own vertices, which the next Build replaces; copy a value that has to
    // outlive it.
    const std::vector<UiVertex>& Build(const Platform::GlyphAtlas* atlas = nullptr) {
        m_Batch.Build(atlas);
        return m_Batch.GetVertices();
    }

    std::vector<Bytes> QuadColors() const {
        std::vector<Bytes> colors;
        // Takes the first corner of each quad to stand for the whole quad, in drawing order.
        for (std::size_t i = 0; i < m_Batch.GetVertices().size(); i += 4) {
            colors.push_back(m_Batch.GetVertices()[i].color);
        }
        return colors;
    }

    Platform::UiBatch m_Batch;
};

TEST_F(UiBatchTest, AnImageIsAQuadInScreenPixelsOfItsScaledCanvas) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    // The reference is twice the 1080 x 1920 screen on both axes, so the scale is 0.5 and the
    // corner (60, 80) lands on (30, 40).
    canvas.GetGameObject().AddComponent<Platform::CanvasScaler>().m_ReferenceResolution = {2160.0f, 3840.0f};
    MakeBox(canvas);  // half a pixel per canvas unit

    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(vertices[1].position, glm::vec2(30.0f, 60.0f));
    EXPECT_EQ(vertices[2].position, glm::vec2(70.0f, 60.0f));
    EXPECT_EQ(vertices[3].position, glm::vec2(70.0f, 40.0f));
    EXPECT_EQ(vertices[0].kind, UiVertex::Kind::Image);
    // The outline is tested in the image's own units, from its centre.
    EXPECT_EQ(vertices[0].coord, glm::vec2(-40.0f, -20.0f));
    EXPECT_EQ(vertices[2].coord, glm::vec2(40.0f, 20.0f));
    // shape holds half the width, half the height, the corner radius and the radial fill, where 1
    // means unclipped.
    EXPECT_EQ(vertices[0].shape, glm::vec4(40.0f, 20.0f, 0.0f, 1.0f));
}

// The lip is the same rounded shape, lower and darker, drawn first so the face covers its top.
TEST_F(UiBatchTest, ALipIsTheShapeMovedDownInADarkerShadeBeneathTheFace) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Image& box = MakeBox(canvas, {1.0f, 0.5f, 0.0f, 1.0f});
    box.m_CornerRadius = 8.0f;
    box.m_Lip = 10.0f;

    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 8u);
    // The lip's quad comes first and sits 10 lower than the face: 80 - 10 = 70.
    EXPECT_EQ(vertices[0].position, glm::vec2(60.0f, 70.0f));
    EXPECT_EQ(vertices[2].position, glm::vec2(140.0f, 110.0f));
    EXPECT_EQ(vertices[4].position, glm::vec2(60.0f, 80.0f));
    EXPECT_EQ(vertices[0].coord, vertices[4].coord) << "each tests its own outline";
    EXPECT_EQ(vertices[0].shape, vertices[4].shape);
    const std::vector<Bytes> colors = QuadColors();
    EXPECT_EQ(colors[1], (Bytes{255, 128, 0, 255}));
    // The lip has about 0.72 of the face's colour with alpha untouched: 255 * 0.72 = 183.6 gives
    // 184, and 127.5 * 0.72 = 91.8 gives 92.
    EXPECT_EQ(colors[0], (Bytes{184, 92, 0, 255}));
}

TEST_F(UiBatchTest, ALabelsShadowIsItsGlyphsMovedAndInTheShadowColourBehindThem) {
    const Platform::GlyphAtlas atlas = RenderTestFonts::Monospaced();
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Platform::Text& label = MakeLabel(canvas);
    label.m_Text = "A";
    label.m_Color = {1.0f, 1.0f, 1.0f, 0.5f};
    Build(&atlas);
    ASSERT_EQ(m_Batch.GetQuadCount(), 1u);
    // Copied by value, since building again below replaces the vertices.
    const glm::vec2 plain = m_Batch.GetVertices()[0].position;

    label.m_ShadowColor = {0.0f, 0.0f, 0.0f, 0.8f};
    label.m_ShadowOffset = {3.0f, -4.0f};
    const auto& vertices = Build(&atlas);
    ASSERT_EQ(m_Batch.GetQuadCount(), 2u);
    EXPECT_EQ(vertices[0].position, plain + glm::vec2(3.0f, -4.0f));
    EXPECT_EQ(vertices[4].position, plain);
    // 0.8 * 0.5 = 0.4, and 0.4 * 255 = 102.
    EXPECT_EQ(QuadColors()[0], (Bytes{0, 0, 0, 102})) << "its alpha times the glyph's";
    EXPECT_EQ(QuadColors()[1], (Bytes{255, 255, 255, 128}));
}

TEST_F(UiBatchTest, TheColourIsTheImagesColourTimesItsTint) {
    Image& image = MakeBox(MakeCanvas("Canvas"), {1.0f, 0.5f, 0.2f, 1.0f});
    image.SetTint({0.5f, 1.0f, 1.0f, 0.5f});
    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 4u);
    for (const UiVertex& vertex : vertices) {
        // Channels are multiplied first and then rounded to bytes: 0.5 * 255 = 127.5 becomes 128,
        // and 0.2 * 255 is 51.
        EXPECT_EQ(vertex.color, (Bytes{128, 128, 51, 128}));
    }
}

TEST_F(UiBatchTest, ARotatedImageTurnsWithItsObjectAndKeepsItsOwnOutline) {
    Image& image = MakeBox(MakeCanvas("Canvas"));
    image.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 4u);
    // The bottom-left corner, 40 left of and 20 below the centre, turns a quarter anticlockwise.
    EXPECT_NEAR(vertices[0].position.x, 120.0f, 1e-3f);
    EXPECT_NEAR(vertices[0].position.y, 60.0f, 1e-3f);
    // coord is not rotated, so the outline is still tested against an upright rectangle.
    EXPECT_EQ(vertices[0].coord, glm::vec2(-40.0f, -20.0f));
}

// A fill either shrinks the quad, leaving radialFill at 1, or keeps the full quad and passes the
// amount on for the shader to cut.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    float amount;
    glm::vec2 topRight;  // of the drawn quad, pixels
    float radialFill;    // what the shader is told
};

class UiBatchFillTest : public UiBatchTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiBatchFillTest, AFillClipsTheQuadOrTellsTheShader) {
    Image& image = MakeBox(MakeCanvas("Canvas"));
    image.m_FillMethod = GetParam().method;
    image.m_FillAmount = GetParam().amount;
    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, glm::vec2(60.0f, 80.0f));
    EXPECT_EQ(vertices[2].position, GetParam().topRight);
    // coord is cut along with the position and stays measured from the centre of the full image,
    // at (100, 100).
    EXPECT_EQ(vertices[2].coord, GetParam().topRight - glm::vec2(100.0f, 100.0f));
    // The rounded outline stays the whole rectangle's.
    EXPECT_EQ(glm::vec2(vertices[2].shape), glm::vec2(40.0f, 20.0f));
    EXPECT_FLOAT_EQ(vertices[2].shape.w, GetParam().radialFill);
}

// A quarter of the width ends at 60 + 80 * 0.25 = 80, and half the height at 80 + 40 * 0.5 = 100.
// The amount 1.5 is limited to 1, so the quad does not grow past its rectangle.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiBatchFillTest,
    ::testing::Values(FillCase{"HorizontalQuarter", Image::FillMethod::Horizontal, 0.25f, {80.0f, 120.0f}, 1.0f},
                      FillCase{"VerticalHalf", Image::FillMethod::Vertical, 0.5f, {140.0f, 100.0f}, 1.0f},
                      FillCase{"RadialThirty", Image::FillMethod::Radial360, 0.3f, {140.0f, 120.0f}, 0.3f},
                      FillCase{"OverfullIsFull", Image::FillMethod::Horizontal, 1.5f, {140.0f, 120.0f}, 1.0f}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(UiBatchTest, InvisibleOrEmptyImagesAddNothing) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    // Each image has one reason to vanish: no fill, a NaN fill, a transparent colour, a
    // transparent tint or no height. A single one slipping through would leave vertices behind.
    MakeBox(canvas).m_FillAmount = 0.0f;
    MakeBox(canvas).m_FillAmount = std::nanf("");
    MakeBox(canvas, {1.0f, 1.0f, 1.0f, 0.0f});
    MakeBox(canvas).SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    MakeImage(canvas, "Flat", {100.0f, 100.0f}, {80.0f, 0.0f});
    EXPECT_TRUE(Build().empty());
}

TEST_F(UiBatchTest, TheCornerRadiusIsKeptWithinHalfTheShorterSide) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    // The box is 40 high, which limits the radius to 20. 12 passes unchanged, 100 is cut to 20,
    // and a negative or NaN radius becomes 0.
    for (const float radius : {12.0f, 100.0f, -5.0f, std::nanf("")}) {
        MakeBox(canvas).m_CornerRadius = radius;
    }
    const auto& vertices = Build();
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_FLOAT_EQ(vertices[0].shape.z, 12.0f);
    EXPECT_FLOAT_EQ(vertices[4].shape.z, 20.0f);
    EXPECT_FLOAT_EQ(vertices[8].shape.z, 0.0f);
    EXPECT_FLOAT_EQ(vertices[12].shape.z, 0.0f);
}

TEST_F(UiBatchTest, CanvasesGoBackToFrontThenTheirGraphicsInHierarchyOrder) {
    // The canvas with the higher order is created first, so creation order alone would give the
    // wrong result.
    MakeBox(MakeCanvas("Top", 5), {1.0f, 0.0f, 0.0f, 1.0f});
    Platform::Canvas& low = MakeCanvas("Low", -1);
    Image& parent = MakeBox(low, {0.0f, 0.0f, 1.0f, 1.0f});
    MakeBox(low, {1.0f, 1.0f, 0.0f, 1.0f});
    // The child is created after its parent's yellow sibling yet is drawn before it: a graphic is
    // followed by its children, then by its siblings.
    MakeImage(parent, "Child", {10.0f, 10.0f}, {5.0f, 5.0f}).m_Color = {0.0f, 1.0f, 0.0f, 1.0f};

    Build();
    const std::vector<Bytes> blueGreenYellowRed{
        {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {255, 0, 0, 255}};
    EXPECT_EQ(QuadColors(), blueGreenYellowRed);
}

TEST_F(UiBatchTest, BuildingAgainStartsFromAnEmptyBatch) {
    MakeBox(MakeCanvas("Canvas"));
    Build();
    // A batch that kept the first build's quad would hold 8 vertices here.
    EXPECT_EQ(Build().size(), 4u);
}

TEST_F(UiBatchTest, ALabelIsOneGlyphQuadPerVisibleCharacterAtItsPlace) {
    const Platform::GlyphAtlas atlas = RenderTestFonts::Monospaced();
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    auto& label = MakeLabel(canvas);
    label.m_Text = "a <color=#00FF00FF>b</color>";
    label.m_FontSize = 10.0f;
    label.m_Alignment = Platform::Text::Alignment::UpperLeft;
    label.m_Color = {1.0f, 0.0f, 0.0f, 1.0f};

    const auto& vertices = Build(&atlas);
    ASSERT_EQ(vertices.size(), 8u);
    // The rectangle starts at (50, 90); the baseline lies 8 below its top.
    EXPECT_EQ(vertices[0].position, glm::vec2(50.0f, 102.0f));
    // The space between the letters takes 5 pixels without a quad, so b starts at 50 + 2 * 5.
    EXPECT_EQ(vertices[4].position, glm::vec2(60.0f, 102.0f));
    EXPECT_EQ(vertices[0].kind, UiVertex::Kind::Glyph);
    const Platform::Glyph& a = atlas.Find('a');
    EXPECT_EQ(vertices[0].coord, glm::vec2(a.uvMin.x, a.uvMax.y)) << "the quad's bottom takes the picture's bottom row";
    EXPECT_EQ(vertices[1].coord, a.uvMin);
    // The tag's green replaces the label's red rather than being multiplied with it, which would
    // give black.
    EXPECT_EQ(QuadColors(), (std::vector<Bytes>{{255, 0, 0, 255}, {0, 255, 0, 255}}));
}

TEST_F(UiBatchTest, WithoutAFontLabelsAreLeftOutAndImagesStay) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    MakeLabel(canvas).m_Text = "x";
    MakeBox(canvas);
    // The four vertices are the image's; the label is skipped without stopping the build.
    EXPECT_EQ(Build(nullptr).size(), 4u);
}

}  // namespace

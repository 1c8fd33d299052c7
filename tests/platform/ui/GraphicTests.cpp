/*
 * Covers the values that images and labels hand to drawing: the colour after tinting, the coloured
 * runs of a label, the alignment fractions and the fill amount. The tests set public fields on a
 * fresh component and read the derived value back, with no canvas or layout pass involved.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "UiTestTree.h"

using Platform::ColorRun;
using Platform::GameObject;

namespace {

class GraphicTest : public UiTestTree::UiTest {};

}  // namespace

TEST_F(GraphicTest, TheTintMultipliesTheOwnColour) {
    auto& image = GameObject::Create("Image").AddComponent<Platform::Image>();
    image.m_Color = {1.0f, 0.5f, 0.2f, 1.0f};
    image.SetTint({0.5f, 0.5f, 1.0f, 0.5f});
    EXPECT_EQ(image.GetDrawColor(), glm::vec4(0.5f, 0.25f, 0.2f, 0.5f));
}

TEST_F(GraphicTest, TextRunsTakeTheTagColourOrTheLabelColourTimesTheTint) {
    auto& text = GameObject::Create("Label").AddComponent<Platform::Text>();
    text.m_Text = "Coins <color=#FF0000FF>x2</color>";
    // Cyan has no red, so the second run shows that a tag replaces the label colour: red times the
    // tint gives 0.5 red, while red times cyan would give black.
    text.m_Color = {0.0f, 1.0f, 1.0f, 1.0f};
    text.SetTint({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(text.GetRuns(), (std::vector<ColorRun>{{"Coins ", {0.0f, 0.5f, 0.5f, 1.0f}}, {"x2", {0.5f, 0.0f, 0.0f, 1.0f}}}));
    EXPECT_EQ(text.m_Text, "Coins <color=#FF0000FF>x2</color>") << "the tags stay in the text";
}

TEST_F(GraphicTest, AlignmentGivesFractionsOfTheRectangle) {
    auto& text = GameObject::Create("Label").AddComponent<Platform::Text>();
    // The factor's y grows upwards, so upper is 1 and lower is 0.
    const struct {
        Platform::Text::Alignment alignment;
        glm::vec2 factor;
    } cases[] = {
        {Platform::Text::Alignment::UpperLeft, {0.0f, 1.0f}},
        {Platform::Text::Alignment::MiddleCenter, {0.5f, 0.5f}},
        {Platform::Text::Alignment::LowerRight, {1.0f, 0.0f}},
        {Platform::Text::Alignment::MiddleRight, {1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        text.m_Alignment = c.alignment;
        EXPECT_EQ(text.GetAlignmentFactor(), c.factor);
    }
}

TEST_F(GraphicTest, TheDrawnFillAmountStaysWithinZeroAndOne) {
    auto& image = GameObject::Create("Bar").AddComponent<Platform::Image>();
    // NaN needs its own row: it fails both comparisons of an ordinary clamp and would pass
    // straight through, yet 0 must be drawn.
    const struct {
        float amount;
        float drawn;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        image.m_FillAmount = c.amount;
        EXPECT_FLOAT_EQ(image.GetClampedFillAmount(), c.drawn);
    }
}

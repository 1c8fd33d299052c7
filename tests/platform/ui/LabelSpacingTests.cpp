#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ui/LabelSpacing.h"

namespace {

using Platform::LabelSpacing;
using Platform::Rect;

constexpr glm::vec2 kCanvas{540.0f, 960.0f};
constexpr glm::vec2 kLabel{120.0f, 60.0f};

struct Wanted {
    glm::vec2 centre;
    std::optional<glm::vec2> placedMin;  // none: no room, hidden
};

struct SpacingCase {
    const char* name;
    std::vector<Wanted> labels;  // placed one after another in one frame
};

class LabelSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LabelSpacingTest, LabelsStayOnTheCanvasAndNeverCoverEachOther) {
    LabelSpacing spacing;
    for (const Wanted& wanted : GetParam().labels) {
        const std::optional<Rect> placed = spacing.Place(wanted.centre, kLabel, kCanvas, 1);
        ASSERT_EQ(placed.has_value(), wanted.placedMin.has_value());
        if (placed) {
            EXPECT_EQ(placed->min, *wanted.placedMin);
            EXPECT_EQ(placed->size, kLabel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSpacingTest,
    ::testing::Values(
        SpacingCase{"AloneItStaysWhereItIsWanted", {{{270.0f, 480.0f}, glm::vec2{210.0f, 450.0f}}}},
        // A gate at the screen's edge: its amount is moved in, whole, not cut off.
        SpacingCase{"OffTheLeftEdgeItMovesIn", {{{20.0f, 480.0f}, glm::vec2{0.0f, 450.0f}}}},
        SpacingCase{"OffTheRightAndTopItMovesIn", {{{530.0f, 950.0f}, glm::vec2{420.0f, 900.0f}}}},
        // Three passes in a row over one gate stack up instead of reading as "3600$3600$".
        SpacingCase{"OnePlaceStacksUp",
                    {{{270.0f, 480.0f}, glm::vec2{210.0f, 450.0f}},
                     {{270.0f, 480.0f}, glm::vec2{210.0f, 510.0f}},
                     {{270.0f, 490.0f}, glm::vec2{210.0f, 570.0f}}}},
        // Two gates side by side whose amounts would touch: the second goes up past the first.
        SpacingCase{"SideBySideTheLaterGoesUp",
                    {{{270.0f, 480.0f}, glm::vec2{210.0f, 450.0f}}, {{350.0f, 470.0f}, glm::vec2{290.0f, 510.0f}}}},
        SpacingCase{"ApartBothStay",
                    {{{100.0f, 480.0f}, glm::vec2{40.0f, 450.0f}}, {{400.0f, 480.0f}, glm::vec2{340.0f, 450.0f}}}},
        // Going up past one can land on another, which it passes too.
        SpacingCase{"PastOneAndThenAnother",
                    {{{270.0f, 540.0f}, glm::vec2{210.0f, 510.0f}},
                     {{270.0f, 620.0f}, glm::vec2{210.0f, 590.0f}},
                     {{270.0f, 520.0f}, glm::vec2{210.0f, 650.0f}}}},
        SpacingCase{"NoRoomUnderTheTopHidesIt",
                    {{{270.0f, 940.0f}, glm::vec2{210.0f, 900.0f}}, {{270.0f, 940.0f}, std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabelSpacingFrameTest, ANewFrameStartsWithNoLabelPlaced) {
    LabelSpacing spacing;
    ASSERT_TRUE(spacing.Place({270.0f, 480.0f}, kLabel, kCanvas, 1));
    const std::optional<Rect> next = spacing.Place({270.0f, 480.0f}, kLabel, kCanvas, 2);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->min, glm::vec2(210.0f, 450.0f));
}

}  // namespace

/*
 * Tests a slider's value rules: clamping, rounding, change notices and the fill rectangle it
 * drives. The fixture subscribes one listener that appends what it hears to a list, so tests can
 * compare the notices as well as the value. SetValue and SetRange both put the value through the
 * same limits and notify on a change.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/Slider.h"
#include "UiTestTree.h"

using Platform::GameObject;
using Platform::Slider;

namespace {

class SliderTest : public UiTestTree::UiTest {
protected:
    SliderTest() {
        slider.m_OnValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }

    Slider& slider = GameObject::Create("Loading").AddComponent<Slider>();
    std::vector<float> heard;
};

struct ClampCase {
    const char* name;
    float min;
    float max;
    bool wholeNumbers;
    float input;
    float value;
};

// Rounding can leave a fractional range, so the limits apply after it too: 0.7 rounds to 1 and
// comes back to 0.8. NaN becomes the minimum, and reversed bounds still accept 4 between 0 and 10.
const ClampCase kClamps[] = {
    {"inside the range", 0.0f, 1.0f, false, 0.25f, 0.25f},
    {"below the minimum", 0.0f, 1.0f, false, -0.5f, 0.0f},
    {"above the maximum", 0.0f, 1.0f, false, 1.5f, 1.0f},
    {"infinity", 0.0f, 1.0f, false, std::numeric_limits<float>::infinity(), 1.0f},
    {"not a number", 2.0f, 5.0f, false, std::numeric_limits<float>::quiet_NaN(), 2.0f},
    {"whole numbers round", 0.0f, 10.0f, true, 3.6f, 4.0f},
    {"whole numbers clamp first to the range", 0.0f, 10.0f, true, 12.4f, 10.0f},
    {"whole numbers never leave a fractional range", 0.2f, 0.8f, true, 0.7f, 0.8f},
    {"bounds given in reverse", 10.0f, 0.0f, false, 4.0f, 4.0f},
    {"an empty range", 3.0f, 3.0f, false, 7.0f, 3.0f},
};

}  // namespace

TEST_F(SliderTest, TheValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    for (const ClampCase& c : kClamps) {
        SCOPED_TRACE(c.name);
        slider.SetRange(c.min, c.max);
        // Set for each row because one slider serves them all and would keep the previous row's
        // mode.
        slider.SetWholeNumbers(c.wholeNumbers);
        slider.SetValue(c.input);
        EXPECT_FLOAT_EQ(slider.GetValue(), c.value);
        // NaN fails both comparisons, so the empty range also shows that the fraction isn't
        // computed as 0 / 0.
        EXPECT_GE(slider.GetNormalizedValue(), 0.0f);
        EXPECT_LE(slider.GetNormalizedValue(), 1.0f);
    }
}

TEST_F(SliderTest, ListenersHearChangesOnly) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    // Clamped to 1, which is what listeners hear, not the 2 passed in.
    slider.SetValue(2.0f);
    slider.SetValue(3.0f);  // still the maximum
    slider.SetValueWithoutNotify(0.1f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.1f);
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndNotifies) {
    slider.SetRange(0.0f, 100.0f);
    slider.SetValue(80.0f);
    // Forgets the notice for 80, leaving the one caused by the narrower range.
    heard.clear();
    slider.SetRange(0.0f, 50.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 50.0f);
    EXPECT_EQ(heard, (std::vector<float>{50.0f}));
    EXPECT_FLOAT_EQ(slider.GetNormalizedValue(), 1.0f);
}

TEST_F(SliderTest, TheFillRectangleSpansTheValuesFraction) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Platform::RectTransform& bar = MakeRect(canvas, "Bar", {540, 100}, {800, 40});
    auto& fill = GameObject::Create("Fill", &bar.GetTransform()).AddComponent<Platform::RectTransform>();
    // The slider sets the span through the anchors, and a size delta would be added on top of it.
    fill.SetSizeDelta(glm::vec2(0.0f));
    slider.m_FillRect = &fill;
    slider.SetRange(0.0f, 4.0f);
    slider.SetValue(1.0f);
    // A value of 1 in 0 to 4 is a quarter of the bar's 800, and it shows without a layout pass.
    EXPECT_EQ(fill.GetRect(), (Platform::Rect{{0, 0}, {200, 40}}));
    slider.SetValue(4.0f);
    EXPECT_EQ(fill.GetRect(), (Platform::Rect{{0, 0}, {800, 40}}));
}

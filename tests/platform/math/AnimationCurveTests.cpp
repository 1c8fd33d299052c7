#include <gtest/gtest.h>

#include <cmath>

#include "platform/json/Json.h"
#include "platform/math/AnimationCurve.h"

using Platform::AnimationCurve;

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsTheEndValuesOutside) {
    const AnimationCurve curve({{0.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f, 0.0f}});

    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(99.0f), -1.0f);
}

TEST(AnimationCurveTest, FollowsTheHermiteSplineOfValuesAndSlopesBetweenKeys) {
    // With matching slopes of 1 a straight line is the spline.
    const AnimationCurve line({{0.0f, 0.0f, 1.0f, 1.0f}, {4.0f, 4.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 3.0f);

    // Flat slopes ease in and out: halfway is the mean, a quarter is 5/32 of the rise.
    const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    // The out-slope of the left key and the in-slope of the right key are the ones used.
    const AnimationCurve slopes({{0.0f, 0.0f, 100.0f, 2.0f}, {1.0f, 0.0f, -2.0f, 100.0f}});
    EXPECT_FLOAT_EQ(slopes.Evaluate(0.5f), 0.5f);  // h10 * 2 + h11 * -2 = 0.125 * 2 + (-0.125) * (-2)
}

TEST(AnimationCurveTest, NoKeysIsZeroAndTwoKeysOnOneTimeMakeAStep) {
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);

    const AnimationCurve step({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 7.0f, 0.0f, 0.0f}, {2.0f, 7.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(step.Evaluate(0.999f), 2.0f, 0.001f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 7.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 7.0f);
    EXPECT_TRUE(std::isfinite(step.Evaluate(std::nanf(""))));
}

TEST(AnimationCurveTest, IsCarriedAsItsListOfKeys) {
    const AnimationCurve curve({{0.0f, 1.0f, 0.5f, -0.5f}});
    EXPECT_EQ(Platform::Json::Write(curve), R"({"m_Curve":[{"time":0.0,"value":1.0,"inSlope":0.5,"outSlope":-0.5}]})");

    AnimationCurve read;
    EXPECT_TRUE(Platform::Json::ReadText(R"({"m_Curve":[{"time":2,"value":3,"inSlope":0,"outSlope":1}]})", read).Ok());
    ASSERT_EQ(read.m_Curve.size(), 1u);
    EXPECT_EQ(read.m_Curve[0].time, 2.0f);
    EXPECT_EQ(read.m_Curve[0].outSlope, 1.0f);
}

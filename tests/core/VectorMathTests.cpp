/*
 * Checks the vector and percentage helpers of Utilities against worked values. The clamps and the
 * other pure functions need no engine and use plain tests, while the random vector test runs on
 * the engine fixture.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "core/Utilities.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

namespace {

using Korvel::Core::Utilities;

struct AngleCase {
    float angle;
    float clamped;
};

class EulerAngleClampTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(EulerAngleClampTest, ClampsAroundZeroWithMinusThirtyToThirty) {
    const float angle = GetParam().angle;
    const glm::vec3 clamped = Utilities::EulerAngleClamp({angle, angle, angle}, glm::vec3(-30.0f), glm::vec3(30.0f));
    EXPECT_EQ(clamped, glm::vec3(GetParam().clamped)) << angle;
}

// Angles up to 180 are held to the upper bound, larger ones to the lower bound plus 360. With -30
// and 30, 200 rises to 330 and 350 stays, since it is already above 330; 45 falls to 30. The
// switch lies just past 180: 180 gives 30, 180.5 gives 330.
INSTANTIATE_TEST_SUITE_P(Table, EulerAngleClampTest,
                         ::testing::Values(AngleCase{350.0f, 350.0f}, AngleCase{200.0f, 330.0f},
                                           AngleCase{45.0f, 30.0f}, AngleCase{0.0f, 0.0f},
                                           AngleCase{180.0f, 30.0f}, AngleCase{180.5f, 330.0f},
                                           // the bounds are -1 and 361, not 0 and 360
                                           AngleCase{-5.0f, -1.0f}, AngleCase{365.0f, 361.0f}),
                         [](const ::testing::TestParamInfo<AngleCase>& info) { return TestSupport::ParamName(info.param.angle, info.index); });

TEST(EulerAngleClampTest, EachComponentHasItsOwnBounds) {
    const glm::vec3 clamped =
        Utilities::EulerAngleClamp({350.0f, 200.0f, 45.0f}, {-5.0f, -90.0f, -10.0f}, {5.0f, 90.0f, 10.0f});
    // 350 rises to 360 - 5 = 355, 200 rises to 360 - 90 = 270, and 45 falls to 10.
    EXPECT_EQ(clamped, glm::vec3(355.0f, 270.0f, 10.0f));
}

TEST(Vector3ClampTest, ClampsEachComponentToItsRange) {
    EXPECT_EQ(Utilities::Vector3Clamp({-5.0f, 5.0f, 50.0f}, {0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f}),
              glm::vec3(0.0f, 5.0f, 10.0f));
}

TEST(EditAxisTest, ReplacesTheNamedComponent) {
    using Axis = Utilities::Axis;
    // The three components differ, so a change to the wrong one would show.
    EXPECT_EQ(Utilities::EditAxis({1.0f, 2.0f, 3.0f}, Axis::y, 9.0f), glm::vec3(1.0f, 9.0f, 3.0f));
    EXPECT_EQ(Utilities::EditAxis({1.0f, 2.0f, 3.0f}, Axis::x, 9.0f), glm::vec3(9.0f, 2.0f, 3.0f));
    EXPECT_EQ(Utilities::EditAxis({1.0f, 2.0f, 3.0f}, Axis::z, 9.0f), glm::vec3(1.0f, 2.0f, 9.0f));
}

TEST(GetPercentTest, IsCountTimesHundredOverTotal) {
    EXPECT_FLOAT_EQ(Utilities::GetPercent(1.0f, 4.0f), 25.0f);
    // 3 * 100 / 2 = 150: the result is not capped at 100.
    EXPECT_FLOAT_EQ(Utilities::GetPercent(3.0f, 2.0f), 150.0f);
}

class RandomVector3Test : public TestSupport::EngineTest {};

TEST_F(RandomVector3Test, EachComponentStaysInItsRange) {
    const glm::vec3 minimum{-1.0f, 10.0f, 5.0f};
    const glm::vec3 maximum{1.0f, 20.0f, 5.0f};
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 v = Utilities::RandomVector3(minimum, maximum);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(v, minimum)) && glm::all(glm::lessThanEqual(v, maximum)));
        // Equal bounds, 5 and 5, must give exactly that value; both ends of a range are allowed
        // results.
        EXPECT_EQ(v.z, 5.0f);
    }
}

}  // namespace

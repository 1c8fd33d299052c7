#include <gtest/gtest.h>

#include "core/Utilities.h"

// The only read of the real clock; all that can be checked without waiting is its unit and era.
TEST(SystemTimeTest, CountsMillisecondsSince1970) {
    constexpr double kYear2020 = 1'577'836'800'000.0;
    constexpr double kYear2200 = 7'258'118'400'000.0;
    const double now = Korvel::Core::Utilities::SystemTimeInMilliseconds();
    EXPECT_GT(now, kYear2020);
    EXPECT_LT(now, kYear2200);
}

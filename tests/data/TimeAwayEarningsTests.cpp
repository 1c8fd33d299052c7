/*
 * Checks the pay for time away with a table of cases run through one parameterised test. Each case
 * gives a last time seen, the present time, a rate and a tuning, and states both the seconds that
 * count and the whole amount they earn. The later cases cover missing, backward, negative,
 * non-numeric and huge input, where the pay must stay within zero and the largest 64-bit value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "data/TimeAwayEarnings.h"
#include "support/ParamName.h"

using Korvel::Data::TimeAwayEarnings;
using Korvel::Data::Remote::TimeAwayData;

namespace {

constexpr double kLastSeen = 1'800'000'000.0;
// NaN compares false with every number, so an ordering check alone can let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PayCase {
    const char* name;
    std::optional<double> lastSeen;
    double now;
    float rate;
    TimeAwayData tuning;
    // Seconds after the cap: a day of 86400 s under a cap of 4 h counts as 14400.
    double seconds;
    std::int64_t amount;
};

TimeAwayData Tuning(float factor, float hours) {
    TimeAwayData tuning;
    tuning.m_EarningsFactor = factor;
    tuning.m_MostHoursAway = hours;
    return tuning;
}

class TimeAwayPayTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(TimeAwayPayTest, PaysTheTimeAwayAtTheRateTimesTheFactorUpToTheCap) {
    const PayCase& c = GetParam();
    const TimeAwayEarnings::Pay pay = TimeAwayEarnings::For(c.lastSeen, c.now, c.rate, c.tuning);
    EXPECT_DOUBLE_EQ(pay.seconds, c.seconds);
    EXPECT_EQ(pay.amount, c.amount);
}

// The amount is seconds times rate times factor, cut to a whole number: 3600 * 100 * 0.5 is
// 180'000, while 3 * 0.5 * 0.5 is 0.75 and pays 0. A negative rate or factor still reports its 60
// seconds, but a negative cap brings the seconds to 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAwayPayTest,
    ::testing::Values(
        PayCase{"AnHourAtTheDefaults", kLastSeen, kLastSeen + 3600.0, 100.0f, Tuning(0.5f, 4.0f), 3600.0, 180'000},
        PayCase{"AFractionOfACoinIsCut", kLastSeen, kLastSeen + 3.0, 0.5f, Tuning(0.5f, 4.0f), 3.0, 0},
        PayCase{"ADayPaysTheCap", kLastSeen, kLastSeen + 86400.0, 100.0f, Tuning(0.5f, 4.0f), 14400.0, 720'000},
        PayCase{"ATunedCapAndFactor", kLastSeen, kLastSeen + 7200.0, 10.0f, Tuning(2.0f, 1.0f), 3600.0, 72'000},
        PayCase{"AClockSetBackPaysNothing", kLastSeen, kLastSeen - 3600.0, 100.0f, Tuning(0.5f, 4.0f), 0.0, 0},
        PayCase{"NoLastTimeSeenPaysNothing", std::nullopt, kLastSeen, 100.0f, Tuning(0.5f, 4.0f), 0.0, 0},
        PayCase{"ALastTimeSeenThatIsNoNumberPaysNothing", kNaN, kLastSeen, 100.0f, Tuning(0.5f, 4.0f), 0.0, 0},
        PayCase{"ANegativeRatePaysNothing", kLastSeen, kLastSeen + 60.0, -100.0f, Tuning(0.5f, 4.0f), 60.0, 0},
        PayCase{"ANegativeFactorPaysNothing", kLastSeen, kLastSeen + 60.0, 100.0f, Tuning(-1.0f, 4.0f), 60.0, 0},
        PayCase{"ANegativeCapPaysNothing", kLastSeen, kLastSeen + 60.0, 100.0f, Tuning(0.5f, -4.0f), 0.0, 0},
        PayCase{"AHugeRateSaturates", kLastSeen, kLastSeen + 14400.0, std::numeric_limits<float>::max(), Tuning(0.5f, 4.0f),
                14400.0, std::numeric_limits<std::int64_t>::max()}),
    [](const auto& info) { return TestSupport::ParamName(info.param.name, info.index); });

}  // namespace

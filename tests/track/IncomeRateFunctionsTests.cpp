/*
 * Checks the income arithmetic by calling it directly on plain inputs, without a scene or a track.
 * The rate cases share one set of inputs and differ only in the tap and the boosts switched on, so
 * each expected number can be worked out by hand. Further tests push multipliers out of range and
 * turn a rate into the special coin's value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "track/IncomeRate.h"

namespace TrackTests {
namespace {

using Korvel::Track::IncomeRate;

// One riding coin worth 5, two gates, a lap of 10 s: 1 a second untapped. The speed boost
// multiplies by 3, the income boost by 2, the special coin is worth 30.
IncomeRate::Inputs Track(std::int32_t tap, bool speed, bool special, bool income) {
    return {.ridingAmount = 5.0f,
            .gates = 2.0f,
            .lapTime = 10.0f,
            .tapMultiplier = tap,
            .speedBoost = speed,
            .speedBoostMultiplier = 3.0f,
            .specialCoin = special,
            .specialCoinAmount = 30,
            .incomeBoost = income,
            .incomeBoostMultiplier = 2.0f};
}

struct RateCase {
    const char* name;
    IncomeRate::Inputs inputs;
    float rate;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class IncomeRateOfTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(IncomeRateOfTest, TheBoostsApplyInTheirOrderAndTheBaseRateIgnoresTapAndBoosts) {
    EXPECT_FLOAT_EQ(IncomeRate::Of(GetParam().inputs), GetParam().rate);
    // The base rate must equal the untapped, unboosted rate, 5 x 2 / 10 = 1, in every case.
    EXPECT_FLOAT_EQ(IncomeRate::BaseOf(GetParam().inputs), IncomeRate::Of(Track(1, false, false, false)));
}

constexpr float kHuge = std::numeric_limits<float>::max();

// The special coin adds 30 x 2 / 10 = 6 after tap and speed, and the income boost doubles the sum.
// With everything on: 1 x 2 x 3 = 6, plus 6 is 12, times 2 is 24.
INSTANTIATE_TEST_SUITE_P(
    Rates, IncomeRateOfTest,
    ::testing::Values(RateCase{"Untapped", Track(1, false, false, false), 1.0f}, RateCase{"Tapped", Track(2, false, false, false), 2.0f},
                      RateCase{"SpeedBoost", Track(1, true, false, false), 3.0f},
                      RateCase{"AndTheSpecialCoin", Track(1, true, true, false), 9.0f},
                      RateCase{"AndTheIncomeBoost", Track(1, true, true, true), 18.0f},
                      // The speed boost does not reach the special coin's share; the income boost does.
                      RateCase{"SpecialCoinAndIncomeBoost", Track(1, false, true, true), 14.0f},
                      RateCase{"TappedWithEveryBoost", Track(2, true, true, true), 24.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IncomeRateBoundsTest, AMultiplierFarOutOfBoundsGivesAFiniteRateNeverBelowZero) {
    IncomeRate::Inputs endless = Track(1, true, false, true);
    endless.speedBoostMultiplier = kHuge;
    endless.incomeBoostMultiplier = kHuge;
    // The product overflows a float, so the result must be the largest finite value and not
    // infinity.
    EXPECT_EQ(IncomeRate::Of(endless), kHuge);

    IncomeRate::Inputs negative = Track(1, false, false, true);
    negative.incomeBoostMultiplier = -2.0f;
    EXPECT_EQ(IncomeRate::Of(negative), 0.0f);

    IncomeRate::Inputs nothing = Track(1, true, true, true);
    // NaN fails every ordered comparison, so a plain clamp would let it through. It also swallows
    // the special coin's finite share, which is why the whole rate becomes 0.
    nothing.speedBoostMultiplier = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(IncomeRate::Of(nothing), 0.0f);
}

struct SpecialCase {
    const char* name;
    float rate;
    float multiplier;
    std::int32_t base;
    std::int64_t value;
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class SpecialCoinValueTest : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialCoinValueTest, TheRateTimesTheMultiplierRoundedUpPlusTheBaseWithinACoinsAmount) {
    EXPECT_EQ(IncomeRate::SpecialCoinValue(GetParam().rate, GetParam().multiplier, GetParam().base), GetParam().value);
}

// 10.1 x 2 = 20.2 is rounded up to 21 before the base of 5 makes 26. The product stops at 0 before
// the base is added, so -100 still leaves 5, and the sum stops at 0 again: 1 - 100 gives 0. Near
// 3e9 floats lie 256 apart, so the base has to be added in a wider type or the 5 would be lost.
INSTANTIATE_TEST_SUITE_P(
    Values, SpecialCoinValueTest,
    ::testing::Values(SpecialCase{"RoundedUp", 10.1f, 2.0f, 5, 26}, SpecialCase{"Whole", 10.0f, 2.0f, 5, 25},
                      SpecialCase{"NoRate", 0.0f, 2.0f, 5, 5},
                      // A late map's boosted rate passes 32 bits and is paid in full.
                      SpecialCase{"PastThe32BitEdge", 1.5e9f, 2.0f, 5, 3'000'000'005},
                      SpecialCase{"BeyondACoin", kHuge, 2.0f, 5, std::numeric_limits<std::int64_t>::max()},
                      SpecialCase{"NegativeBase", 1.0f, 1.0f, -100, 0},
                      SpecialCase{"NegativeMultiplier", 100.0f, -1.0f, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrackTests

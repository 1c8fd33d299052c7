/*
 * Checks the three calculations behind starting over: the multiplier that lifetime earnings are
 * worth, whether an offer to start over stands against the multiplier in play, and how far prices
 * rise with that multiplier. Each has its own table of cases, with a tuning built for it and
 * passed in along with the numbers. The tables mix ordinary values with broken ones, such as NaN,
 * zero and negatives, which must give a plain, finite result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "economy/PrestigeOffer.h"

using Korvel::Data::Remote::PrestigeData;
using Korvel::Economy::PrestigeOffer;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The least gain matters to the offer cases, which pass their own; the multiplier cases leave it
// at 1.25.
PrestigeData Tuning(double unlock, float bonus, float growth, float leastGain = 1.25f) {
    PrestigeData tuning;
    tuning.m_UnlockEarnings = unlock;
    tuning.m_BonusAtUnlock = bonus;
    tuning.m_Growth = growth;
    tuning.m_LeastGain = leastGain;
    return tuning;
}

// From the unlock on, the expected value is 1 + bonus x (lifetime / unlock) ^ growth. Four times
// the unlock with growth 0.5 gives 1 + 1 x 2 = 3, and a hundred times with a bonus of 0.5 gives 1
// + 0.5 x 10 = 6. Below the unlock it is 1.
struct MultiplierCase {
    const char* name;
    double lifetime;
    PrestigeData tuning;
    double expected;
};

class PrestigeMultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(PrestigeMultiplierTest, GrowsWithLifetimeEarningsFromTheUnlockOn) {
    EXPECT_DOUBLE_EQ(PrestigeOffer::MultiplierFor(GetParam().lifetime, GetParam().tuning), GetParam().expected);
}

// In the last row 1e300 cubed is beyond a double, and the result is held at the largest double
// instead of infinity. A negative growth is read as 0, which leaves 1 + 1 = 2 whatever the
// earnings.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrestigeMultiplierTest,
    ::testing::Values(MultiplierCase{"NothingEarned", 0.0, Tuning(1e9, 1.0f, 0.5f), 1.0},
                      MultiplierCase{"JustBelowTheUnlock", 999'999'999.0, Tuning(1e9, 1.0f, 0.5f), 1.0},
                      MultiplierCase{"AtTheUnlock", 1e9, Tuning(1e9, 1.0f, 0.5f), 2.0},
                      MultiplierCase{"FourTimesTheUnlockWithASquareRoot", 4e9, Tuning(1e9, 1.0f, 0.5f), 3.0},
                      MultiplierCase{"AHundredTimesWithABonusOfAHalf", 1e11, Tuning(1e9, 0.5f, 0.5f), 6.0},
                      MultiplierCase{"NoGrowthIsTheBonusAlone", 1e15, Tuning(1e9, 1.0f, 0.0f), 2.0},
                      MultiplierCase{"LinearGrowth", 3e9, Tuning(1e9, 1.0f, 1.0f), 4.0},
                      // Files and remote texts are outside input.
                      MultiplierCase{"ALifetimeThatIsNoNumber", kNaN, Tuning(1e9, 1.0f, 0.5f), 1.0},
                      MultiplierCase{"AnUnlockOfZero", 1e9, Tuning(0.0, 1.0f, 0.5f), 1.0},
                      MultiplierCase{"AnUnlockThatIsNoNumber", 1e9, Tuning(kNaN, 1.0f, 0.5f), 1.0},
                      MultiplierCase{"ANegativeBonus", 4e9, Tuning(1e9, -1.0f, 0.5f), 1.0},
                      MultiplierCase{"ANegativeGrowthIsNone", 4e9, Tuning(1e9, 1.0f, -0.5f), 2.0},
                      MultiplierCase{"AnOverflowIsTheMostThereIs", 1e300, Tuning(1.0, 3e38f, 3.0f),
                                     std::numeric_limits<double>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// An offer stands when the new multiplier divided by the current one reaches leastGain and is also
// above 1.
struct OfferCase {
    const char* name;
    double lifetime;
    double current;
    float leastGain;
    bool stands;
};

class PrestigeOfferStandsTest : public ::testing::TestWithParam<OfferCase> {};

// With an unlock of 1e9, a bonus of 1 and a square root: 1e9 is worth 2, 4e9 is worth 3.
TEST_P(PrestigeOfferStandsTest, StandsPastTheUnlockForAtLeastTheLeastGain) {
    const OfferCase& offer = GetParam();
    EXPECT_EQ(PrestigeOffer::Stands(offer.lifetime, offer.current, Tuning(1e9, 1.0f, 0.5f, offer.leastGain)), offer.stands);
}

// At 4e9 the offer is 3: against 2.5 the gain is 1.2, short of 1.25, while against 2 it is exactly
// 1.5 and enough. A gain of 1 is refused even when leastGain is 1 or less, since starting over
// would bring nothing. A current multiplier of NaN is read as 1, so an offer of 2 stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrestigeOfferStandsTest,
    ::testing::Values(OfferCase{"BelowTheUnlock", 5e8, 1.0, 1.25f, false},
                      OfferCase{"AFirstStartOverAtTheUnlock", 1e9, 1.0, 1.25f, true},
                      OfferCase{"TheSameMultiplierAgain", 1e9, 2.0, 1.0f, false},
                      OfferCase{"AGainJustShortOfTheLeast", 4e9, 2.5, 1.25f, false},
                      OfferCase{"AGainOfExactlyTheLeast", 4e9, 2.0, 1.5f, true},
                      OfferCase{"ALeastGainBelowOneCountsAsOne", 1e9, 2.0, 0.5f, false},
                      OfferCase{"ACurrentMultiplierThatIsNoNumberIsAFirstGames", 1e9, kNaN, 1.25f, true},
                      OfferCase{"AnOfferBelowTheMultiplierInPlay", 1e9, 5.0, 1.25f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Prices rise with the multiplier in play by its share: a game started over stays quicker than
// the last, by multiplier ^ (1 - share).
struct PriceCase {
    // The factor is multiplier ^ share: 16 ^ 0.5 = 4, so a game with 16 times the income pays 4
    // times the prices and is still 4 times quicker.
    const char* name;
    double multiplier;
    float share;
    double factor;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class PrestigePriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PrestigePriceTest, PricesRiseWithTheMultiplierToThePowerOfTheirShare) {
    // Only the share is set; the other tuning fields keep their defaults.
    PrestigeData tuning;
    tuning.m_PriceShare = GetParam().share;
    EXPECT_NEAR(PrestigeOffer::PriceFactorFor(GetParam().multiplier, tuning), GetParam().factor, 1e-9);
}

// The share is held to 0 through 1, so 2 acts as 1 and gives 16, and -1 acts as 0 and gives 1. A
// multiplier below 1 or NaN counts as 1, so prices never fall below their base.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrestigePriceTest,
    ::testing::Values(PriceCase{"AFirstGame", 1.0, 0.5f, 1.0}, PriceCase{"NoShare", 16.0, 0.0f, 1.0},
                      PriceCase{"HalfTheMultiplier", 16.0, 0.5f, 4.0}, PriceCase{"AllOfIt", 16.0, 1.0f, 16.0},
                      // Outside input read as a first game's, or held to the share's range.
                      PriceCase{"AMultiplierBelowOne", 0.25, 0.5f, 1.0}, PriceCase{"NotANumber", kNaN, 0.5f, 1.0},
                      PriceCase{"AShareAboveOne", 16.0, 2.0f, 16.0}, PriceCase{"ANegativeShare", 16.0, -1.0f, 1.0}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

}  // namespace

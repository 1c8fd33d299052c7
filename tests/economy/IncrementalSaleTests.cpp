/*
 * Runs sales through IncrementValue on the manager and checks what each one does to the balance,
 * the level, the saved lists, the subscribers and the save count. A test sets up tuning, prices
 * and saved levels first, then calls StartOnMap, then sets the balance and sells. The
 * parameterised suites cover the map's price factor and the rounding of prices to single
 * precision.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"

using Korvel::Economy::IncrementalValue;

namespace {

class IncrementalSaleTest : public EconomyTests::EconomyTest {
protected:
    // The map is chosen before Init so that the manager starts on it. The log and the save count
    // are reset last, so whatever Init logs or saves is not counted against the sale under test.
    void StartOnMap(std::int32_t map) {
        player->m_Data.m_ActiveMapIndex = map;
        manager->Init();
        log.Clear();
        ForgetSaves();
    }
};

// In the rows the charge is 120 times the factor times the map's index: 120 x 5 x 2 = 1200 on map
// 2, and 120 x 1.337 = 160.44, charged as 160, on map 1. Map 0 and factors of zero or less leave
// the base price.
struct Price {
    const char* name;
    std::int32_t map;
    float mapMultiply;
    std::int64_t charged;
};
// GoogleTest finds this by its name and prints the case's name instead of the struct's bytes.
void PrintTo(const Price& price, std::ostream* out) { *out << price.name; }

// The base fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class IncrementalPriceTest : public IncrementalSaleTest, public ::testing::WithParamInterface<Price> {};

// Income's second level has the base price 120.
const Price kPrices[] = {
    {"MapZeroPaysTheBasePrice", 0, 5.0f, 120},
    {"MapOnePaysFiveTimes", 1, 5.0f, 600},
    {"MapTwoPaysTenTimes", 2, 5.0f, 1200},
    {"AZeroFactorCountsAsOne", 2, 0.0f, 120},
    {"AFractionalFactorIsTruncated", 1, 1.337f, 160},
    // A factor below zero would make the sale pay the buyer.
    {"ANegativeFactorSellsAtTheBasePrice", 2, -5.0f, 120},
};

// The factor is set before StartOnMap. Income starts at index 0, so one sale charges for index 1
// and leaves the level there.
TEST_P(IncrementalPriceTest, ChargesTheNextLevelTimesTheMapFactor) {
    remote->m_Parameters.m_MapMultiply = GetParam().mapMultiply;
    StartOnMap(GetParam().map);
    Money() = 10'000;

    manager->IncrementValue("Income");

    EXPECT_EQ(Money(), 10'000 - GetParam().charged);
    EXPECT_EQ(IndexOf(2), 1);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, IncrementalPriceTest, ::testing::ValuesIn(kPrices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncrementalSaleTest, ASaleWritesTheLevelsBackAnnouncesThenSaves) {
    StartOnMap(1);
    Money() = 10'000;
    std::vector<std::string> heard;
    // Starts at -1, a count no save can give, so an announcement that never came fails the check
    // for 0 below.
    int savesBeforeAnnouncement = -1;
    manager->onPropertyUpgraded.Add(this, [&](const std::string& id, const IncrementalValue& value) {
        heard.push_back(id + " " + std::to_string(value.m_Cost) + " " + std::to_string(value.m_Value));
        savesBeforeAnnouncement = SaveCount();
    });

    manager->IncrementValue("Merge");

    // The subscriber gets the level just reached: Merge's index 1 costs 50 and is worth 1 + 1 = 2,
    // which to_string writes with six decimals.
    EXPECT_EQ(heard, std::vector<std::string>{"Merge 50 2.000000"});
    EXPECT_EQ(savesBeforeAnnouncement, 0) << "subscribers hear of the sale before the save";
    EXPECT_EQ(SaveCount(), 1);
    const auto& saved = SavedLevels(1);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].m_Id, "AddCoin");
    EXPECT_EQ(saved[1].m_Id, "Merge");
    EXPECT_EQ(saved[1].m_LevelIndex, 1);
    EXPECT_EQ(saved[2].m_Id, "Income");
    EXPECT_EQ(SavedLevels(0)[0].m_Id, "") << "only the active map's list is rewritten";
}

// Income costs 120 on map 0. One coin short, nothing is taken, yet the level rises from 0 to 1 and
// the sale is saved like a paid one.
TEST_F(IncrementalSaleTest, ABalanceOneBelowThePriceRaisesTheLevelForFree) {
    StartOnMap(0);
    Money() = 119;

    manager->IncrementValue("Income");

    EXPECT_EQ(Money(), 119);
    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(SaveCount(), 1);
}

TEST_F(IncrementalSaleTest, AtTheLastLevelNothingIsChargedSavedOrAnnounced) {
    // AddCoin has four levels, so index 3 is its last. The saved levels must be in place before
    // StartOnMap, because Init takes the current levels from them.
    SavedLevels(0) = {Saved("AddCoin", 3), Saved("Merge", 0), Saved("Income", 0)};
    StartOnMap(0);
    Money() = 10'000;
    int announcements = 0;
    manager->onPropertyUpgraded.Add(this, [&](const std::string&, const IncrementalValue&) { ++announcements; });

    manager->IncrementValue("AddCoin");

    EXPECT_TRUE(log.Contains("Max Level (AddCoin)"));
    EXPECT_EQ(log.Lines().back().condition, "Max Level (AddCoin)") << "a plain console line, without a tag";
    EXPECT_EQ(Money(), 10'000);
    EXPECT_EQ(IndexOf(0), 3);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(SaveCount(), 0);
}

TEST_F(IncrementalSaleTest, AnUnknownPropertySellsNothing) {
    StartOnMap(0);
    Money() = 10'000;

    manager->IncrementValue("Nope");

    EXPECT_EQ(log.CountOf("[IncrementalManager] Property Not Found (Nope)"), 1);
    EXPECT_EQ(Money(), 10'000);
    EXPECT_EQ(SaveCount(), 0);
}

// The second row's price of 16,777,221 lies halfway between two floats and rounds to the even one,
// 16,777,220, which is the whole balance and leaves 0.
struct SinglePrecision {
    const char* name;
    std::int64_t balance;
    std::int64_t basePrice;
    std::int64_t balanceAfter;
};
void PrintTo(const SinglePrecision& money, std::ostream* out) { *out << money.name; }

class SinglePrecisionMoneyTest : public IncrementalSaleTest, public ::testing::WithParamInterface<SinglePrecision> {};

// Above 2^24 a float holds only even integers: a price of 16,777,217 is 16,777,216. The price
// stays a float as the game always computed it; the balance is compared with it exactly.
const SinglePrecision kSinglePrecision[] = {
    {"ThePriceIsRoundedBeforeItIsCharged", 16'777'217, 16'777'217, 1},
    {"ARoundedPriceCanBeExactlyTheBalance", 16'777'220, 16'777'221, 0},
    // Read as a float, 16,777,219 would pass for 16,777,220 and be charged to one below zero.
    {"TheBalanceIsNotRoundedUpToAPriceItCannotPay", 16'777'219, 16'777'220, 16'777'219},
    {"ABalanceOneBelowAnExactPricePaysNothing", 16'777'215, 16'777'216, 16'777'215},
};

TEST_P(SinglePrecisionMoneyTest, ThePriceIsSinglePrecisionAndTheBalanceIsComparedExactly) {
    // Replaces the cost of Merge's index 1, the level this sale reaches. Map 0 then keeps the map
    // factor out of the price, so only the rounding shows.
    PropertyAt(1).m_Values[1].m_Cost = GetParam().basePrice;
    StartOnMap(0);
    Money() = GetParam().balance;

    manager->IncrementValue("Merge");

    EXPECT_EQ(Money(), GetParam().balanceAfter);
    EXPECT_GE(Money(), 0) << "a sale never takes the balance below zero";
    // Holds for the unpaid rows too: a price the balance can't meet still raises the level.
    EXPECT_EQ(IndexOf(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Money, SinglePrecisionMoneyTest, ::testing::ValuesIn(kSinglePrecision),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest cost times the largest float is far past what 64 bits hold, and C++ leaves the
// conversion of such a float to an integer undefined. The sale must treat the price as one that
// can't be paid: the balance stays and the level rises.
TEST_F(IncrementalSaleTest, APriceBeyondTheSixtyFourBitRangeIsUnaffordableNotUndefined) {
    remote->m_Parameters.m_MapMultiply = std::numeric_limits<float>::max();
    PropertyAt(2).m_Values[1].m_Cost = std::numeric_limits<std::int64_t>::max();
    StartOnMap(2);
    Money() = std::numeric_limits<std::int64_t>::max() / 2;

    manager->IncrementValue("Income");

    EXPECT_EQ(Money(), std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_EQ(IndexOf(2), 1);
}

}  // namespace

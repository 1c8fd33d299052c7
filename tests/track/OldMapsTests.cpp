#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "economy/IncrementalManager.h"
#include "support/TrackFixture.h"
#include "track/OldMaps.h"

namespace TrackTests {
namespace {

using Korvel::Track::OldMaps;

// Map 1 shown between map 0 and map 2. Prices rise with the map (factor 2 on map 1, 4 on map 2):
// a coin costs 10 on map 0 and 40 on map 2, a merge 50 on map 0; a map holds five coins.
class OldMapsTest : public TestSupport::TrackTest {
protected:
    OldMapsTest() {
        Tuning().m_MapMultiply = 2.0f;
        Tuning().m_MaxCoinsInMaps = {5, 5, 5};
        player->m_Data.m_ActiveMapIndex = 1;
        player->m_Data.m_LastMapIndex = 2;
    }

    OldMaps::Worth Worth() const { return OldMaps::WorthBuying(player->m_Data, *incremental, remote->m_Parameters); }
};

struct WorthCase {
    const char* name;
    std::int64_t money;
    std::int32_t lastMap;
    std::vector<std::int32_t> map0Coins;
    bool back;
    bool on;
};

void PrintTo(const WorthCase& c, std::ostream* os) { *os << c.name; }

class OldMapsWorthTest : public OldMapsTest, public ::testing::WithParamInterface<WorthCase> {};

TEST_P(OldMapsWorthTest, AMapIsWorthGoingToWhenTheBalancePaysForAnUpgradeItHasUseFor) {
    const WorthCase& c = GetParam();
    Money() = c.money;
    player->m_Data.m_LastMapIndex = c.lastMap;
    Counts(0) = c.map0Coins;

    const OldMaps::Worth worth = Worth();

    EXPECT_EQ(worth.back, c.back);
    EXPECT_EQ(worth.on, c.on);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, OldMapsWorthTest,
    ::testing::Values(WorthCase{"NothingPaid", 9, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false},
                      WorthCase{"ACoinOnTheMapBefore", 10, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, false},
                      WorthCase{"ACoinEitherWay", 40, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, true},
                      // A full map has no use for a coin, and the merge is still out of reach.
                      WorthCase{"AFullMapWantsNoCoin", 40, 2, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0}, false, true},
                      WorthCase{"AFullMapWithThreeToMerge", 50, 2, {0, 2, 3, 0, 0, 0, 0, 0, 0, 0}, true, true},
                      WorthCase{"ThreeCoinsOfTheLastLevelMakeNoMerge", 50, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, false, true},
                      WorthCase{"AMapNotUnlockedIsNoWayOn", 1000, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, false}),
    [](const ::testing::TestParamInfo<WorthCase>& info) { return std::string(info.param.name); });

// Once every upgrade of a map is at its last level, only its coins are left to buy.
TEST_F(OldMapsTest, AMapWithEveryUpgradeBoughtIsWorthNothingButCoins) {
    Money() = 1'000'000;
    Tuning().m_MaxCoinsInMaps = {1, 5, 1};
    for (std::size_t property = 0; property < 3; ++property) {
        SetSavedLevel(0, property, 11);
        SetSavedLevel(2, property, 11);
    }
    EXPECT_FALSE(Worth().back);
    EXPECT_FALSE(Worth().on);
}

// The upgrades of every unlocked map add to all income: a step reached on the shown map raises
// its coins at once and the stored rate the map not shown earns at, by the same factor.
TEST_F(OldMapsTest, AStepOfUpgradesRaisesTheCoinsShownAndTheRatesOfTheMapsNotShown) {
    remote->m_PrestigeData.m_MasteryLevels = 5;
    remote->m_PrestigeData.m_MasteryBonus = 1.0f;
    player->m_Data.m_ActiveMapIndex = 0;
    player->m_Data.m_LastMapIndex = 1;
    Counts(0) = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetSavedLevel(0, 2, 3);
    Money() = 1'000'000;
    Begin();
    Run(1.5f);
    Record(1).m_SecCoinValue = 100.0f;
    ASSERT_EQ(Track().m_ActiveCoins.size(), 1u);

    incremental->IncrementValue("Income");  // level 4: no step yet
    Run(1.0f);
    EXPECT_EQ(Track().m_ActiveCoins[0]->m_CoinAmount, kCoinValues[0]);
    EXPECT_FLOAT_EQ(Record(1).m_SecCoinValue, 100.0f);

    incremental->IncrementValue("Income");  // level 5: one step, twice the income
    Run(1.0f);
    EXPECT_EQ(Track().m_ActiveCoins[0]->m_CoinAmount, 2 * kCoinValues[0]);
    EXPECT_FLOAT_EQ(Record(1).m_SecCoinValue, 200.0f);
    ASSERT_TRUE(Track().BaseCoinPerSec().has_value());
    EXPECT_NEAR(*Track().BaseCoinPerSec(), 2.0f * kCoinValues[0] * 6.0f / kTourTime, 1e-3f) << "six gates, the coin at twice";
}

}  // namespace
}  // namespace TrackTests

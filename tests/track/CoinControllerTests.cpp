/*
 * Checks what a coin is worth once the track has created it, and how the platform's two trigger
 * volumes change a coin's state. Tuning values and per-level coin counts are written before Begin,
 * so the track builds its coins from them; Step or Run then advances the track before the coins
 * are looked at. The trigger test calls the handlers itself with chosen bodies, so it does not
 * depend on a collision happening.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/SphereCollider.h"
#include "support/TrackFixture.h"
#include "track/SplineEndTrigger.h"
#include "track/SplineStartTrigger.h"

namespace TrackTests {
namespace {

using Korvel::Track::CoinController;

// One coin of `level` on the shown map `map`, whose value comes from the table, the map and the
// remote per-map multiplier.
struct ValueCase {
    const char* name;
    std::int32_t level;
    int map;
    float multiply;
    std::int32_t tableValue;
    std::int64_t worth;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class CoinTest : public TestSupport::TrackTest {};

class CoinValueTest : public CoinTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CoinValueTest, ACoinIsWorthItsTableValueTimesTheMapFactorCutToAWholeNumber) {
    const ValueCase& c = GetParam();
    Tuning().m_MapCoinAmountMultiply = c.multiply;
    // Levels count from 1 and table entries from 0, so level 3 uses entry 2. The counts below use
    // the same shift.
    Tuning().m_CoinLevels[static_cast<std::size_t>(c.level) - 1].m_CoinAmount = c.tableValue;
    // Both indices are set before Begin, so the map under test is the shown one and also counts as
    // unlocked.
    player->m_Data.m_ActiveMapIndex = c.map;
    player->m_Data.m_LastMapIndex = c.map;
    // Every level is zeroed first, so the one coin set next is the only coin and m_AllCoins[0]
    // must be it.
    Counts(c.map) = std::vector<std::int32_t>(10, 0);
    Counts(c.map)[static_cast<std::size_t>(c.level) - 1] = 1;
    Begin();
    Step(1);

    ASSERT_EQ(Track(c.map).m_AllCoins.size(), 1u);
    const CoinController& coin = *Track(c.map).m_AllCoins[0];
    EXPECT_EQ(coin.m_CoinAmount, c.worth);
    Platform::Transform& models = coin.m_MeshPlaceHolder->GetTransform();
    for (int child = 0; child < models.GetChildCount(); ++child) {
        EXPECT_EQ(models.GetChild(child).GetGameObject().IsActiveSelf(), child == c.level - 1) << child;
    }
}

// On map 2 a multiplier of 2 gives a factor of 4, so 25 becomes 100; on map 1, 5 x 1.5 = 7.5 is
// cut to 7. With a multiplier of 0 or -2 the factor is 1 and 10 stays 10. The result is held
// between 0 and the 64-bit maximum: -5 x 2 ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Values, CoinValueTest,
    ::testing::Values(ValueCase{"Level3OnMap2", 3, 2, 2.0f, 25, 100}, ValueCase{"HalfUnitsAreCut", 1, 1, 1.5f, 5, 7},
                      ValueCase{"Map0KeepsTheTableValue", 10, 0, 2.0f, 15000, 15000},
                      ValueCase{"AZeroMultiplierCountsAsOne", 2, 2, 0.0f, 10, 10},
                      ValueCase{"ANegativeMultiplierCountsAsOne", 2, 2, -2.0f, 10, 10},
                      ValueCase{"AHugeMultiplierStopsAtTheLargestAmount", 1, 2, 3.4e38f, 5, std::numeric_limits<std::int64_t>::max()},
                      ValueCase{"ANegativeTableValueIsWorthNothing", 1, 1, 2.0f, -5, 0}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// A remote table with fewer than ten levels: the coins it has no value for earn nothing, and
// the track still runs them.
TEST_F(CoinTest, ACoinLevelMissingFromTheRemoteTableEarnsNothingAndPlayGoesOn) {
    // Entries 0 and 1 remain, so level 1 keeps its value while level 3, which needs entry 2, has
    // none.
    Tuning().m_CoinLevels.resize(2);
    Counts() = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    SetGates(0, 3);
    Begin();
    Run(3.0f);

    ASSERT_EQ(Track().m_ActiveCoins.size(), 2u);
    EXPECT_EQ(Track().m_ActiveCoins[0]->m_CoinAmount, kCoinValues[0]);
    EXPECT_EQ(Track().m_ActiveCoins[1]->m_CoinAmount, 0);
    EXPECT_TRUE(log.Contains("No coin value for level 3"));
    EXPECT_EQ(Money(), 3 * kCoinValues[0]) << "each of the three gates paid the level-1 coin once";
}

// The platform's start and end volumes: a coin between them is on the platform; a body that is
// not a coin is ignored.
TEST_F(CoinTest, ThePlatformTriggersMarkCoinsOnThePlatformAndIgnoreOtherBodies) {
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    Step(1);
    CoinController& coin = *Track().m_AllCoins[0];
    auto& start = Platform::GameObject::Create("Start").AddComponent<Korvel::Track::SplineStartTrigger>();
    auto& end = Platform::GameObject::Create("End").AddComponent<Korvel::Track::SplineEndTrigger>();
    auto& stranger = Platform::GameObject::Create("Stranger").AddComponent<Platform::SphereCollider>();
    auto& coinBody = *coin.GetGameObject().GetComponent<Platform::SphereCollider>();

    start.OnTriggerEnter(stranger);
    EXPECT_FALSE(coin.m_InPlatform);
    start.OnTriggerEnter(coinBody);
    EXPECT_TRUE(coin.m_InPlatform);
    // The flag is true by now, so a reaction to the stranger would show as a drop to false; the
    // start volume was checked the same way from false.
    end.OnTriggerEnter(stranger);
    EXPECT_TRUE(coin.m_InPlatform);
    end.OnTriggerEnter(coinBody);
    EXPECT_FALSE(coin.m_InPlatform);
}

}  // namespace
}  // namespace TrackTests

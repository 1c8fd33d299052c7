#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>

#include "platform/scene/PrefabRegistry.h"
#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

// Map 0 with coins worth 5, 5 and 10 of which only the first rides (the others wait in the
// stock, held back by a minimum distance longer than the spiral), two gates and a lap of 10 s;
// the boosts' flags are set by hand.
class IncomeRateTest : public TestSupport::TrackScreenTest {
protected:
    IncomeRateTest() {
        Counts() = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        SetGates(0, 2);
        Track().m_MinDistance = 100.0f;
        Track().m_IncomeBoostMultiplier = 2.0f;
        Begin();
        Run(0.5f);
    }

    void AddSpecialCoinWorth(std::int32_t value) {
        Platform::GameObject* copy =
            engine.GetPrefabs().Instantiate("SpecialCoin", &Track().m_CoinPlaceHolder->GetTransform());
        Track().m_SpecialCoin = copy->GetComponent<Korvel::Track::SpecialCoin>();
        Track().m_SpecialCoin->m_CoinAmount = value;
    }
};

// Waiting coins pass no gate: the rate counts the riding coin alone (5 x 2 / 10), not the 20
// the three are worth together.
TEST_F(IncomeRateTest, TheRateSumsTheRidingCoinsTimesGatesOverTheLapAndTheBoostsApplyInTheirOrder) {
    ASSERT_EQ(Track().m_ActiveCoins.size(), 1u);
    ASSERT_EQ(Track().m_DeActiveCoins.size(), 2u);
    AddSpecialCoinWorth(30);
    struct Case {
        const char* name;
        std::int32_t multiplier;
        bool speed;
        bool special;
        bool income;
        float rate;
        const char* text;
    };
    const Case cases[] = {
        {"untapped", 1, false, false, false, 1.0f, "$1.0/S"},
        {"tapped", 2, false, false, false, 2.0f, "$2.0/S"},
        {"speed boost", 1, true, false, false, 3.0f, "$3.0/S"},
        {"and the special coin", 1, true, true, false, 9.0f, "$9.0/S"},
        {"and the income boost", 1, true, true, true, 18.0f, "$18.0/S"},
        // The speed boost does not reach the special coin's share; the income boost does.
        {"special coin and income boost", 1, false, true, true, 14.0f, "$14.0/S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Track().m_SpeedBoost = c.speed;
        Track().m_SpecialCoinBoost = c.special;
        Track().m_IncomeBoost = c.income;

        Track().CoinPerSec(c.multiplier);

        EXPECT_FLOAT_EQ(Record().m_SecCoinValue, c.rate);
        EXPECT_EQ(RateText(), c.text);
    }
}

TEST_F(IncomeRateTest, TheStoredRateIsShownWithOneDecimalDigitAndIsNotSaved) {
    const int saves = SaveCount();
    Record().m_SecCoinValue = 12.25f;

    Track().CoinPerSecWrite();

    EXPECT_TRUE(std::regex_match(RateText(), std::regex(R"(\$12\.[23]/S)"))) << RateText();
    Track().CoinPerSec(1);
    EXPECT_EQ(SaveCount(), saves);
}

// The rate is saved and paid out each second: a boost multiplier far out of bounds leaves it a
// finite amount, never one that takes money.
TEST_F(IncomeRateTest, ABoostFarOutOfBoundsKeepsTheRateFiniteAndNotNegative) {
    struct Case {
        float speedMultiplier;
        float rate;
        const char* text;
    };
    Track().m_SpeedBoost = true;
    Track().m_IncomeBoost = true;
    for (const Case& c : {Case{-3.0f, 0.0f, "$0.0/S"}, Case{3.4e38f, std::numeric_limits<float>::max(), nullptr}}) {
        SCOPED_TRACE(c.speedMultiplier);
        Tuning().m_SpeedBoostMultiplier = c.speedMultiplier;

        Track().CoinPerSec(1);

        EXPECT_EQ(Record().m_SecCoinValue, c.rate);
        if (c.text != nullptr) {
            EXPECT_EQ(RateText(), c.text);
        }
    }
}

TEST_F(IncomeRateTest, LeavingTheMapStoresTheUntappedRate) {
    Track().SpeedUp(DefaultSpeed() * 2.0f);
    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, 2.0f);

    maps[0].map->GetGameObject().SetActive(false);

    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, 1.0f);
}

}  // namespace
}  // namespace TrackTests

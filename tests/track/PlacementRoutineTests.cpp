#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/TrackFixture.h"

namespace TrackTests {
namespace {

using Korvel::Track::CoinController;

// The placement routine of map 0, with `coins` level-1 coins in its saved record.
class PlacementTest : public TestSupport::TrackTest {
protected:
    void BeginWith(std::int32_t coins) {
        Counts() = {coins, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
    }

    std::size_t Riding() { return Track().m_ActiveCoins.size(); }
    std::size_t Waiting() { return Track().m_DeActiveCoins.size(); }
    CoinController& Rider(std::size_t index) { return *Track().m_ActiveCoins.at(index); }
};

TEST_F(PlacementTest, AnEmptyQueueOnlyWaitsAndACoinAddedLaterEntersAtTheNextStep) {
    BeginWith(0);
    FixedSteps(20);
    EXPECT_EQ(Riding(), 0u);

    Track().AddCoin(1);
    EXPECT_EQ(Waiting(), 1u);
    FixedSteps(1);

    ASSERT_EQ(Riding(), 1u) << "with no riding coin the gap is 999, so the coin goes in at once";
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(Rider(0).m_SplineController->m_Path.Get(), maps[0].spiral);
    EXPECT_EQ(Rider(0).m_SplineController->m_EndBehaviour, Platform::SplineEndBehaviour::Loop);
    EXPECT_FLOAT_EQ(PositionOf(Rider(0)), kEntry);
}

// A riding coin stands still at a place; does the next waiting coin go in?
struct GapCase {
    const char* where;
    float offset;  // from the entry; the end of the spiral when `atEnd`
    bool atEnd;
    bool enters;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.where; }

class PlacementGapTest : public PlacementTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(PlacementGapTest, ARidingCoinWithinTheMinimumDistanceOfTheEntryHoldsTheNextCoinBack) {
    const GapCase& c = GetParam();
    BeginWith(1);
    FixedSteps(1);
    ASSERT_EQ(Riding(), 1u);
    const float position = c.atEnd ? maps[0].spiral->GetLength() + c.offset : kEntry + c.offset;
    Rider(0).m_SplineController->m_Speed = 0.0f;
    Rider(0).m_SplineController->SetAbsolutePosition(position);
    Track().AddCoin(1);

    FixedSteps(3);

    EXPECT_EQ(Riding(), c.enters ? 2u : 1u);
}

constexpr float kGap = TestSupport::TrackTest::kMinDistance;

INSTANTIATE_TEST_SUITE_P(Gaps, PlacementGapTest,
                         ::testing::Values(GapCase{"exactly the minimum distance ahead", kGap, false, false},
                                           GapCase{"just beyond the minimum distance", kGap + 0.01f, false, true},
                                           GapCase{"behind the entry", -0.5f, false, false},
                                           // Along the spiral without wrapping round: its end is far from the entry.
                                           GapCase{"at the far end of the spiral", -0.5f, true, true}),
                         [](const ::testing::TestParamInfo<GapCase>& info) {
                             std::string name = info.param.where;
                             std::erase(name, ' ');
                             return name;
                         });

// Even where nothing holds the queue back, each physics step lets one coin in, whatever the
// frame rate.
TEST_F(PlacementTest, AtMostOneCoinEntersPerPhysicsStep) {
    Track().m_MinDistance = -1.0f;
    BeginWith(5);
    FixedSteps(1);
    for (std::size_t step = 1; step < 5; ++step) {
        EXPECT_EQ(Riding(), step);
        FixedSteps(1);
    }
    EXPECT_EQ(Riding(), 5u);

    // A frame of five physics steps: the coins went in one step apart.
    Track().AddCoinAmount(3);
    Step(1, 5 * Platform::Time::FixedDeltaTime());
    ASSERT_EQ(Riding(), 8u);
    const float stepRun = Track().m_CoinCurrentSpeed * Platform::Time::FixedDeltaTime();
    for (std::size_t coin = 6; coin < 8; ++coin) {
        EXPECT_NEAR(PositionOf(Rider(coin - 1)) - PositionOf(Rider(coin)), stepRun, 1e-3f) << coin;
    }
}

// Waiting coins stand one unit apart behind the first place; the head's run to the end of the
// stock path (increments of 9 x the step) carries the rest of the queue with it.
TEST_F(PlacementTest, TheQueueStandsOneUnitApartAndSlidesForwardByTheHeadsRun) {
    BeginWith(0);
    Step(1);
    Track().AddCoinAmount(3);
    ASSERT_EQ(Waiting(), 3u);
    for (std::size_t place = 0; place < 3; ++place) {
        const CoinController& coin = *Track().m_DeActiveCoins[place];
        EXPECT_EQ(coin.m_SplineController->m_Path.Get(), maps[0].stock);
        EXPECT_EQ(SpeedOf(coin), 0.0f);
        EXPECT_FLOAT_EQ(PositionOf(coin), kStockPos - static_cast<float>(place));
    }

    FixedSteps(1);

    ASSERT_EQ(Waiting(), 2u);
    const float increment = 9.0f * Platform::Time::FixedDeltaTime();
    const float run = 12.0f * increment;  // from 6 to at least 8
    EXPECT_NEAR(PositionOf(*Track().m_DeActiveCoins[0]), kStockPos - 1.0f + run, 1e-4f);
    EXPECT_NEAR(PositionOf(*Track().m_DeActiveCoins[1]), kStockPos - 2.0f + run, 1e-4f);
}

// The stock holds about eight places: a longer queue waits at the lane's start, each coin never
// ahead of the one in front of it, as the queue stands and while it moves up.
TEST_F(PlacementTest, AQueueLongerThanTheStockNeverWrapsRoundOverItsHead) {
    BeginWith(0);
    Step(1);
    Track().m_MinDistance = 2.0f * kEntry + 1000.0f;  // nothing enters until the test lets it
    Track().AddCoinAmount(14);
    ASSERT_EQ(Waiting(), 14u);
    const auto expectInOrder = [this](const char* when) {
        for (std::size_t place = 1; place < Waiting(); ++place) {
            const float ahead = PositionOf(*Track().m_DeActiveCoins[place - 1]);
            const float behind = PositionOf(*Track().m_DeActiveCoins[place]);
            EXPECT_LE(behind, ahead) << when << ", place " << place;
            EXPECT_GE(behind, 0.0f) << when << ", place " << place;
        }
    };
    expectInOrder("standing");

    Track().m_MinDistance = kMinDistance;
    for (int frame = 0; frame < 400 && Waiting() > 0; ++frame) {
        Step(1);
        expectInOrder("moving up");
    }
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(Riding(), 14u);
}

TEST_F(PlacementTest, ASpeedChangeReachesOnlyRidingCoinsAndEachWaitingCoinEntersAtTheSpeedOfItsEntry) {
    Track().m_MinDistance = 20.0f;  // a coin every few seconds
    BeginWith(3);
    FixedSteps(1);
    ASSERT_EQ(Riding(), 1u);

    Track().SpeedUp(30.0f);
    EXPECT_EQ(SpeedOf(Rider(0)), 30.0f);
    for (const auto& waiting : Track().m_DeActiveCoins) {
        EXPECT_EQ(SpeedOf(*waiting), 0.0f);
    }
    while (Riding() < 2) {
        FixedSteps(1);
    }
    EXPECT_EQ(SpeedOf(Rider(1)), 30.0f);

    Track().SpeedDown(12.0f);
    EXPECT_EQ(SpeedOf(Rider(0)), 12.0f);
    EXPECT_EQ(SpeedOf(Rider(1)), 12.0f);
    EXPECT_EQ(SpeedOf(*Track().m_DeActiveCoins[0]), 0.0f);
    while (Riding() < 3) {
        FixedSteps(1);
    }
    EXPECT_EQ(SpeedOf(Rider(2)), 12.0f);
    EXPECT_EQ(Plays("SpeedUp"), 1) << "only the coin riding at the change";
    EXPECT_EQ(Plays("SpeedDown"), 2);
}

}  // namespace
}  // namespace TrackTests

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

class MapManagerTest : public TestSupport::TrackScreenTest {
protected:
    Korvel::UI::NextMapBtn& Next() const { return *screen->m_NextMapBtn; }
    bool MapShown(int map) const { return maps[static_cast<std::size_t>(map)].map->GetGameObject().IsActiveSelf(); }
    std::vector<bool> ShownMaps() const {
        std::vector<bool> shown;
        for (int map = 0; map < kMapCount; ++map) {
            shown.push_back(MapShown(map));
        }
        return shown;
    }
    std::vector<bool> ShownLabels() const {
        std::vector<bool> shown;
        for (const auto& label : screen->m_CoinSecList) {
            shown.push_back(label->GetGameObject().IsActiveSelf());
        }
        return shown;
    }
    bool PrevShown() const { return ObjectShown(screen->m_PrevMapBtn); }
    bool NextShown() const { return Next().GetGameObject().IsActiveSelf(); }
    bool LockedLook() const { return Next().m_Lock->IsActiveSelf() && !Next().m_UnLock->IsActiveSelf(); }
    bool FullLocked() const { return Next().m_FullLocked->IsActiveSelf(); }
    void PressNext() { Next().m_Btn->m_OnClick.Invoke("test"); }
    void PressPrevious() { screen->m_PrevMapBtn->m_OnClick.Invoke("test"); }
};

TEST_F(MapManagerTest, AtStartUpTheShownMapAndTheLabelsOfUnlockedMapsShowWithTheirStoredRates) {
    player->m_Data.m_LastMapIndex = 1;
    player->m_Data.m_ActiveMapIndex = 1;
    Record(0).m_SecCoinValue = 2.5f;
    Record(1).m_SecCoinValue = 7.0f;
    Counts(1) = std::vector<std::int32_t>(10, 0);  // nothing on map 1 recomputes its rate
    Begin();

    EXPECT_EQ(ShownMaps(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ShownLabels(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(RateText(0), "$2.5/S");
    EXPECT_EQ(RateText(1), "$7.0/S");
    for (int map = 0; map < kMapCount; ++map) {
        EXPECT_EQ(Track(map).m_MapIndex, map);
    }
    EXPECT_TRUE(PrevShown());
    EXPECT_EQ(tapper->m_CameraContainer.Get(), Track(1).m_CameraContainer.Get());
}

// Each map has its own skies, one per platform stage: map 1 stands on its second stage.
TEST_F(MapManagerTest, TheSkyFollowsTheShownMapAndItsStageBackAndForth) {
    player->m_Data.m_LastMapIndex = 1;
    SetGates(1, 12);
    Begin();
    Run(0.25f);
    ASSERT_EQ(Platform::RenderSettings::Skybox(), maps[0].skies[0]);

    PressNext();
    Run(0.25f);
    EXPECT_EQ(Platform::RenderSettings::Skybox(), maps[1].skies[1]);

    PressPrevious();
    EXPECT_EQ(Platform::RenderSettings::Skybox(), maps[0].skies[0]) << "at once, on a map already set up";
    Run(0.25f);
    EXPECT_EQ(Platform::RenderSettings::Skybox(), maps[0].skies[0]);

    PressNext();
    EXPECT_EQ(Platform::RenderSettings::Skybox(), maps[1].skies[1]);
}

// The next-map button on map 0 while map 1 costs 1000.
struct UnlockCase {
    const char* name;
    std::int64_t money;
    bool unlocks;
    float progress;  // of the bar toward the price, before the press
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class MapUnlockTest : public MapManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MapUnlockTest, TheNextMapIsBoughtOnlyWithItsWholePrice) {
    const UnlockCase& c = GetParam();
    Money() = c.money;
    Begin();
    Step(1);
    EXPECT_EQ(FullLocked(), !c.unlocks);
    EXPECT_FLOAT_EQ(Next().m_ProgressBar->m_FillAmount, c.progress);

    PressNext();

    if (!c.unlocks) {
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(ShownMaps(), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(player->m_Data.m_LastMapIndex, 0);
        EXPECT_EQ(Events("unlock_new_map"), 0);
        return;
    }
    EXPECT_EQ(Money(), c.money - 1000);
    EXPECT_EQ(Events("unlock_new_map"), 1);
    EXPECT_EQ(MapIdOf("unlock_new_map"), 2);
    EXPECT_EQ(ShownMaps(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ShownLabels(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(PrevShown());
    EXPECT_TRUE(LockedLook()) << "map 1 is the last unlocked: the button sells map 2 now";
    EXPECT_EQ(Saved()["m_LastMapIndex"], 1) << "the save the unlock wrote";
    EXPECT_EQ(Saved()["m_ActiveMapIndex"], 1);
    Step(1);
    EXPECT_EQ(Levels(Track(1).m_AllCoins), (std::vector<std::int32_t>{1}));
}

INSTANTIATE_TEST_SUITE_P(Money, MapUnlockTest,
                         ::testing::Values(UnlockCase{"Nothing", 0, false, 0.0f}, UnlockCase{"AQuarter", 250, false, 0.25f},
                                           UnlockCase{"OneShort", 999, false, 0.999f}, UnlockCase{"Exactly", 1000, true, 1.0f},
                                           UnlockCase{"More", 1500, true, 1.0f}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

// Above 2^24 a float holds only even integers: read as a float, a balance of 16,777,219 would
// pass for the 16,777,220 the map costs and be charged to one below zero.
TEST_F(MapManagerTest, ABalanceJustBelowALargePriceBuysNoMapAndShowsTheOverlay) {
    Tuning().m_MapCostValues[1] = 16'777'220.0f;
    Money() = 16'777'219;
    Begin();
    Step(1);
    EXPECT_TRUE(FullLocked());
    EXPECT_LT(Next().m_ProgressBar->m_FillAmount, 1.0f) << "a full bar is a map that sells";

    PressNext();

    EXPECT_EQ(Money(), 16'777'219);
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 0);
    Money() = 16'777'220;
    PressNext();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 1);
}

// Every move to another map is heard; buying one rings the till too, once.
TEST_F(MapManagerTest, BuyingAMapPlaysItsUnlockAndEveryMovePlaysTheMapChange) {
    Money() = 1000;
    Begin();
    PressNext();
    EXPECT_EQ(Plays("MapUnlock"), 1);
    EXPECT_EQ(Plays("MapChange"), 1);

    PressPrevious();
    PressNext();
    EXPECT_EQ(Plays("MapUnlock"), 1) << "an unlocked map is not bought again";
    EXPECT_EQ(Plays("MapChange"), 3);

    Money() = 0;
    PressNext();  // map 2 is too dear: no move
    EXPECT_EQ(Plays("MapChange"), 3);
    EXPECT_EQ(Plays("MapUnlock"), 1);
}

TEST_F(MapManagerTest, GoingBackAndForthBetweenUnlockedMapsCostsNothing) {
    Money() = 1000;
    Begin();
    PressNext();
    ASSERT_EQ(Money(), 0);

    PressPrevious();
    EXPECT_EQ(ShownMaps(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(PrevShown());
    EXPECT_FALSE(LockedLook());
    PressNext();

    EXPECT_EQ(ShownMaps(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Events("unlock_new_map"), 1);
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 1);
}

TEST_F(MapManagerTest, ASavedLastMapBelowTheShownOneIsTakenAsTheShownOneSoNothingOpensForFree) {
    player->m_Data.m_LastMapIndex = -1;
    Money() = 0;
    Begin();
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 0);
    PressNext();
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 0) << "map 1 still has its price";
}

TEST_F(MapManagerTest, APriceWithAFractionTakesItsWholePart) {
    Tuning().m_MapCostValues[1] = 1500.75f;
    Money() = 2000;
    Begin();
    PressNext();

    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 1);
}

TEST_F(MapManagerTest, OnTheFirstMapThereIsNoWayBackAndOnTheLastNoWayOn) {
    Begin();
    EXPECT_FALSE(PrevShown());
    PressPrevious();
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 0);

    player->m_Data.m_LastMapIndex = 2;
    Money() = 1000000;
    PressNext();
    PressNext();
    ASSERT_EQ(player->m_Data.m_ActiveMapIndex, 2);
    PressNext();

    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 2);
    EXPECT_EQ(Money(), 1000000);
    EXPECT_TRUE(LockedLook());
    EXPECT_EQ(ShownMaps(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(NextShown()) << "no map is left to sell, so the card is not offered";

    PressPrevious();
    EXPECT_TRUE(NextShown()) << "back on a map with one after it";
}

// Price tables from the remote text that end before the maps do, or hold a price far beyond a
// 32-bit amount: nothing is sold that the table does not price, and a price is taken whole.
struct PriceTableCase {
    const char* name;
    std::vector<float> costs;
    std::int64_t paid;
    std::int32_t mapAfter;
};

void PrintTo(const PriceTableCase& c, std::ostream* os) { *os << c.name; }

class PriceTableTest : public MapManagerTest, public ::testing::WithParamInterface<PriceTableCase> {};

TEST_P(PriceTableTest, AShortOrHugePriceTableNeverSellsAMapCheaplyNorCrashes) {
    const std::int64_t money = 5000000000;
    Tuning().m_MapCostValues = GetParam().costs;
    Money() = money;
    Begin();
    Step(1);

    PressNext();
    Step(1);

    EXPECT_EQ(Money(), money - GetParam().paid);
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, GetParam().mapAfter);
}

INSTANTIATE_TEST_SUITE_P(RemoteTables, PriceTableTest,
                         ::testing::Values(PriceTableCase{"NoTable", {}, 0, 0}, PriceTableCase{"NoPriceForMap1", {0.0f}, 0, 0},
                                           PriceTableCase{"APriceBeyond32Bits", {0.0f, 3.0e9f}, 3000000000, 1},
                                           PriceTableCase{"APriceBeyondTheMoney", {0.0f, 3.4e38f}, 0, 0},
                                           // A price below zero would pay the player for the map.
                                           PriceTableCase{"ANegativePrice", {0.0f, -500.0f}, 0, 0}),
                         [](const ::testing::TestParamInfo<PriceTableCase>& info) { return std::string(info.param.name); });

TEST_F(MapManagerTest, WithoutAPriceForTheNextMapTheButtonKeepsItsLockAndOverlay) {
    Tuning().m_MapCostValues = {0.0f, 1000.0f};
    player->m_Data.m_LastMapIndex = 1;
    player->m_Data.m_ActiveMapIndex = 1;
    Money() = 1000000;
    Begin();
    Step(1);

    EXPECT_TRUE(LockedLook());
    EXPECT_TRUE(FullLocked());
    PressNext();
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 1);
}

// A map change hides the offer of a declined coin and stores the untapped rate of the map left.
TEST_F(MapManagerTest, AMapChangeHidesTheDeclinedCoinOfferAndTheMapLeftKeepsItsUntappedRate) {
    Money() = 1000;
    Counts(0) = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    RunUntilAllRide();
    Track(0).SpeedUp(DefaultSpeed() * 2.0f);
    unlock->m_MergeCarAddButton->SetActive(true);

    PressNext();

    EXPECT_FALSE(unlock->m_MergeCarAddButton->IsActiveSelf());
    EXPECT_FLOAT_EQ(Record(0).m_SecCoinValue, 2 * kCoinValues[0] / kTourTime);
}

// Map 1's save holds six coins and the rate they made, 900/s. Shown for the first time this run,
// its coins get on the spiral one by one: a glance at it before they all ride must leave it
// earning what it did, in the background and for time away; once they all ride, its rate is
// what they make.
TEST_F(MapManagerTest, AGlanceAtAMapLeavesItsStoredRateUntilItsCoinsAllRide) {
    constexpr float kStored = 900.0f;
    player->m_Data.m_LastMapIndex = 1;
    Record(1).m_SecCoinValue = kStored;
    Counts(1) = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();

    PressNext();
    Step(2);
    ASSERT_LT(Track(1).m_ActiveCoins.size(), 6U) << "the coins are still getting on";
    EXPECT_FLOAT_EQ(Record(1).m_SecCoinValue, kStored);
    PressPrevious();
    EXPECT_FLOAT_EQ(Record(1).m_SecCoinValue, kStored) << "the map left earns as it did";
    EXPECT_GE(mapManager->BaseRateOfAllMaps(), kStored) << "and so does time away";

    PressNext();
    RunUntilAllRide(1);
    PressPrevious();
    float riding = 0.0f;
    for (const auto& coin : Track(1).m_ActiveCoins) {
        riding += static_cast<float>(coin->m_CoinAmount);
    }
    ASSERT_EQ(Track(1).m_ActiveCoins.size(), 6U);
    EXPECT_FLOAT_EQ(Record(1).m_SecCoinValue, riding / kTourTime) << "the coins' own rate, once they all ride";
}

// Stored rates 4.0 (the shown map), 2.5 and 0.7: the maps not shown pay the whole part of
// their sum each second; the total counts the shown map at half.
TEST_F(MapManagerTest, TheMapsNotShownPayTheirStoredRatesOnceASecond) {
    Counts(0) = std::vector<std::int32_t>(10, 0);  // nothing on map 0 recomputes its rate
    Record(0).m_SecCoinValue = 4.0f;
    Record(1).m_SecCoinValue = 2.5f;
    Record(2).m_SecCoinValue = 0.7f;
    Begin();

    Run(1.0f - kFrame);
    EXPECT_EQ(Money(), 0);
    Step(1);
    EXPECT_EQ(Money(), 3);
    EXPECT_FLOAT_EQ(mapManager->m_AllMapCoinPerSec, 5.2f);
    Run(1.0f);
    EXPECT_EQ(Money(), 6) << "the fraction is not carried over";
}

// A stored rate is outside input (a save, or a rate from tuning far out of bounds): one below
// zero pays nothing rather than take the other maps' income, and one at the top of the float
// range pays the most an amount holds.
TEST_F(MapManagerTest, TheMapsNotShownNeverTakeMoneyAndPayAtMostTheLargestAmount) {
    Counts(0) = std::vector<std::int32_t>(10, 0);
    Record(1).m_SecCoinValue = -2.5f;
    Record(2).m_SecCoinValue = 0.7f;
    Begin();

    Run(1.0f);
    EXPECT_EQ(Money(), 0);

    Record(1).m_SecCoinValue = std::numeric_limits<float>::max();
    Record(2).m_SecCoinValue = std::numeric_limits<float>::max();
    Run(1.0f);
    EXPECT_EQ(Money(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace TrackTests

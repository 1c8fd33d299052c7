#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

using LevelList = std::vector<std::int32_t>;

// Merging on map 0, whose coins are added in a chosen order and left to enter the spiral.
class MergeTest : public TestSupport::TrackScreenTest {
protected:
    void BeginRiding(const LevelList& entryOrder) {
        Counts() = LevelList(10, 0);
        Begin();
        Step(1);
        for (std::int32_t level : entryOrder) {
            Track().AddCoin(level);
        }
        RunUntilAllRide();
    }

    bool MergeOffered() const { return ObjectShown(screen->m_MergeProperty); }
    std::vector<std::size_t> PickedEntries() {
        std::vector<std::size_t> entries;
        for (const auto& picked : Track().m_MergeCoins) {
            for (std::size_t entry = 0; entry < Track().m_ActiveCoins.size(); ++entry) {
                if (Track().m_ActiveCoins[entry].Get() == picked.Get()) {
                    entries.push_back(entry);
                }
            }
        }
        return entries;
    }
};

// Riding in entry order: levels 1, 2, 1, 1, 2, 2. The first three of the picked level go.
class MergePickTest : public MergeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MergePickTest, TheLowestLevelWithThreeRidingCoinsIsPickedOrTheHighestWhenTuned) {
    const bool bigToSmall = GetParam();
    Tuning().m_BigToSmallMerge = bigToSmall;
    BeginRiding({1, 2, 1, 1, 2, 2});

    EXPECT_EQ(PickedEntries(), bigToSmall ? (std::vector<std::size_t>{1, 4, 5}) : (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_TRUE(MergeOffered());
}

INSTANTIATE_TEST_SUITE_P(Orders, MergePickTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "HighestFirst" : "LowestFirst"; });

TEST_F(MergeTest, LevelTenIsNeverMergedAndWaitingCoinsDoNotCount) {
    BeginRiding({10, 10, 10});
    EXPECT_FALSE(MergeOffered());
    EXPECT_LT(Track().m_MergeCoins.size(), 3u);

    Track().m_MinDistance = 50.0f;  // the next coins wait in the stock for a while
    Track().AddCoin(4);
    Track().AddCoin(4);
    Track().AddCoin(4);
    Run(0.5f);
    ASSERT_EQ(Track().m_DeActiveCoins.size(), 3u);
    EXPECT_FALSE(MergeOffered());

    Track().m_MinDistance = kMinDistance;
    RunUntilAllRide();
    EXPECT_TRUE(MergeOffered());
    EXPECT_EQ(Levels(Track().m_MergeCoins), (LevelList{4, 4, 4}));
}

// Three level-2 coins merge into a level-3 coin: the level-2 count drops at once, the map
// buttons come back after 1 s, and the new coin is counted, saved and queued 1.5 s after the press.
TEST_F(MergeTest, AMergeCountsTheMergedCoinWhenItJoinsTheQueueAndSavesThen) {
    BeginRiding({2, 2, 2, 1});
    ASSERT_EQ(Counts(), (LevelList{1, 3, 0, 0, 0, 0, 0, 0, 0, 0}));

    Track().Merge();

    EXPECT_EQ(Counts(), (LevelList{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Levels(Track().m_AllCoins), (LevelList{1}));
    EXPECT_TRUE(Track().m_MergeBolean);
    EXPECT_FALSE(Shown(screen->m_MapBtnsContainer));
    EXPECT_FALSE(MergeOffered());
    EXPECT_EQ(Plays("Merge"), 3);

    Run(1.0f - kFrame);
    EXPECT_TRUE(Track().m_MergeBolean);
    Step(1);
    EXPECT_FALSE(Track().m_MergeBolean);
    EXPECT_TRUE(Shown(screen->m_MapBtnsContainer));
    EXPECT_EQ(Plays("MergeSpawn"), 1);
    EXPECT_EQ(Counts()[2], 0);
    const int saves = SaveCount();

    Run(0.5f - kFrame);
    EXPECT_EQ(Counts()[2], 0);
    EXPECT_EQ(SaveCount(), saves);
    Step(1);
    EXPECT_EQ(Counts(), (LevelList{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_EQ(SavedCounts(), Counts());
    EXPECT_EQ(Levels(Track().m_AllCoins), (LevelList{1, 3}));
    ASSERT_EQ(Track().m_DeActiveCoins.size(), 1u);
    EXPECT_EQ(Track().m_DeActiveCoins[0]->m_Level, 3);
    EXPECT_EQ(Track().m_DeActiveCoins[0]->m_CoinAmount, kCoinValues[2]) << "its value comes from its level";

    RunUntilAllRide();
    EXPECT_EQ(Levels(Track().m_ActiveCoins), (LevelList{1, 3}));
}

TEST_F(MergeTest, TheMergedCoinsEarnNothingOnTheirWayAndAreGoneWhenTheNewCoinAppears) {
    BeginRiding({1, 1, 1});
    std::vector<Platform::Ref<Korvel::Track::CoinController>> merged(Track().m_MergeCoins.begin(), Track().m_MergeCoins.end());
    ASSERT_EQ(merged.size(), 3u);
    Track().Merge();
    for (const auto& coin : merged) {
        for (const Platform::Collider* body : coin->GetGameObject().GetComponents<Platform::Collider>()) {
            EXPECT_FALSE(body->IsEnabled());
        }
    }
    const std::int64_t money = Money();
    Run(1.0f - kFrame);
    EXPECT_EQ(Money(), money) << "no coin rides, none pays";
    Step(1);
    for (const auto& coin : merged) {
        EXPECT_FALSE(coin) << "disposed of";
    }
}

TEST_F(MergeTest, AMergePressWithoutThreePickedCoinsDoesNothing) {
    BeginRiding({1, 1, 2});
    Track().Merge();

    EXPECT_FALSE(Track().m_MergeBolean);
    EXPECT_EQ(Counts(), (LevelList{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Track().m_AllCoins.size(), 3u);
}

// The game is closed while a merge runs: the save written on the way out already holds the
// merged coin, once, whatever moment of the merge it was.
struct QuitCase {
    const char* name;
    float after;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class MergeQuitTest : public MergeTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(MergeQuitTest, QuittingDuringAMergeKeepsTheMergedCoinInTheSave) {
    BeginRiding({2, 2, 2});
    Track().Merge();
    Run(GetParam().after);

    engine.Shutdown();

    EXPECT_EQ(SavedCounts(), (LevelList{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Moments, MergeQuitTest,
                         ::testing::Values(QuitCase{"BeforeTheMergedCoinAppears", 0.5f},
                                           QuitCase{"WhileTheMergedCoinShows", 1.25f},
                                           QuitCase{"AfterItJoinedTheQueue", 2.0f}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

TEST_F(MergeTest, AddCoinAmountPutsThatManyLevelOneCoinsAtTheBackOfTheQueue) {
    Track().m_MinDistance = 1000.0f;  // the queue stays where it is
    BeginRiding({});
    Track().AddCoin(4);
    struct Case {
        std::int32_t amount;
        LevelList queue;
        std::int32_t levelOneCount;
    };
    for (const Case& c : {Case{3, {4, 1, 1, 1}, 3}, Case{0, {4, 1, 1, 1}, 3}, Case{-2, {4, 1, 1, 1}, 3}}) {
        SCOPED_TRACE(c.amount);
        Track().AddCoinAmount(c.amount);

        EXPECT_EQ(Levels(Track().m_DeActiveCoins), c.queue);
        EXPECT_EQ(Counts()[0], c.levelOneCount);
    }
}

// The rewarded amount comes from the remote tuning: one far beyond play fills the track up to
// the most coins it holds, and no further.
TEST_F(MergeTest, AnAmountFarBeyondPlayAddsCoinsOnlyUpToTheLimit) {
    Counts() = LevelList(10, 0);
    Begin();

    Track().AddCoinAmount(2000000000);  // no frame: a thousand coins waiting are slow to step

    EXPECT_EQ(Track().m_AllCoins.size(), static_cast<std::size_t>(Korvel::Track::PlatformController::kMostCoins));
    EXPECT_EQ(Counts()[0], Korvel::Track::PlatformController::kMostCoins);
    EXPECT_TRUE(log.Contains("m_RewardedAddCoinAmount is far too large"));
}

}  // namespace
}  // namespace TrackTests

/*
 * Checks the pop-up that offers a coin of a newly reached level for watching an advertisement. A
 * test merges three level-1 coins on a running track, which opens the pop-up, answers with
 * OnClickYes or OnClickNo, and then reads the coin counts, the unlock level, the widgets and the
 * analytics. The simulated ad network decides how the advertisement ends and must be set before
 * OnClickYes. Parameterised suites cover the advertisements that grant nothing and the ways to
 * close a card after earlier answers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

using LevelList = std::vector<std::int32_t>;

// The unlock pop-up of map 0, opened by merging three level-1 coins on a fresh map.
class UnlockPopUpTest : public TestSupport::TrackScreenTest {
protected:
    void BeginAndMergeLevelOne() {
        // Entry 0 holds the number of level-1 coins, so this starts with exactly the three that
        // one merge uses up. They must all be riding before Merge is called.
        Counts() = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
        Track().Merge();
    }
    void MergeLevelOneAgain() {
        // The track is already running here, so the coins are added through it rather than by
        // writing the saved counts.
        Track().AddCoinAmount(3);
        RunUntilAllRide();
        Run(1.5f);
        Track().Merge();
    }

    bool Open() const { return unlock->m_Container->IsActiveSelf(); }
    // Which children of a map's model group show, by level (the last child, the frame, aside).
    static LevelList ShownModels(const Platform::Ref<Platform::GameObject>& group) {
        LevelList shown;
        Platform::Transform& models = group->GetTransform();
        // The bound leaves out the last child. Child 0 stands for level 1, so a result of {2}
        // means that just the second child is active.
        for (int child = 0; child + 1 < models.GetChildCount(); ++child) {
            if (models.GetChild(child).GetGameObject().IsActiveSelf()) {
                shown.push_back(child + 1);
            }
        }
        return shown;
    }
    std::int32_t MergeLevelIndex() { return Record().m_MergeLevelIndex; }
};

TEST_F(UnlockPopUpTest, TheFirstMergeIntoLevelTwoOpensThePopUpWithTheLevelTwoModelAndPausesTheOfferTimer) {
    BeginAndMergeLevelOne();

    EXPECT_TRUE(Open());
    EXPECT_EQ(unlock->_tempMergeLevel, 2);
    EXPECT_EQ(ShownModels(unlock->m_CoinModels[0]), (LevelList{2}));
    EXPECT_TRUE(unlock->M_AutoRotate->m_On);
    // A multiplier of 0 stops the offer timer while the pop-up is open; closing it brings back 1.
    EXPECT_EQ(screen->m_TimeMultiplier, 0.0f);
}

TEST_F(UnlockPopUpTest, DecliningMovesTheUnlockLevelOnAndOffersTheCoinOnTheAddButton) {
    BeginAndMergeLevelOne();

    unlock->OnClickNo();

    EXPECT_FALSE(Open());
    EXPECT_FALSE(unlock->M_AutoRotate->m_On);
    // The unlock level was 2 while the pop-up was open; declining moves it on as well, so the same
    // level is not offered by the next merge.
    EXPECT_EQ(MergeLevelIndex(), 3);
    EXPECT_TRUE(unlock->m_MergeCarAddButton->IsActiveSelf());
    EXPECT_EQ(ShownModels(unlock->m_UICoinModels[0]), (LevelList{2}));
    EXPECT_EQ(ShownModels(unlock->m_CoinModels[0]), LevelList{});
    EXPECT_EQ(screen->m_TimeMultiplier, 1.0f);

    // Makes a second level-2 coin. With the unlock level at 3 this merge neither opens the pop-up
    // nor moves the level again.
    MergeLevelOneAgain();
    EXPECT_FALSE(Open()) << "level 2 is no longer a first";
    EXPECT_EQ(MergeLevelIndex(), 3);
}

TEST_F(UnlockPopUpTest, AWatchedAdvertisementAddsACoinOfTheNewLevelAndMovesTheUnlockLevelOn) {
    network->SetRewarded(Rewarded::Finish);
    BeginAndMergeLevelOne();
    Run(1.5f);
    // Read after the merge has had time to finish and right before the click, so a difference of
    // one can come from the reward alone.
    const std::int32_t levelTwo = Counts()[1];

    unlock->OnClickYes();

    EXPECT_EQ(Counts()[1], levelTwo + 1);
    // The granted coin joins the end of the coins waiting to get on the track.
    EXPECT_EQ(Track().m_DeActiveCoins.back()->m_Level, 2);
    EXPECT_EQ(MergeLevelIndex(), 3);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(unlock->m_NoButton->IsActiveSelf());
    EXPECT_FALSE(unlock->m_MergeCarAddButton->IsActiveSelf());
    EXPECT_EQ(screen->m_TimeMultiplier, 1.0f);
    EXPECT_EQ(Events("rw_unlock_lastmerge_coin"), 1);
    // The event counts maps from 1, so map 0 is reported as 1.
    EXPECT_EQ(MapIdOf("rw_unlock_lastmerge_coin"), 1);
}

TEST_F(UnlockPopUpTest, TheDeclinedCoinGrantedLaterFromTheAddButtonLeavesTheUnlockLevelAsItIs) {
    BeginAndMergeLevelOne();
    unlock->OnClickNo();
    network->SetRewarded(Rewarded::Finish);
    const std::int32_t levelTwo = Counts()[1];

    unlock->OnClickYes();

    EXPECT_EQ(Counts()[1], levelTwo + 1);
    // Declining has already moved the level from 2 to 3; the later grant must not push it to 4.
    EXPECT_EQ(MergeLevelIndex(), 3);
    EXPECT_FALSE(unlock->m_MergeCarAddButton->IsActiveSelf());
}

// An advertisement that is skipped, fails or is not there: only its event, and the pop-up
// stays open for another answer.
struct UnanswerCase {
    const char* name;
    Platform::SimulatedAdNetwork::RewardedMode mode;
    // The event expected for this outcome. An unavailable advertisement is reported under the same
    // name as a failed one.
    const char* event;
};

void PrintTo(const UnanswerCase& c, std::ostream* os) { *os << c.name; }

class UnlockUnansweredTest : public UnlockPopUpTest, public ::testing::WithParamInterface<UnanswerCase> {};

TEST_P(UnlockUnansweredTest, AnAdvertisementNotWatchedChangesNothingButTheAnalytics) {
    BeginAndMergeLevelOne();
    Run(1.5f);
    network->SetRewarded(GetParam().mode);
    // A copy, so the comparison after the click covers the counts of all levels and not just level
    // 2.
    const LevelList counts = Counts();

    unlock->OnClickYes();

    EXPECT_EQ(Counts(), counts);
    EXPECT_EQ(MergeLevelIndex(), 2);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Events(GetParam().event), 1);
    // The skip and fail names begin with this one, so the check relies on Events matching whole
    // names.
    EXPECT_EQ(Events("rw_unlock_lastmerge_coin"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, UnlockUnansweredTest,
    ::testing::Values(UnanswerCase{"Skipped", Platform::SimulatedAdNetwork::RewardedMode::Skip, "rw_unlock_lastmerge_coin_skip"},
                      UnanswerCase{"Failed", Platform::SimulatedAdNetwork::RewardedMode::Fail, "rw_unlock_lastmerge_coin_fail"},
                      UnanswerCase{"Unavailable", Platform::SimulatedAdNetwork::RewardedMode::Unavailable,
                                   "rw_unlock_lastmerge_coin_fail"}),
    [](const ::testing::TestParamInfo<UnanswerCase>& info) { return std::string(info.param.name); });

// Whatever the player answered to the cards before, every card that opens can be closed without
// an advertisement.
enum class Answer { Decline, WatchOnCard, SkipOnCard, WatchOnAddButton };

struct WayOutCase {
    const char* name;
    // Answers given to the cards before the one under test; an empty list tests the very first
    // card.
    std::vector<Answer> earlier;
};

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

class UnlockWayOutTest : public UnlockPopUpTest, public ::testing::WithParamInterface<WayOutCase> {
protected:
    // Expects an open card. Declining or watching closes it, while a skip leaves it open for the
    // next answer. The network keeps its last mode, so the answers that use an advertisement set
    // it anew.
    void Give(Answer answer) {
        switch (answer) {
            case Answer::Decline:
                unlock->OnClickNo();
                break;
            case Answer::WatchOnCard:
                network->SetRewarded(Rewarded::Finish);
                unlock->OnClickYes();
                break;
            case Answer::SkipOnCard:
                network->SetRewarded(Rewarded::Skip);
                unlock->OnClickYes();
                break;
            case Answer::WatchOnAddButton:
                // Declining closes the card and brings up the add button, so the Yes that follows
                // counts as a click on that button.
                unlock->OnClickNo();
                network->SetRewarded(Rewarded::Finish);
                unlock->OnClickYes();
                break;
        }
    }
    // Looks at the whole hierarchy, because the button's own flag could be on while the closed
    // container hides it.
    bool WayOutShown() const { return unlock->m_NoButton->IsActiveInHierarchy(); }
};

// A watched advertisement switches the No button off, so a card opened afterwards has to switch it
// on again. Without that the player could not close the card except through another advertisement.
TEST_P(UnlockWayOutTest, EveryCardThatOpensCanBeClosedWithoutAnAdvertisement) {
    BeginAndMergeLevelOne();
    for (std::size_t use = 0; use < GetParam().earlier.size(); ++use) {
        // The merge has already opened the first card, and a skipped one is still open; ShowUnlock
        // is needed just after an answer that closed it.
        if (!Open()) {
            unlock->ShowUnlock();
        }
        ASSERT_TRUE(WayOutShown()) << "card " << use + 1;
        Give(GetParam().earlier[use]);
    }
    // For the skipped then watched case, the merge opens the card, the skip leaves it open, the
    // watched advertisement closes it, and this call opens the card that is finally checked.
    if (!Open()) {
        unlock->ShowUnlock();
    }

    ASSERT_TRUE(Open());
    EXPECT_TRUE(WayOutShown());
    unlock->OnClickNo();
    EXPECT_FALSE(Open());
    EXPECT_EQ(screen->m_TimeMultiplier, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, UnlockWayOutTest,
    ::testing::Values(WayOutCase{"First", {}}, WayOutCase{"AfterADecline", {Answer::Decline}},
                      WayOutCase{"AfterAWatchedAd", {Answer::WatchOnCard}},
                      WayOutCase{"AfterTwoWatchedAds", {Answer::WatchOnCard, Answer::WatchOnCard}},
                      WayOutCase{"AfterASkippedThenWatchedAd", {Answer::SkipOnCard, Answer::WatchOnCard}},
                      WayOutCase{"AfterAnAdFromTheAddButton", {Answer::WatchOnAddButton}},
                      WayOutCase{"AfterWatchingThenDeclining", {Answer::WatchOnCard, Answer::Decline, Answer::WatchOnCard}}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrackTests

/*
 * Covers the pop-up from its opening to the answer: which rank it shows, what it offers, what it
 * pays and how it hands control back to the ads manager. Show takes the rank at the saved index,
 * moves the index on and fixes the offer from the income and the multiplier; the two buttons then
 * close the pop-up, and Yes pays after a watched advertisement. Most tests call these methods
 * directly, while the last fixture lets an interstitial come due in play so that the manager's
 * timer takes part as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsPopUpFixture.h"

namespace AdsTests {
namespace {

using Mode = Platform::SimulatedAdNetwork::RewardedMode;

TEST_F(AdsPopUpTest, EachShowingClimbsOneRankUpToTheLast) {
    struct Showing {
        const char* title;
        const char* content;
        glm::vec4 color;
        const char* mainIcon;
        // The saved index once the rank is shown, so it already points to the next one: showing
        // Bronze at 0 leaves 1. At Gold it stays at 2, the last index.
        std::int32_t indexAfter;
    };
    const Showing showings[] = {
        {"BRONZE", "You are now Bronze!\nCollect your reward!", kBronze, "BronzeMedal", 1},
        {"SILVER", "You are now Silver!\nCollect your reward!", kSilver, "SilverMedal", 2},
        {"GOLD", "You are now Gold!\nCollect your reward!", kGold, "GoldMedal", 2},
        {"GOLD", "You are now Gold!\nCollect your reward!", kGold, "GoldMedal", 2},
    };
    for (const Showing& showing : showings) {
        SCOPED_TRACE(showing.title);
        popUp->Show();

        EXPECT_EQ(popUp->m_TitleText->m_Text, showing.title);
        EXPECT_EQ(popUp->m_ContentText->m_Text, showing.content);
        EXPECT_EQ(popUp->m_MainIcon->m_Sprite, showing.mainIcon);
        EXPECT_EQ(popUp->m_Shine->m_Color, showing.color);
        EXPECT_EQ(popUp->m_TitleText->m_Color, showing.color);
        EXPECT_EQ(popUp->m_IncomeText->m_Color, showing.color);
        EXPECT_EQ(popUp->m_ContentText->m_Color, glm::vec4(1.0f)) << "only the listed labels take the colour";
        EXPECT_EQ(RankIndex(), showing.indexAfter);
        // Answered in each round, so that the next Show starts from a closed pop-up and Hide plays
        // as often as Show.
        popUp->OnClickButtonNo();
    }
    EXPECT_EQ(Plays("Show"), 4);
    EXPECT_EQ(Plays("Hide"), 4);
}

// A save is outside input: one written while the list was longer, or by hand.
TEST_F(AdsPopUpTest, ARankSavedOutsideTheListShowsTheNearestRankAndIsMendedWithOneWarning) {
    struct Case {
        std::int32_t saved;
        const char* firstTitle;
        std::int32_t indexAfterFirst;
        const char* secondTitle;
    };
    // 7 is brought down to 2, shows Gold and stays there. -3 is brought up to 0, shows Bronze and
    // moves on to 1, so the second showing is Silver.
    for (const Case c : {Case{7, "GOLD", 2, "GOLD"}, Case{-3, "BRONZE", 1, "SILVER"}}) {
        SCOPED_TRACE(c.saved);
        log.Clear();
        player->m_Data.m_CurrentInterPopUpRankIndex = c.saved;

        popUp->Show();
        popUp->OnClickButtonNo();
        EXPECT_EQ(popUp->m_TitleText->m_Text, c.firstTitle);
        EXPECT_EQ(RankIndex(), c.indexAfterFirst);
        popUp->Show();
        popUp->OnClickButtonNo();
        EXPECT_EQ(popUp->m_TitleText->m_Text, c.secondTitle);

        // The log was cleared at the start of the pass, so one warning over two showings means
        // that the first showing stored a valid index.
        EXPECT_EQ(log.CountOf("[AdsPopUp] the saved rank " + std::to_string(c.saved)), 1);
        EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    }
}

// With an empty list there is no rank to limit the index to, so 4 is kept instead of being mended,
// and the pop-up still opens.
TEST_F(AdsPopUpTest, WithoutRanksTheTextsAndTheSavedRankStayAsTheyAre) {
    popUp->m_Ranks.clear();
    popUp->m_TitleText->m_Text = "authored";
    player->m_Data.m_CurrentInterPopUpRankIndex = 4;

    popUp->Show();

    EXPECT_EQ(popUp->m_TitleText->m_Text, "authored");
    EXPECT_EQ(RankIndex(), 4);
    EXPECT_TRUE(popUp->m_isActive);
    EXPECT_EQ(Plays("Show"), 1);
}

TEST_F(AdsPopUpTest, TheOfferIsTheAllMapsIncomeTimesTheMultiplierWithTwoDecimals) {
    // 3.25 times 5 gives 16.25, and 2.5 times 5 gives 12.50 with its trailing zero. A multiplier
    // of -5 would give -16.25 and is shown as 0.00.
    struct Case {
        float allMapCoinPerSec;
        std::int32_t multiplier;
        const char* text;
    };
    // A multiplier the remote text had no business giving offers nothing rather than a price to pay.
    for (const Case c : {Case{3.25f, 5, "16.25$"}, Case{2.5f, 5, "12.50$"}, Case{0.0f, 5, "0.00$"}, Case{7.0f, 2, "14.00$"},
                         Case{3.25f, -5, "0.00$"}}) {
        SCOPED_TRACE(c.text);
        maps->m_AllMapCoinPerSec = c.allMapCoinPerSec;
        remote->m_Parameters.m_InterIncomeMultiplier = c.multiplier;

        popUp->Show();

        EXPECT_EQ(popUp->m_IncomeText->m_Text, c.text);
        popUp->OnClickButtonNo();
    }
}

// One way the rewarded advertisement can end, with the coins it pays and the analytics event it
// sends; name becomes the suffix of the generated test.
struct AnswerCase {
    const char* name;
    Mode outcome;
    std::int64_t credited;
    const char* event;
};

class AdsPopUpAnswerTest : public AdsPopUpTest, public ::testing::WithParamInterface<AnswerCase> {};

// 3.25 a second over all maps, five times: 16.25 offered, 16 paid.
TEST_P(AdsPopUpAnswerTest, YesPaysTheTruncatedOfferOnlyForAWatchedAdvertisementAndReportsTheOutcome) {
    const AnswerCase& c = GetParam();
    maps->m_AllMapCoinPerSec = 3.25f;
    player->m_Data.m_CurrentLevelIndex = 4;
    network->SetRewarded(c.outcome);
    popUp->Show();
    // Exact comparison works because 3.25, 5 and 16.25 all have exact float values.
    EXPECT_EQ(popUp->m_Income, 16.25f);
    maps->m_AllMapCoinPerSec = 100.0f;  // earned while the pop-up waits: the offer stays
    const std::int64_t before = Money();

    popUp->OnClickButtonYes();

    EXPECT_EQ(Money() - before, c.credited);
    // Comparing the whole list requires exactly one event, and stopping here on failure protects
    // the back() calls below from an empty list.
    ASSERT_EQ(EventNames(), std::vector<std::string>{c.event});
    // The saved level index 4 counts from zero and is reported as level 5; likewise the active map
    // index 0 becomes MapID 1.
    EXPECT_EQ(analytics->Calls().back().level, 5);
    EXPECT_EQ(analytics->Calls().back().parameters.Find("MapID"), std::optional<std::int64_t>(1));
    EXPECT_FALSE(log.Contains(std::string(c.event) + " Level")) << "the pop-up's events have no console line";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsPopUpAnswerTest,
    ::testing::Values(AnswerCase{"Finished", Mode::Finish, 16, "interstitial_rewarded_success"},
                      AnswerCase{"Skipped", Mode::Skip, 0, "interstitial_rewarded_skip"},
                      AnswerCase{"Failed", Mode::Fail, 0, "interstitial_rewarded_fail"},
                      AnswerCase{"Unavailable", Mode::Unavailable, 0, "interstitial_rewarded_fail"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both the income of all maps and the multiplier at the top of their ranges: the offer pays
// the most a reward holds, not a wrapped-round amount.
TEST_F(AdsPopUpTest, AnOfferBeyondTheRewardsRangePaysTheMostItHolds) {
    // Two limits apply in turn. The product is beyond the float range and would be infinite, so
    // m_Income is held at the largest float; the payment is then held at 2147483647, the largest
    // 32-bit reward.
    maps->m_AllMapCoinPerSec = 3.4e38f;
    remote->m_Parameters.m_InterIncomeMultiplier = std::numeric_limits<std::int32_t>::max();
    network->SetRewarded(Mode::Finish);
    popUp->Show();
    const std::int64_t before = Money();

    popUp->OnClickButtonYes();

    EXPECT_EQ(popUp->m_Income, std::numeric_limits<float>::max());
    EXPECT_EQ(Money() - before, std::numeric_limits<std::int32_t>::max());
}

// The multiplier is 0 while the pop-up is open and must return to 1 on both paths, otherwise the
// game would stay frozen after the answer.
TEST_F(AdsPopUpTest, TheGameTimeStandsStillWhileThePopUpWaitsForEitherAnswer) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        popUp->Show();
        EXPECT_EQ(gameScreen->m_TimeMultiplier, 0.0f);
        EXPECT_TRUE(popUp->m_isActive);

        if (accept) {
            popUp->OnClickButtonYes();
        } else {
            popUp->OnClickButtonNo();
        }

        EXPECT_EQ(gameScreen->m_TimeMultiplier, 1.0f);
        EXPECT_FALSE(popUp->m_isActive);
    }
}

TEST_F(AdsPopUpTest, TheOfferOpensThePopUpOnceWhileItWaitsAndNotAtAllWhenInactive) {
    Korvel::Core::EventManager::TriggerEvent("InterstitialReady", {});
    Korvel::Core::EventManager::TriggerEvent("InterstitialReady", {});
    EXPECT_TRUE(popUp->m_isActive);
    EXPECT_EQ(Plays("Show"), 1);
    // A second opening would have moved the index to 2, so 1 shows that the repeated event was
    // ignored altogether.
    EXPECT_EQ(RankIndex(), 1);

    popUp->OnClickButtonNo();
    // Closed first, so that the inactive object is the one reason left for the next event to have
    // no effect.
    popUpObject.SetActive(false);
    Korvel::Core::EventManager::TriggerEvent("InterstitialReady", {});
    EXPECT_FALSE(popUp->m_isActive);
    EXPECT_EQ(Plays("Show"), 1);
}

// The whole offer: an interstitial comes due in play and the pop-up answers for it.
class AdsPopUpOfferTest : public AdsPopUpTest {
protected:
    static constexpr float kDue = 20.25f;  // past the 20 s cooldown by one frame

    // Sets the timer one frame short of kDue, at 20.0, so the single frame that follows makes it
    // 20.25 and raises the offer. The interstitial has to be ready and the game in play by then.
    void ComeDue() {
        network->SetInterstitial(Platform::SimulatedAdNetwork::InterstitialMode::Ready);
        Play();
        ads->m_InterstitialTimer = kDue - kFrame;
        Frames(1);
    }
};

TEST_F(AdsPopUpOfferTest, ADueInterstitialWaitsForThePopUpAndNoShowsIt) {
    ComeDue();
    ASSERT_TRUE(popUp->m_isActive);
    // Five seconds of waiting; a running timer would read 25.25 afterwards.
    Frames(20);
    EXPECT_EQ(ads->m_InterstitialTimer, kDue) << "the timer stands still while the pop-up waits";
    EXPECT_EQ(network->InterstitialsShown(), 0);
    EXPECT_EQ(Plays("Show"), 1);

    popUp->OnClickButtonNo();
    Frames(4);  // the ad break's second

    EXPECT_EQ(network->InterstitialsShown(), 1);
    EXPECT_FALSE(popUp->m_isActive);
    EXPECT_EQ(Plays("Show"), 1);
    EXPECT_LT(ads->m_InterstitialTimer, ads->m_InterstitialCooldown());
}

TEST_F(AdsPopUpOfferTest, YesWatchesTheRewardedAdvertisementInsteadOfTheInterstitial) {
    maps->m_AllMapCoinPerSec = 3.25f;
    network->SetRewarded(Mode::Finish);
    ComeDue();
    ASSERT_TRUE(popUp->m_isActive);
    const std::int64_t before = Money();

    popUp->OnClickButtonYes();
    // Ten seconds, long enough for an ad break to finish if one had started, yet short of the 20 s
    // cooldown, so no second offer can come due.
    Frames(40);

    EXPECT_EQ(Money() - before, 16);
    EXPECT_EQ(network->RewardedShown(), 1);
    EXPECT_EQ(network->InterstitialsShown(), 0);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
    EXPECT_EQ(Plays("Show"), 1) << "no new offer before the next interstitial comes due";
    // 40 frames of 0.25 s make exactly 10, so the timer restarted from 0 at the answer and has run
    // since.
    EXPECT_EQ(ads->m_InterstitialTimer, 40 * kFrame) << "the interstitial's wait started over";
}

}  // namespace
}  // namespace AdsTests

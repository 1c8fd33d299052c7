/*
 * Drives rewarded requests through the ads manager over a simulated network whose mode fixes the
 * outcome beforehand. The network answers within the request, so a test can read the callbacks
 * from heard straight after Request without running frames. The manager keeps the callbacks
 * between requests, which is why the tests also cover a request that leaves some out and a success
 * that starts another request. The rest covers the paths around an outcome: nothing available,
 * advertisements off, the interstitial timer's reset and an inactive manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManagerFixture.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/RecordingStep.h"

namespace AdsTests {
namespace {

using Mode = Platform::SimulatedAdNetwork::RewardedMode;

// Which of a request's callbacks ran, in order.
class AdsManagerRewardedTest : public AdsManagerTest {
protected:
    AdsManagerRewardedTest() { Begin(); }

    // The name is captured by value because the manager keeps the callback after this call has
    // returned.
    Korvel::Ads::AdsManager::Callback Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    // The tag tells the callbacks of successive requests apart: tag "1" gives "success1", "skip1"
    // and "fail1".
    bool Request(const std::string& tag) { return ads->ShowRewarded(Note("success" + tag), Note("skip" + tag), Note("fail" + tag)); }

    std::vector<std::string> heard;
};

TEST_F(AdsManagerRewardedTest, EachOutcomeRunsItsOwnCallbackOnce) {
    struct Case {
        Mode mode;
        const char* callback;
        const char* line;
    };
    const Case cases[] = {
        {Mode::Finish, "success", "[AdsManager] Rewarded Success"},
        {Mode::Skip, "skip", "[AdsManager] Rewarded Skip"},
        {Mode::Fail, "fail", "[AdsManager] Rewarded Fail"},
    };
    for (const Case& c : cases) {
        heard.clear();
        log.Clear();
        network->SetRewarded(c.mode);

        // The result says that an advertisement was available, not that it was watched, so it is
        // true for the skipped and failed ones as well.
        EXPECT_TRUE(Request(""));

        EXPECT_EQ(heard, std::vector<std::string>{c.callback}) << c.callback;
        EXPECT_EQ(log.CountOf(c.line), 1) << c.callback;
        EXPECT_FALSE(popUp->m_Container->IsActiveSelf());
    }
}

// The pay-out is felt (the success preset is authored on it) only for a watched advertisement.
TEST_F(AdsManagerRewardedTest, OnlyAFinishedAdvertisementPlaysTheSuccessFeedback) {
    std::vector<std::string> journal;
    Platform::GameObject& host = Platform::GameObject::Create("RewardedSuccess", &managerObject.GetTransform());
    auto& success = host.AddComponent<Platform::FeedbackPlayer>();
    success.m_Feedbacks.emplace_back(&host.AddComponent<TestSupport::RecordingStep>(journal, "success"));
    ads->m_RewardedSuccessFeedbacks = &success;
    // The journal is read once after all four requests, so its single entry shows both that the
    // finished one played the feedback and that the others did not.
    for (const Mode mode : {Mode::Skip, Mode::Fail, Mode::Finish}) {
        network->SetRewarded(mode);
        Request("");
    }
    Platform::AdService::Install(nullptr);  // nothing available: the not-available pop-up instead
    Request("");
    EXPECT_EQ(journal, std::vector<std::string>{"success"});
}

TEST_F(AdsManagerRewardedTest, NothingAvailableRunsOnlyTheFailureAndShowsThePopUp) {
    EXPECT_FALSE(Request(""));

    EXPECT_EQ(heard, std::vector<std::string>{"fail"});
    EXPECT_TRUE(popUp->m_Container->IsActiveSelf());
    EXPECT_EQ(log.CountOf("Rewarded Is Not Ready"), 1);
    EXPECT_FALSE(log.Contains("[AdsManager] Rewarded Is Not Ready"));  // the plain console line
    EXPECT_EQ(network->RewardedShown(), 0);
}

TEST_F(AdsManagerRewardedTest, WithAdvertisementsOffOnlyTheSuccessRunsAtOnce) {
    // Skip is set so that a request which still reached the network would be heard as "skip"
    // instead of "success".
    network->SetRewarded(Mode::Skip);
    ads->DisableAds();

    EXPECT_TRUE(Request(""));

    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    EXPECT_EQ(network->RewardedShown(), 0);
}

// The second request has no success, so its skip is ignored too and "skip1" runs; its failure is
// taken all the same. The last request passes nothing and leaves "fail2" in place, which then runs
// for the failed advertisement.
TEST_F(AdsManagerRewardedTest, ARequestWithoutSuccessKeepsTheLastSuccessAndSkip) {
    network->SetRewarded(Mode::Finish);
    Request("1");
    heard.clear();

    network->SetRewarded(Mode::Skip);
    ads->ShowRewarded({}, Note("skip2"), Note("fail2"));
    network->SetRewarded(Mode::Fail);
    ads->ShowRewarded();

    EXPECT_EQ(heard, (std::vector<std::string>{"skip1", "fail2"}));
}

TEST_F(AdsManagerRewardedTest, ResettingTheInterstitialTimerIsARemoteSwitch) {
    struct Case {
        bool reset;
        Mode mode;
        float timerAfter;
    };
    const Case cases[] = {
        {true, Mode::Unavailable, 0.0f},  // the request itself resets, even with nothing to show
        {true, Mode::Finish, 0.0f},
        {false, Mode::Unavailable, 12.0f},
        {false, Mode::Finish, 12.0f},
    };
    for (const Case& c : cases) {
        remote->m_Parameters.m_IsRewardResetInter = c.reset;
        network->SetRewarded(c.mode);
        ads->m_InterstitialTimer = 12.0f;

        Request("");

        // No frame runs between setting the timer and reading it, so an exact comparison holds.
        EXPECT_EQ(ads->m_InterstitialTimer, c.timerAfter) << c.reset << " " << static_cast<int>(c.mode);
    }
}

TEST_F(AdsManagerRewardedTest, AFinishedAdvertisementResetsTheTimerWhenTheSwitchIsOn) {
    remote->m_Parameters.m_IsRewardResetInter = true;
    ads->m_InterstitialTimer = 12.0f;

    // The result is handed over directly, leaving out the request and its own reset, so only the
    // effect of the outcome is measured: finished clears the timer, skipped leaves it at 12.
    ads->RewardedAdResultCallback(Platform::RewardedResult::Finished);
    EXPECT_EQ(ads->m_InterstitialTimer, 0.0f);

    ads->m_InterstitialTimer = 12.0f;
    ads->RewardedAdResultCallback(Platform::RewardedResult::Skipped);
    EXPECT_EQ(ads->m_InterstitialTimer, 12.0f);
}

// A reward that offers the next advertisement at once replaces the running callback.
TEST_F(AdsManagerRewardedTest, ASuccessMayAskForTheNextAdvertisement) {
    network->SetRewarded(Mode::Finish);
    bool asked = false;

    ads->ShowRewarded([&] {
        heard.push_back("outer");
        // The inner request is answered while the outer callback is still running. The flag lets
        // the outer one ask only once, so had it not been replaced, the test would end with
        // "outer" twice rather than recurse.
        if (!asked) {
            asked = true;
            Request("inner");
        }
    });

    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "successinner"}));
}

TEST_F(AdsManagerRewardedTest, AnInactiveManagerHearsNoOutcome) {
    network->SetRewarded(Mode::Finish);
    managerObject.SetActive(false);

    // The service is asked directly, since the point is whether the manager still listens to it;
    // the rewarded outcome goes unlogged and the interstitial event has no listener left either.
    Platform::AdService::ShowRewarded();

    EXPECT_FALSE(log.Contains("Rewarded Success"));
    EXPECT_EQ(Platform::AdService::OnInterstitialOpened().ListenerCount(), 0u);
}

TEST_F(AdsManagerRewardedTest, TheReadinessPropertiesAskTheService) {
    EXPECT_FALSE(ads->m_RewardedReady());
    EXPECT_FALSE(ads->m_InterstitialReady());
    network->SetRewarded(Mode::Fail);
    network->SetInterstitial(Platform::SimulatedAdNetwork::InterstitialMode::Ready);
    EXPECT_TRUE(ads->m_RewardedReady());
    EXPECT_TRUE(ads->m_InterstitialReady());
}

}  // namespace
}  // namespace AdsTests

/*
 * Drives the simulated advertisement network through its static front and checks what a listener
 * would hear. The fixture hands the network over to the front, keeps a plain pointer for setting
 * modes, and subscribes before a test starts the network with Init. Requests are answered within
 * the call, without stepping the engine, so a test can compare the collected lists straight away.
 * Start-up, banner and interstitial events share one list with impressions to show their order;
 * load failures and rewarded results have lists of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AdService;
using Platform::RewardedResult;
using Platform::SimulatedAdNetwork;
using Mode = SimulatedAdNetwork::RewardedMode;
using Interstitial = SimulatedAdNetwork::InterstitialMode;

// The simulated network installed behind the front, with every event, outcome and impression
// written into one journal in the order they came.
class SimulatedAdNetworkTest : public TestSupport::EngineTest {
protected:
    SimulatedAdNetworkTest() {
        auto owned = std::make_unique<SimulatedAdNetwork>();
        // Taken before the move, after which owned is null. It stays valid only while the front
        // keeps this network installed.
        network = owned.get();
        AdService::Install(std::move(owned));
        // The order matters: the destructor unsubscribes by index, from 0 for initialised to 3 for
        // closed.
        ids = {AdService::OnInitialized().Subscribe([this] { journal.push_back("initialised"); }),
               AdService::OnAdLoaded().Subscribe([this] { journal.push_back("loaded"); }),
               AdService::OnInterstitialOpened().Subscribe([this] { journal.push_back("opened"); }),
               AdService::OnInterstitialClosed().Subscribe([this] { journal.push_back("closed"); })};
        failedId = AdService::OnAdLoadFailed().Subscribe([this](const std::string& reason) { failures.push_back(reason); });
        AdService::SetRewardedResultCallback([this](RewardedResult result) { results.push_back(result); });
        impressionId = Platform::AdImpressionEvents::Subscribe([this](const Platform::AdImpression& impression) {
            impressions.push_back(impression);
            journal.push_back("impression");
        });
    }
    ~SimulatedAdNetworkTest() override {
        // The handlers are reached through static functions and hold this; left subscribed, they
        // would write into vectors that are gone.
        AdService::OnInitialized().Unsubscribe(ids[0]);
        AdService::OnAdLoaded().Unsubscribe(ids[1]);
        AdService::OnInterstitialOpened().Unsubscribe(ids[2]);
        AdService::OnInterstitialClosed().Unsubscribe(ids[3]);
        AdService::OnAdLoadFailed().Unsubscribe(failedId);
        AdService::SetRewardedResultCallback({});
        Platform::AdImpressionEvents::Unsubscribe(impressionId);
        AdService::Install(nullptr);
    }

    SimulatedAdNetwork* network = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> failures;
    std::vector<RewardedResult> results;
    std::vector<Platform::AdImpression> impressions;
    std::vector<std::uint64_t> ids;
    std::uint64_t failedId = 0;
    Platform::AdImpressionEvents::ListenerId impressionId = 0;
};

TEST_F(SimulatedAdNetworkTest, NothingIsReadyUntilTheHostSaysSo) {
    AdService::Init("5a1f0c3e7");

    EXPECT_EQ(journal, std::vector<std::string>{"initialised"});
    EXPECT_EQ(network->AppKey(), "5a1f0c3e7");
    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedAvailable());

    // A start alone makes neither kind ready; each has to be given a mode that allows it.
    network->SetInterstitial(Interstitial::Ready);
    network->SetRewarded(Mode::Skip);
    EXPECT_TRUE(AdService::IsInterstitialReady());
    EXPECT_TRUE(AdService::IsRewardedAvailable());
}

TEST_F(SimulatedAdNetworkTest, WithoutAKeyItNeverStartsAndSaysWhy) {
    network->SetInterstitial(Interstitial::Ready);
    network->SetRewarded(Mode::Finish);

    // Both modes are set already, so readiness fails below only because the network has not
    // started. The banner request then fails in its turn, which gives the second reason.
    AdService::Init("");
    AdService::LoadBanner();

    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("application key"), std::string::npos);
    EXPECT_NE(failures[1].find("call Init first"), std::string::npos);
    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedAvailable());
}

TEST_F(SimulatedAdNetworkTest, EachRewardedModeEndsAsSetEveryTime) {
    struct Case {
        Mode mode;
        bool available;
        RewardedResult result;
        bool seen;  // the player saw the advertisement: an impression with revenue
    };
    // An unavailable advertisement still answers Failed when shown, so a caller waiting for a
    // result gets one. Skipping counts as seen and earns the same revenue as finishing.
    const Case cases[] = {
        {Mode::Finish, true, RewardedResult::Finished, true},
        {Mode::Skip, true, RewardedResult::Skipped, true},
        {Mode::Fail, true, RewardedResult::Failed, false},
        {Mode::Unavailable, false, RewardedResult::Failed, false},
    };
    AdService::Init("5a1f0c3e7");
    for (const Case& c : cases) {
        results.clear();
        impressions.clear();
        network->SetRewarded(c.mode);
        EXPECT_EQ(AdService::IsRewardedAvailable(), c.available);

        // Two requests in a row show that a mode stays set and is not used up by the first.
        AdService::ShowRewarded();
        AdService::ShowRewarded();

        EXPECT_EQ(results, std::vector<RewardedResult>(2, c.result)) << static_cast<int>(c.mode);
        ASSERT_EQ(impressions.size(), c.seen ? 2u : 0u) << static_cast<int>(c.mode);
        for (const auto& impression : impressions) {
            EXPECT_EQ(impression.revenue, SimulatedAdNetwork::kRewardedRevenue);
            EXPECT_EQ(impression.placement, "rewarded");
        }
    }
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialOpensReportsItsRevenueAndClosesAtOnce) {
    AdService::Init("5a1f0c3e7");
    // Drops the initialised entry so that the comparison below holds only what the shows add.
    journal.clear();
    network->SetInterstitial(Interstitial::Ready);

    AdService::ShowInterstitial();
    AdService::ShowInterstitial();

    // The impression falls between opening and closing, and the second show works without setting
    // the mode again.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "impression", "closed", "opened", "impression", "closed"}));
    EXPECT_EQ(network->InterstitialsShown(), 2);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0].adNetwork, SimulatedAdNetwork::kNetworkName);
    EXPECT_EQ(impressions[0].placement, "interstitial");
    EXPECT_EQ(impressions[0].revenue, SimulatedAdNetwork::kInterstitialRevenue);
    // The running total includes the impression that carries it: one revenue on the first, twice
    // that on the second.
    EXPECT_EQ(impressions[0].lifetimeRevenue, SimulatedAdNetwork::kInterstitialRevenue);
    EXPECT_EQ(impressions[1].lifetimeRevenue, 2 * SimulatedAdNetwork::kInterstitialRevenue);
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialThatIsNotReadyShowsNothing) {
    AdService::Init("5a1f0c3e7");
    journal.clear();

    AdService::ShowInterstitial();

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(network->InterstitialsShown(), 0);
    // The log names the words that would make one ready, a help to whoever wonders why nothing
    // opened.
    EXPECT_TRUE(log.Contains("'ad interstitial ready'"));
}

TEST_F(SimulatedAdNetworkTest, TheBannerShowsOnlyOnceLoaded) {
    AdService::Init("5a1f0c3e7");
    // Asking before the load shows nothing and raises no event: the journal below holds only the
    // start and the load.
    AdService::ShowBanner();
    EXPECT_FALSE(network->IsBannerShown());

    AdService::LoadBanner();
    AdService::ShowBanner();
    EXPECT_EQ(journal, (std::vector<std::string>{"initialised", "loaded"}));
    EXPECT_TRUE(network->IsBannerShown());

    AdService::HideBanner();
    EXPECT_FALSE(network->IsBannerShown());
}

TEST_F(SimulatedAdNetworkTest, ScriptWordsNameTheModes) {
    EXPECT_EQ(SimulatedAdNetwork::RewardedModeNamed("finish"), Mode::Finish);
    EXPECT_EQ(SimulatedAdNetwork::RewardedModeNamed("skip"), Mode::Skip);
    EXPECT_EQ(SimulatedAdNetwork::RewardedModeNamed("fail"), Mode::Fail);
    EXPECT_EQ(SimulatedAdNetwork::RewardedModeNamed("unavailable"), Mode::Unavailable);
    EXPECT_EQ(SimulatedAdNetwork::InterstitialModeNamed("ready"), Interstitial::Ready);
    EXPECT_EQ(SimulatedAdNetwork::InterstitialModeNamed("none"), Interstitial::None);
    // Words must match exactly: another case, a trailing space or a longer word is refused, and so
    // is "none", which names an interstitial mode only.
    for (const char* word : {"", "Finish", "ready ", "none", "finished"}) {
        EXPECT_EQ(SimulatedAdNetwork::RewardedModeNamed(word), std::nullopt) << word;
    }
    EXPECT_EQ(SimulatedAdNetwork::InterstitialModeNamed("finish"), std::nullopt);
}

TEST_F(SimulatedAdNetworkTest, WithNoBackEndNothingIsReadyAndRequestsAreQuiet) {
    // The fixture's network has been replaced from here on, so the test speaks to the front alone.
    // Unlike in the unavailable mode, a rewarded request now gets no result at all.
    AdService::Install(nullptr);

    AdService::Init("5a1f0c3e7");
    AdService::ShowInterstitial();
    AdService::ShowRewarded();
    AdService::LoadBanner();

    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedAvailable());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(results.empty());
}

// A handler that takes itself off the list while the event is raised is not called again, and
// the others still hear the event.
TEST_F(SimulatedAdNetworkTest, AHandlerMayUnsubscribeItselfWhileHeard) {
    int heard = 0;
    // Declared ahead of Subscribe and captured by reference, because the id is known only once
    // Subscribe has returned, while the handler reads it later, during the first Init.
    Platform::AdServiceEvent<>::ListenerId self = 0;
    self = AdService::OnInitialized().Subscribe([&] {
        ++heard;
        AdService::OnInitialized().Unsubscribe(self);
    });

    AdService::Init("5a1f0c3e7");
    AdService::Init("5a1f0c3e7");

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"initialised", "initialised"}));
}

}  // namespace

/*
 * Drives simulated interstitial and rewarded advertisements through AdService and checks what the
 * player's presses on the drawn overlay lead to. The usual path is to wait out the load, ask the
 * service for an advertisement, let time run in quarter-second frames and press the overlay's
 * buttons by name. What comes back is gathered in the fixture's journal, results and impression
 * count, which the tests then compare with what they expect. The service is reached through static
 * calls, so the fixture installs its network and listeners on construction and takes them out
 * again on destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/input/EventSystem.h"
#include "platform/object/GameObject.h"
#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/services/SimulatedAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AdService;
using Platform::RewardedResult;
using Platform::SimulatedAdNetwork;
using Platform::SimulatedAdOverlay;
using Outcome = Platform::EventSystem::ClickOutcome;
using Journal = std::vector<std::string>;
using Results = std::vector<RewardedResult>;

// Quarter seconds add up exactly, so the load and countdown edges are hit on the frame.
constexpr float kQuarter = 0.25f;
// The cast drops any remainder, so durations should be multiples of a quarter: 1.0 gives 4 frames
// and 30.0 gives 120, but 1.1 would also give 4.
constexpr int QuartersOf(double seconds) { return static_cast<int>(seconds * 4.0); }

// The window's network: started at time 0, drawing its advertisements, with the player's pointer
// to press their buttons and every event, outcome and impression written down in order.
class SimulatedAdOverlayTest : public TestSupport::EngineTest {
protected:
    SimulatedAdOverlayTest() {
        auto owned = std::make_unique<SimulatedAdNetwork>();
        // The raw pointer has to be taken before the move below, which hands ownership to
        // AdService. It is good only while this network stays installed.
        network = owned.get();
        network->UseDrawnOverlays();
        AdService::Install(std::move(owned));
        openedId = AdService::OnInterstitialOpened().Subscribe([this] { journal.push_back("opened"); });
        closedId = AdService::OnInterstitialClosed().Subscribe([this] { journal.push_back("closed"); });
        AdService::SetRewardedResultCallback([this](RewardedResult result) { results.push_back(result); });
        impressionId = Platform::AdImpressionEvents::Subscribe([this](const Platform::AdImpression&) { ++impressions; });
        // Init comes last, so the listeners and the drawing mode are already in place when the
        // network starts.
        AdService::Init("5a1f0c3e7");
    }
    ~SimulatedAdOverlayTest() override {
        // The handlers capture this fixture, while the service they hang on is static. Left in
        // place, they would write into members that no longer exist.
        AdService::OnInterstitialOpened().Unsubscribe(openedId);
        AdService::OnInterstitialClosed().Unsubscribe(closedId);
        AdService::SetRewardedResultCallback({});
        Platform::AdImpressionEvents::Unsubscribe(impressionId);
        AdService::Install(nullptr);
    }

    // The time passes as separate frames of 0.25 s rather than one long one, so a test can stop
    // exactly one frame short of an edge.
    void Wait(double seconds) { Step(QuartersOf(seconds), kQuarter); }
    void WaitForTheLoad() { Wait(SimulatedAdNetwork::kLoadSeconds); }
    // The tests tell four answers apart: NotFound when the button no longer exists, Hidden when it
    // is not shown, Missed when it is shown but the press does not reach it, and Clicked.
    Outcome Press(std::string_view name) { return events.ClickButtonNamed(name); }

    SimulatedAdNetwork* network = nullptr;
    Platform::EventSystem events;
    Journal journal;
    Results results;
    int impressions = 0;
    std::uint64_t openedId = 0;
    std::uint64_t closedId = 0;
    Platform::AdImpressionEvents::ListenerId impressionId = 0;
};

}  // namespace

TEST_F(SimulatedAdOverlayTest, BothKindsBecomeReadyAShortLoadAfterTheStart) {
    // Stops one frame before the load is due; the single frame that follows must make both kinds
    // ready, which pins the edge to that frame.
    Wait(SimulatedAdNetwork::kLoadSeconds - kQuarter);
    EXPECT_FALSE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedAvailable());

    Wait(kQuarter);
    EXPECT_TRUE(AdService::IsInterstitialReady());
    EXPECT_TRUE(AdService::IsRewardedAvailable());
}

TEST_F(SimulatedAdOverlayTest, ARewardedRequestOpensTheOverlayAndNothingEndsUntilThePlayerActs) {
    WaitForTheLoad();
    AdService::ShowRewarded();

    ASSERT_NE(network->GetOpenOverlay(), nullptr);
    EXPECT_EQ(network->GetOpenOverlay()->GetKind(), SimulatedAdOverlay::Kind::Rewarded);
    EXPECT_EQ(impressions, 1);
    EXPECT_FALSE(AdService::IsRewardedAvailable()) << "one advertisement on screen at a time";
    EXPECT_FALSE(AdService::IsInterstitialReady());

    // 120 frames go by without a press, so the empty results show that time alone does not end the
    // advertisement.
    Wait(30.0);
    EXPECT_TRUE(results.empty()) << "the reward waits for the player's Close";
}

TEST_F(SimulatedAdOverlayTest, SkipEndsTheRewardedAdvertisementAsSkippedOnce) {
    WaitForTheLoad();
    AdService::ShowRewarded();
    Wait(1.0);

    EXPECT_EQ(Press(SimulatedAdOverlay::kSkipName), Outcome::Clicked);
    // No frame is run between the press and this check: the result arrives, and the network lets
    // go of the overlay, during the press itself.
    EXPECT_EQ(results, Results{RewardedResult::Skipped});
    EXPECT_EQ(network->GetOpenOverlay(), nullptr);

    // This press lands on a button whose advertisement has already ended. The results compared at
    // the end still hold one entry, so it must not report a second time.
    EXPECT_EQ(Press(SimulatedAdOverlay::kSkipName), Outcome::Clicked) << "still there until the frame ends";
    Step();
    EXPECT_EQ(Press(SimulatedAdOverlay::kSkipName), Outcome::NotFound);
    EXPECT_EQ(results, Results{RewardedResult::Skipped});
}

TEST_F(SimulatedAdOverlayTest, CloseAppearsOnlyWhenTheCountdownEndsAndFinishesOnce) {
    WaitForTheLoad();
    AdService::ShowRewarded();

    // One frame before the countdown ends Close is still hidden. The next frame swaps the buttons:
    // Skip becomes hidden and Close can be pressed.
    Wait(SimulatedAdOverlay::kRewardedSeconds - kQuarter);
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Hidden);
    EXPECT_TRUE(results.empty());

    Wait(kQuarter);
    EXPECT_EQ(Press(SimulatedAdOverlay::kSkipName), Outcome::Hidden) << "the reward is earned: no skip";
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Clicked);
    // A double press within one frame: both clicks land, yet only one Finished may be reported.
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Clicked);
    Step();
    EXPECT_EQ(results, Results{RewardedResult::Finished});
}

TEST_F(SimulatedAdOverlayTest, TheInterstitialClosesOnlyAfterItsCountdownAndOnce) {
    WaitForTheLoad();
    AdService::ShowInterstitial();
    EXPECT_EQ(journal, Journal{"opened"});
    EXPECT_EQ(impressions, 1);

    Wait(SimulatedAdOverlay::kInterstitialSeconds - kQuarter);
    // Here Close is already on show during the countdown and answers Missed, whereas the rewarded
    // overlay keeps it Hidden until the end.
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Missed) << "shown, but not yet pressable";
    EXPECT_EQ(journal, Journal{"opened"});

    Wait(kQuarter);
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Clicked);
    EXPECT_EQ(Press(SimulatedAdOverlay::kCloseName), Outcome::Clicked);
    // The extra frames give a late second "closed" the chance to turn up in the journal before it
    // is compared.
    Step(3);
    EXPECT_EQ(journal, (Journal{"opened", "closed"}));
    EXPECT_TRUE(results.empty());
}

TEST_F(SimulatedAdOverlayTest, TheKindShownLoadsAgainWhileTheOtherStaysReady) {
    WaitForTheLoad();
    AdService::ShowRewarded();
    Wait(1.0);
    Press(SimulatedAdOverlay::kSkipName);

    EXPECT_TRUE(AdService::IsInterstitialReady());
    EXPECT_FALSE(AdService::IsRewardedAvailable());
    // The new load is timed from the moment the advertisement ended, not from when it was shown.
    // Counted from the show, one second earlier, it would already be over at this check.
    Wait(SimulatedAdNetwork::kLoadSeconds - kQuarter);
    EXPECT_FALSE(AdService::IsRewardedAvailable());
    Wait(kQuarter);
    EXPECT_TRUE(AdService::IsRewardedAvailable());
}

TEST_F(SimulatedAdOverlayTest, TheOverlayCoversEveryButtonOfTheGame) {
    Platform::GameObject& hud = Platform::GameObject::Create("Hud");
    // The high sorting order puts the game's own canvas far forward, so the overlay must stand in
    // front even of that for the press to miss.
    hud.AddComponent<Platform::Canvas>().m_SortingOrder = 500;
    Platform::GameObject& buttonObject = Platform::GameObject::Create("AddCoin", &hud.GetTransform());
    buttonObject.AddComponent<Platform::RectTransform>().SetSizeDelta({400.0f, 400.0f});
    buttonObject.AddComponent<Platform::Image>();
    int clicks = 0;
    buttonObject.AddComponent<Platform::Button>().m_OnClick.AddListener([&clicks] { ++clicks; });
    WaitForTheLoad();

    AdService::ShowInterstitial();
    EXPECT_EQ(Press("AddCoin"), Outcome::Missed);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SimulatedAdOverlayTest, AScriptOrTestSettingMakesTheNetworkAnswerAtOnceAgain) {
    WaitForTheLoad();
    // Choosing a scripted answer also switches the drawing off, so the result below arrives within
    // ShowRewarded, with no overlay and no frame run.
    network->SetRewarded(SimulatedAdNetwork::RewardedMode::Finish);
    EXPECT_FALSE(network->DrawsOverlays());

    AdService::ShowRewarded();
    EXPECT_EQ(results, Results{RewardedResult::Finished});
    EXPECT_EQ(network->GetOpenOverlay(), nullptr);
    EXPECT_FALSE(AdService::IsInterstitialReady()) << "scripted for both kinds: no interstitial until set";
}

TEST_F(SimulatedAdOverlayTest, AnOverlayTornDownBeforeThePlayerEndsItStillEndsOnce) {
    // The expected records differ by kind: a torn-down rewarded advertisement reports Skipped and
    // writes nothing in the journal, while an interstitial still follows its "opened" with
    // "closed" and gives no result.
    struct Case {
        SimulatedAdOverlay::Kind kind;
        Journal journal;
        Results results;
    };
    const Case cases[] = {
        {SimulatedAdOverlay::Kind::Rewarded, {}, {RewardedResult::Skipped}},
        {SimulatedAdOverlay::Kind::Interstitial, {"opened", "closed"}, {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        results.clear();
        WaitForTheLoad();
        if (c.kind == SimulatedAdOverlay::Kind::Rewarded) {
            AdService::ShowRewarded();
        } else {
            AdService::ShowInterstitial();
        }
        ASSERT_NE(network->GetOpenOverlay(), nullptr);
        Platform::Object::Destroy(&network->GetOpenOverlay()->GetGameObject());  // its scene went away
        Step(2);

        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(network->GetOpenOverlay(), nullptr);
    }
}

// The game's sound ducks under a drawn advertisement, and comes back however it ends.
TEST_F(SimulatedAdOverlayTest, TheGamesSoundDucksWhileAnAdvertisementIsShown) {
    Platform::AudioMixerGroup& master = Platform::AudioMixerGroup::Master();
    struct Case {
        const char* name;
        // A plain function pointer is enough for the static service calls; the ways to end need
        // std::function because they capture the fixture.
        void (*show)();
        std::function<void()> end;
    };
    const Case cases[] = {
        {"rewarded, skipped", &AdService::ShowRewarded, [this] { Press(SimulatedAdOverlay::kSkipName); }},
        {"rewarded, watched", &AdService::ShowRewarded,
         [this] {
             Wait(SimulatedAdOverlay::kRewardedSeconds);
             Press(SimulatedAdOverlay::kCloseName);
         }},
        {"interstitial, closed", &AdService::ShowInterstitial,
         [this] {
             Wait(SimulatedAdOverlay::kInterstitialSeconds);
             Press(SimulatedAdOverlay::kCloseName);
         }},
        {"torn down", &AdService::ShowRewarded,
         [this] { Platform::Object::Destroy(&network->GetOpenOverlay()->GetGameObject()); }},
    };
    // A volume other than full tells restoring apart from resetting: code that simply put back 1.0
    // at the end would fail the checks against 0.8.
    master.SetVolume(0.8f);
    for (const Case& c : cases) {
        // Three of the four cases show the rewarded kind, which must load again after each
        // showing, so the wait is needed every time round.
        WaitForTheLoad();
        c.show();
        ASSERT_NE(network->GetOpenOverlay(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(master.GetVolume(), 0.8f * SimulatedAdOverlay::kDuckedVolume) << c.name;
        c.end();
        Step(2);
        EXPECT_EQ(network->GetOpenOverlay(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(master.GetVolume(), 0.8f) << c.name << ": the sound is back as it was";
    }
    master.SetVolume(1.0f);
}

TEST_F(SimulatedAdOverlayTest, AnOverlayThatOutlivesItsNetworkReportsToNobody) {
    WaitForTheLoad();
    AdService::ShowRewarded();
    // Replaces the network while its overlay is still on screen. The fixture's pointer is cleared
    // with it, since it referred to the network just replaced.
    AdService::Install(std::make_unique<SimulatedAdNetwork>());
    network = nullptr;

    // The orphaned overlay still takes the press, but its end must not reach the results through
    // the new network.
    EXPECT_EQ(Press(SimulatedAdOverlay::kSkipName), Outcome::Clicked);
    Step();
    EXPECT_TRUE(results.empty());
}

/*
 * Exercises the hand-over of a due interstitial from the ads manager to a listener on the event
 * bus. The fixture registers a counting listener before the manager is started, and the tests then
 * move time in quarter-second frames and read the count, the network's shown total and the ad
 * break object. While a listener is registered, a due interstitial raises one event and waits;
 * declining it through ShowInterstitialForAndroid starts the ad break. Without a listener the
 * manager goes to the ad break by itself.
 */
#include <gtest/gtest.h>

#include "ads/AdsManagerFixture.h"
#include "core/EventManager.h"

namespace AdsTests {
namespace {

using Interstitial = Platform::SimulatedAdNetwork::InterstitialMode;
using Korvel::Core::EventListener;
using Korvel::Core::EventManager;

// The ads manager with an event bus on which an offer listens for "InterstitialReady", counting.
class AdsManagerOfferTest : public AdsManagerTest {
protected:
    AdsManagerOfferTest() {
        Platform::GameObject::Create("EventManager").AddComponent<EventManager>();
        EventManager::StartListening(Korvel::Ads::AdsManager::kInterstitialReadyEvent, Offer());
    }

    // Each call builds a new listener around the same &offers. The last test relies on that: the
    // one it passes to StopListening has to match the one the constructor registered.
    EventListener Offer() {
        return EventListener(&offers, [this](const Korvel::Core::EventParams&) { ++offers; });
    }

    int offers = 0;
};

// Default tuning: due after more than 50 s of play (the timer from -30 past the 20 s cooldown).
TEST_F(AdsManagerOfferTest, AnInterstitialThatComesDueIsOfferedOnceAndNotShownWhileTheOfferWaits) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    Play();

    // 200 frames of 0.25 s bring the timer from -30 to exactly 20, which is not yet past the
    // cooldown; the next frame makes it 20.25.
    Frames(200);
    EXPECT_EQ(offers, 0);
    Frames(1);
    EXPECT_EQ(offers, 1);

    Frames(40);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(network->InterstitialsShown(), 0);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
}

TEST_F(AdsManagerOfferTest, TheOffersDeclineShowsTheInterstitialAndTheNextOneIsOfferedAfterTheCooldown) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    Play();
    ads->m_InterstitialTimer = 20.0f;
    Frames(1);
    ASSERT_EQ(offers, 1);

    ads->ShowInterstitialForAndroid();
    EXPECT_TRUE(ads->m_AdBreak->IsActiveSelf());
    // Four quarter-second frames make up the ad break's one second, after which the interstitial
    // is shown and the break object is hidden again.
    Frames(4);
    EXPECT_EQ(network->InterstitialsShown(), 1);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
    EXPECT_EQ(offers, 1);

    // From 0 the timer passes the 20 s cooldown on the 81st quarter second.
    const float restart = ads->m_InterstitialTimer;
    EXPECT_LT(restart, 1.0f);
    // Brings the timer to exactly 20: a restart value of 0.25, for example, gives 19.75 / 0.25 =
    // 79 frames. The single frame after it crosses the cooldown.
    Frames(static_cast<int>((20.0f - restart) / kFrame));
    EXPECT_EQ(offers, 1);
    Frames(1);
    EXPECT_EQ(offers, 2);
}

TEST_F(AdsManagerOfferTest, NoOfferIsRaisedOutOfPlayWithoutAReadyInterstitialOrWithAdvertisementsOff) {
    // Each pass takes away one condition and keeps the other two, so a failure names the condition
    // that was ignored.
    enum class Missing { Play, Interstitial, Advertisements };
    for (const Missing missing : {Missing::Play, Missing::Interstitial, Missing::Advertisements}) {
        SCOPED_TRACE(static_cast<int>(missing));
        Begin();
        network->SetInterstitial(missing == Missing::Interstitial ? Interstitial::None : Interstitial::Ready);
        game->m_State = missing == Missing::Play ? Korvel::Flow::GameManager::State::Completed
                                                 : Korvel::Flow::GameManager::State::Playing;
        ads->m_IsAdsActive = missing != Missing::Advertisements;
        // Far past the cooldown, so the timer cannot be what holds the offer back.
        ads->m_InterstitialTimer = 100.0f;

        // Two seconds, longer than the ad break, so an interstitial started by mistake would
        // already be counted.
        Frames(8);

        EXPECT_EQ(offers, 0);
        EXPECT_EQ(network->InterstitialsShown(), 0);
    }
}

TEST_F(AdsManagerOfferTest, WhenTheOfferStopsListeningTheInterstitialIsShownAsItComesDue) {
    EventManager::StopListening(Korvel::Ads::AdsManager::kInterstitialReadyEvent, Offer());
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    Play();
    ads->m_InterstitialTimer = 20.0f;

    Frames(1);
    EXPECT_TRUE(ads->m_AdBreak->IsActiveSelf());
    Frames(4);

    EXPECT_EQ(network->InterstitialsShown(), 1);
    EXPECT_EQ(offers, 0);
}

}  // namespace
}  // namespace AdsTests

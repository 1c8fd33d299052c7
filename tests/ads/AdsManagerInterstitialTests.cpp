/*
 * Drives the ads manager against a simulated network and checks when interstitials may appear. The
 * tests set the game state, the tuning, the timer or what the network has ready, step
 * quarter-second frames, and then read the timers, the ad-break notice, the network's count of
 * interstitials shown and the log. Begin() starts the service, so a value that start-up reads has
 * to be set before it. The timers advance only after Play().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManagerFixture.h"
#include "platform/services/AdService.h"
#include "platform/services/InMemoryRemoteConfigStore.h"
#include "platform/services/RemoteConfigService.h"
#include "ui/GameScreen.h"

namespace AdsTests {
namespace {

using Interstitial = Platform::SimulatedAdNetwork::InterstitialMode;

TEST_F(AdsManagerTest, StartsTheServiceWithTheSettingsKeyAndShowsTheBanner) {
    Begin();

    EXPECT_TRUE(network->IsInitialized());
    EXPECT_EQ(network->AppKey(), kAppKey);
    EXPECT_TRUE(log.Contains("[AdsManager] AdSdk Init"));
    EXPECT_TRUE(log.Contains("[AdsManager] On Ads Loaded"));
    EXPECT_TRUE(network->IsBannerShown());
    EXPECT_TRUE(ads->m_BannerLine->IsActiveSelf());
    // No frame has been stepped yet: start-up itself sets the timer to minus the start cooldown.
    EXPECT_EQ(ads->m_InterstitialTimer, -30.0f);
}

TEST_F(AdsManagerTest, WithoutAKeyTheServiceDoesNotStartAndTheLogSaysHowToFixIt) {
    settings->m_AppKey.clear();

    Begin();

    EXPECT_FALSE(network->IsInitialized());
    EXPECT_TRUE(log.Contains("AdsSettings.json"));
    EXPECT_TRUE(log.Contains("[AdsManager] Ads Load Failed : "));
    // The fixture never switches the banner line off, so the failed start has to do it.
    EXPECT_FALSE(ads->m_BannerLine->IsActiveSelf());
    // The timer keeps its initial 0, because the -30 is applied only when the service comes up.
    EXPECT_EQ(ads->m_InterstitialTimer, 0.0f);
}

// Default tuning: the timer starts at -30 and must pass the 20-second cooldown, so the ad
// break comes only after more than 50 seconds of play, and one second later one interstitial.
TEST_F(AdsManagerTest, TheFirstInterstitialNeedsMoreThanFiftySecondsOfPlay) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    Play();

    Frames(200);  // exactly 50 s
    // -30 + 200 x 0.25 = 20, equal to the cooldown. Equal is not past it, so the notice must still
    // be off.
    EXPECT_EQ(ads->m_InterstitialTimer, 20.0f);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());

    // The timer reaches 20.25. The notice comes first, and the interstitial has to wait out the
    // notice's second.
    Frames(1);
    EXPECT_TRUE(ads->m_AdBreak->IsActiveSelf());
    EXPECT_EQ(network->InterstitialsShown(), 0);

    Frames(8);  // the notice's second, and the later requests it scheduled
    EXPECT_EQ(network->InterstitialsShown(), 1);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
    // Only an upper bound, since the timer starts over with the interstitial and then counts on
    // through the remaining frames.
    EXPECT_LT(ads->m_InterstitialTimer, ads->m_InterstitialCooldown());
    EXPECT_EQ(log.CountOf("[AdsManager] Interstitial Opened"), 1);
    EXPECT_EQ(log.CountOf("[AdsManager] Interstitial Closed"), 1);
}

TEST_F(AdsManagerTest, AnOpenOfferPopUpStopsTheInterstitialTimerButNotTheRateUsTimer) {
    auto& screen = Platform::GameObject::Create("GameScreen").AddComponent<Korvel::UI::GameScreen>();
    ASSERT_EQ(Korvel::UI::GameScreen::Instance(), &screen);
    // The value UnlockCarScript sets while its card is open.
    screen.m_TimeMultiplier = 0.0f;
    Begin();
    Play();

    // Two seconds of play: the rate-us timer counts all of them, while the interstitial timer
    // stays where start-up put it.
    Frames(8);

    EXPECT_EQ(ads->m_InterstitialTimer, -30.0f);
    EXPECT_EQ(ads->m_RateUsTimer, 2.0f);
}

TEST_F(AdsManagerTest, OutsidePlayNeitherTimerMovesAndNoInterstitialIsAsked) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    // Far past the 20-second cooldown and with an interstitial ready, so the game state is the
    // only thing left to hold the break back.
    ads->m_InterstitialTimer = 100.0f;
    for (const auto state : {Korvel::Flow::GameManager::State::WaitingTapToPlay,
                             Korvel::Flow::GameManager::State::Completed}) {
        game->m_State = state;

        // Three seconds, longer than the notice's one, so a break begun by mistake would also have
        // had time to show its interstitial.
        Frames(12);

        EXPECT_EQ(ads->m_InterstitialTimer, 100.0f);
        EXPECT_EQ(ads->m_RateUsTimer, 0.0f);
        EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
        EXPECT_EQ(network->InterstitialsShown(), 0);
    }
}

TEST_F(AdsManagerTest, ShowInterstitialWaitsForTheCooldownAndResetsTheTimerOnceItHasPassed) {
    struct Case {
        float timer;
        bool ready;
        bool shown;
        float timerAfter;
    };
    const Case cases[] = {
        {20.0f, true, false, 20.0f},   // not past the cooldown: nothing happens
        {20.25f, true, true, 0.0f},
        {20.25f, false, false, 0.0f},  // past it with none ready: the timer still starts over
    };
    Begin();
    // No frame is stepped in the loop, so a change of the timer comes from ShowInterstitial alone.
    for (const Case& c : cases) {
        network->SetInterstitial(c.ready ? Interstitial::Ready : Interstitial::None);
        // The network's count runs on from case to case, so each case is measured against the
        // count before it.
        const int before = network->InterstitialsShown();
        ads->m_InterstitialTimer = c.timer;

        EXPECT_EQ(ads->ShowInterstitial(), c.shown) << c.timer << " " << c.ready;

        EXPECT_EQ(network->InterstitialsShown() - before, c.shown ? 1 : 0);
        EXPECT_EQ(ads->m_InterstitialTimer, c.timerAfter);
    }
}

TEST_F(AdsManagerTest, TheInterstitialsCallbacksRunOnceEachAndAreKeptForTheNextOne) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    std::vector<std::string> heard;
    ads->m_InterstitialTimer = 21.0f;

    // The closing callback is passed first and the opening one second, but they are heard in the
    // order opened, closed.
    ASSERT_TRUE(ads->ShowInterstitial([&] { heard.push_back("closed"); }, [&] { heard.push_back("opened"); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));

    // The first interstitial reset the timer, so it has to be put past the cooldown again.
    ads->m_InterstitialTimer = 21.0f;
    // GetInters is given no callbacks, so a second pair can only come from the ones kept from the
    // first call.
    ads->GetInters();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed", "opened", "closed"}));
}

TEST_F(AdsManagerTest, WithAdvertisementsOffNoInterstitialIsShownAndTheBannerHides) {
    Begin();
    network->SetInterstitial(Interstitial::Ready);
    ads->DisableAds();
    ads->m_InterstitialTimer = 100.0f;
    Play();

    // True although nothing is shown: with advertisements off, the result does not tell that an
    // interstitial opened.
    EXPECT_TRUE(ads->ShowInterstitial());
    Frames(8);

    EXPECT_EQ(network->InterstitialsShown(), 0);
    EXPECT_FALSE(ads->m_AdBreak->IsActiveSelf());
    EXPECT_FALSE(network->IsBannerShown());

    ads->EnableAds();
    EXPECT_TRUE(network->IsBannerShown());
}

TEST_F(AdsManagerTest, TheCooldownsGoThroughToTheLiveTuning) {
    // Called with a value these write the setting into RemoteVariables; called without one,
    // m_InterstitialCooldown reads it.
    ads->m_InterstitialCooldown(5.0f);
    ads->m_RateUsCooldown(7.0f);
    ads->m_InterstitialStartLevel(4);
    EXPECT_EQ(remote->m_Parameters.m_InterstitialCooldown, 5.0f);
    EXPECT_EQ(remote->m_Parameters.m_RateUsCooldown, 7.0f);
    EXPECT_EQ(remote->m_Parameters.m_InterstitialStartLevel, 4);

    remote->m_Parameters.m_StartInterstitialCooldown = 2.0f;
    network->SetInterstitial(Interstitial::Ready);
    Begin();
    Play();
    // One frame fewer would give -2 + 28 x 0.25 = 5, exactly the cooldown and not past it; the
    // 29th makes it 5.25.
    Frames(29);  // 7.25 s: past -2 + 5
    EXPECT_TRUE(ads->m_AdBreak->IsActiveSelf());
}

// The network may report ready before the remote texts are read: the timer starts from the
// remote value, not from the one the asset held when the service came up.
TEST_F(AdsManagerTest, TheInterstitialTimerStartsFromTheRemoteValueReadAfterTheServiceIsUp) {
    auto store = std::make_unique<Platform::InMemoryRemoteConfigStore>();
    store->Set("Parameters", R"({"m_StartInterstitialCooldown":0,"m_CoinLevels":[{"m_CoinAmount":1},{"m_CoinAmount":1},
        {"m_CoinAmount":1},{"m_CoinAmount":1},{"m_CoinAmount":1},{"m_CoinAmount":1},{"m_CoinAmount":1},
        {"m_CoinAmount":1},{"m_CoinAmount":1},{"m_CoinAmount":1}],"m_MapCostValues":[0]})");
    Platform::RemoteConfigService::Install(std::move(store));
    remote->m_OutPuts = {{"Parameters", ""}, {"Incremental", ""}, {"LevelOrder", ""}};
    // Differs from the remote text's 0 on purpose: a timer started from this value would stand at
    // -59 after the last four frames, not at 1.
    remote->m_Parameters.m_StartInterstitialCooldown = 60.0f;
    // The fixture marks the tuning as ready; here the service has to come up before it is.
    remote->m_IsReady = false;
    Begin();
    Play();
    Frames(4);
    EXPECT_EQ(ads->m_InterstitialTimer, 0.0f) << "no timer runs before the tuning is final";

    remote->Initialize();
    Frames(4);
    EXPECT_EQ(ads->m_InterstitialTimer, 1.0f) << "started at -0, as the remote text says, and counted a second";
    // The fixture's destructor takes down only the ad service, so the store is removed here, or it
    // would stay installed for later tests.
    Platform::RemoteConfigService::Install(nullptr);
}

// The service's lists outlive the scene: a manager that is gone must leave nothing on them.
TEST_F(AdsManagerTest, TheServiceForgetsTheManagerWhenItGoes) {
    Begin();
    Platform::Object::Destroy(&managerObject);
    // Lets a frame pass after the destruction before the listener lists are read.
    Frames(1);

    EXPECT_EQ(Platform::AdService::OnInitialized().ListenerCount(), 0u);
    EXPECT_EQ(Platform::AdService::OnAdLoaded().ListenerCount(), 0u);
    EXPECT_EQ(Platform::AdService::OnAdLoadFailed().ListenerCount(), 0u);
    EXPECT_EQ(Platform::AdService::OnInterstitialOpened().ListenerCount(), 0u);
    EXPECT_EQ(Platform::AdService::OnInterstitialClosed().ListenerCount(), 0u);
    // Uses the service once more with everything ready, so a listener left behind would be called
    // for a manager that no longer exists.
    network->SetRewarded(Platform::SimulatedAdNetwork::RewardedMode::Finish);
    network->SetInterstitial(Interstitial::Ready);
    Platform::AdService::ShowRewarded();
    Platform::AdService::ShowInterstitial();
    Platform::AdService::LoadBanner();
    EXPECT_FALSE(log.Contains("Rewarded Success"));
}

}  // namespace
}  // namespace AdsTests

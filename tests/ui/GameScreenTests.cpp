#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ads/AdsPopUp.h"
#include "platform/input/EventSystem.h"
#include "platform/services/SimulatedAdOverlay.h"
#include "support/TrackScreenFixture.h"
#include "ui/CompletedScreen.h"
#include "ui/PrestigePopUp.h"
#include "ui/WelcomeBackPopUp.h"

namespace UiTests {
namespace {

using LevelList = std::vector<std::int32_t>;
using Rewarded = Platform::SimulatedAdNetwork::RewardedMode;

// The game screen's three upgrade buttons over map 0, where two level-1 coins ride.
class GameScreenTest : public TestSupport::TrackScreenTest {
protected:
    // The counts go in before Begin, so the map starts with these coins. Slot 0 counts level-1
    // coins and slot 1 level-2 coins. The wait for every coin to ride comes last, so that a press
    // finds them on the track.
    void BeginRiding(std::int32_t coins = 2) {
        Counts() = {coins, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
    }
    // Writing the balance alone would leave the buttons as they were, so they are refreshed before
    // a test looks at a face or presses.
    void SetMoney(std::int64_t money) {
        Money() = money;
        RefreshButtons();
    }
    // The index counts from zero: it is 0 before any upgrade and 1 after the first.
    std::int32_t LevelIndex(const char* property) { return incremental->GetProperty(property)->m_CurrentValueIndex; }
    std::size_t CoinCount() { return Track().m_AllCoins.size(); }
};

TEST_F(GameScreenTest, APaidAddCoinAddsOneCoinAndRaisesTheLevelOnce) {
    BeginRiding();
    SetMoney(100);
    // Makes sure the press below is a sale: with the rewarded face up it would go to the
    // advertisement instead.
    ASSERT_FALSE(screen->m_AddCoinProperty->IsRewardedFaceShown());

    screen->AddCoin();

    EXPECT_EQ(CoinCount(), 3u);
    EXPECT_EQ(Counts()[0], 3);
    EXPECT_EQ(LevelIndex("AddCoin"), 1);
    // The first AddCoin level costs 10, so 100 becomes 90. This is also why the rewarded test
    // below sets the balance to 5, too little to pay.
    EXPECT_EQ(Money(), 90);
    // Comparing the whole list also proves that no second event was sent.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"upgrade_AddCoin"});
}

TEST_F(GameScreenTest, ARewardedAddCoinAddsTheRewardedAmountAndRaisesTheLevelOnce) {
    BeginRiding();
    SetMoney(5);
    ASSERT_TRUE(screen->m_AddCoinProperty->IsRewardedFaceShown());
    // The outcome has to be chosen before the press: here the advertisement ends inside AddCoin
    // itself, and the checks follow without a frame between.
    network->SetRewarded(Rewarded::Finish);

    screen->AddCoin();

    // Two coins ride and the reward adds three, 2 + 3 = 5, yet the level below rises by one and
    // not by three.
    EXPECT_EQ(CoinCount(), 5u);
    EXPECT_EQ(Counts()[0], 5);
    EXPECT_EQ(LevelIndex("AddCoin"), 1);
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rw_unlock_add_coin"});
    // The event numbers maps from one, so map 0 is reported as 1.
    EXPECT_EQ(MapIdOf("rw_unlock_add_coin"), 1);
}

TEST_F(GameScreenTest, APaidMergeMergesTheThreePickedCoinsAndRaisesTheLevelOnce) {
    // A merge takes three coins of one level, so the default two would not do.
    BeginRiding(3);
    SetMoney(100);
    ASSERT_TRUE(ObjectShown(screen->m_MergeProperty));

    screen->Merge();

    // The three coins leave the count during the press, before any frame runs. The next test
    // checks what they turn into once the merge has had time to end.
    EXPECT_EQ(Counts()[0], 0);
    EXPECT_TRUE(Track().m_MergeBolean);
    EXPECT_EQ(LevelIndex("Merge"), 1);
    // The first merge costs 50, so half of the 100 is left.
    EXPECT_EQ(Money(), 50);
}

// Right after a merge nothing is left to merge: a press then, paid or rewarded, sells nothing.
TEST_F(GameScreenTest, AMergePressWhileNothingCanMergeTakesNoMoneyAndRaisesNoLevel) {
    BeginRiding(3);
    SetMoney(100);
    screen->Merge();
    ASSERT_EQ(Money(), 50);
    // An advertisement would succeed if it were asked for, so a grant on this path could not stay
    // hidden behind a failed one.
    network->SetRewarded(Rewarded::Finish);

    // No frame passes between the first merge and these presses, so they arrive while its coins
    // are still merging.
    for (std::int64_t money : {50, 10}) {
        SetMoney(money);
        screen->Merge();

        EXPECT_EQ(Money(), money);
        EXPECT_EQ(LevelIndex("Merge"), 1);
    }
    // The refusal comes before the advertisement: the player is not made to watch one that could
    // give nothing.
    EXPECT_EQ(network->RewardedShown(), 0);
    // Two seconds let the merge finish. Three level-1 coins have become a single level-2 coin, and
    // the refused presses added nothing to it.
    Run(2.0f);
    EXPECT_EQ(Counts(), (LevelList{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameScreenTest, ARewardedIncomeOpensTheNextGate) {
    BeginRiding();
    // With nothing to spend, the press has to take the advertisement's path.
    SetMoney(0);
    network->SetRewarded(Rewarded::Finish);

    screen->Income();

    EXPECT_EQ(LevelIndex("Income"), 1);
    // The gate opens within the press. Gate 1 is the one the unwatched cases below expect to stay
    // closed.
    EXPECT_TRUE(maps[0].gates[1]->IsActiveSelf());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rw_unlock_income"});
}

// An advertisement that is skipped or fails: its own event, and nothing else changes.
struct UnwatchedCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    void (*press)(Korvel::UI::GameScreen&);
    Rewarded mode;
    const char* event;
};

// Without this GoogleTest prints the struct's raw bytes. It is found through the argument's type,
// so it must stay in the same namespace as the struct.
void PrintTo(const UnwatchedCase& c, std::ostream* os) { *os << c.name; }

// Plain functions, so that a table row can hold a press as a simple pointer. Both parameterised
// suites use them.
void PressAddCoin(Korvel::UI::GameScreen& screen) { screen.AddCoin(); }
void PressMerge(Korvel::UI::GameScreen& screen) { screen.Merge(); }
void PressIncome(Korvel::UI::GameScreen& screen) { screen.Income(); }

class UnwatchedUpgradeTest : public GameScreenTest, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(UnwatchedUpgradeTest, AnUpgradeWhoseAdvertisementIsNotWatchedOnlyReportsIt) {
    // Three coins give the Merge rows something to merge, and the zero balance set next sends all
    // three buttons to the advertisement.
    BeginRiding(3);
    SetMoney(0);
    network->SetRewarded(GetParam().mode);
    // A copy is needed: a reference to the live counts would later be compared with itself and
    // match whatever happened.
    const LevelList counts = Counts();

    GetParam().press(*screen);
    // Long enough for a merge to finish, so an effect that arrives late would still be seen.
    Run(2.0f);

    EXPECT_EQ(Counts(), counts);
    EXPECT_EQ(CoinCount(), 3u);
    // All three levels are checked, not just that of the pressed button, so a grant to the wrong
    // property fails too.
    for (const char* property : {"AddCoin", "Merge", "Income"}) {
        EXPECT_EQ(LevelIndex(property), 0) << property;
    }
    EXPECT_FALSE(maps[0].gates[1]->IsActiveSelf());
    EXPECT_EQ(EventNames(), std::vector<std::string>{GetParam().event});
}

// Three buttons times two outcomes give six rows, each with its own event name.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, UnwatchedUpgradeTest,
    ::testing::Values(UnwatchedCase{"AddCoinSkipped", PressAddCoin, Rewarded::Skip, "rw_unlock_add_coin_skip"},
                      UnwatchedCase{"AddCoinFailed", PressAddCoin, Rewarded::Fail, "rw_unlock_add_coin_fail"},
                      UnwatchedCase{"MergeSkipped", PressMerge, Rewarded::Skip, "rw_unlock_merge_skip"},
                      UnwatchedCase{"MergeFailed", PressMerge, Rewarded::Fail, "rw_unlock_merge_fail"},
                      UnwatchedCase{"IncomeSkipped", PressIncome, Rewarded::Skip, "rw_unlock_income_skip"},
                      UnwatchedCase{"IncomeFailed", PressIncome, Rewarded::Fail, "rw_unlock_income_fail"}),
    [](const ::testing::TestParamInfo<UnwatchedCase>& info) { return std::string(info.param.name); });

// A windowed advertisement: the game plays on while it runs, so money can cross the price
// before the player closes it. The level it earns is still free and reported as the offer's.
struct GrantCase {
    const char* name;
    void (*press)(Korvel::UI::GameScreen&);
    const char* property;
    // Expected exactly once, while the paid event below must not appear at all.
    const char* rewardedEvent;
    const char* paidEvent;
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class RewardedGrantTest : public GameScreenTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(RewardedGrantTest, ARewardedUpgradeStaysFreeWhenMoneyCrossesThePriceDuringTheAdvertisement) {
    const GrantCase& c = GetParam();
    BeginRiding(3);
    // From here an advertisement opens an overlay and waits to be closed, instead of ending inside
    // the press.
    network->UseDrawnOverlays();
    // The advertisement has to be loaded before the press can open it. The half second is margin
    // over the loading time.
    Run(static_cast<float>(Platform::SimulatedAdNetwork::kLoadSeconds) + 0.5f);
    SetMoney(0);
    ASSERT_TRUE(screen->m_AddCoinProperty->IsRewardedFaceShown());
    c.press(*screen);
    ASSERT_NE(network->GetOpenOverlay(), nullptr);

    // The balance crosses the price while the overlay is open. A grant that looked at the balance
    // again on closing would now charge for the level.
    SetMoney(1'000'000);
    ASSERT_FALSE(screen->m_AddCoinProperty->IsRewardedFaceShown()) << "the pay face shows by the end";
    Run(Platform::SimulatedAdOverlay::kRewardedSeconds + 0.5f);
    // Read just before the close, because coins go on riding during the advertisement and the
    // balance may have moved from the value set above.
    const std::int64_t before = Money();
    Platform::EventSystem pointer;
    // Asserted, so that a close button which could not be clicked is reported here and not as a
    // missing level.
    ASSERT_EQ(pointer.ClickButtonNamed(Platform::SimulatedAdOverlay::kCloseName),
              Platform::EventSystem::ClickOutcome::Clicked);

    EXPECT_EQ(Money(), before);
    EXPECT_EQ(LevelIndex(c.property), 1);
    EXPECT_EQ(Events(c.rewardedEvent), 1);
    EXPECT_EQ(Events(c.paidEvent), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, RewardedGrantTest,
    ::testing::Values(GrantCase{"AddCoin", PressAddCoin, "AddCoin", "rw_unlock_add_coin", "upgrade_AddCoin"},
                      GrantCase{"Merge", PressMerge, "Merge", "rw_unlock_merge", "upgrade_Merge"},
                      GrantCase{"Income", PressIncome, "Income", "rw_unlock_income", "upgrade_Income"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenTest, PlayStartShowsHowManyCoinsTheRewardedAddCoinGives) {
    struct Case {
        std::int32_t amount;
        const char* text;
    };
    Begin();
    for (const Case& c : {Case{3, "X3"}, Case{5, "X5"}}) {
        Tuning().m_RewardedAddCoinAmount = c.amount;
        Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
        EXPECT_EQ(screen->m_AddCoinValueTxt->m_Text, c.text);
        Korvel::Core::EventManager::TriggerEvent("PlayEnd", {});
    }
}

TEST_F(GameScreenTest, TheTapHintIsTheFirstTutorialsObject) {
    Begin();
    // Compares the pointers, so an equal-looking copy of the object would not pass.
    EXPECT_EQ(tutorials->m_Tutorials.front().m_TutorialObject.Get(), screen->m_Tutorial.Get());
}

// The offers come one after another, each 30 s of running timer (and at most a frame) after
// the previous one was answered; an offer left open holds the timer.
TEST_F(GameScreenTest, TheOffersComeOnATimerThatStandsStillWhileOneIsOpen) {
    Begin();
    auto open = [this](std::size_t offer) { return screen->m_PopUpScripts[offer]->m_Container->IsActiveSelf(); };
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});

    Run(30.0f - kFrame);
    EXPECT_FALSE(open(0));
    Step(2);
    EXPECT_TRUE(open(0));

    Run(100.0f);
    EXPECT_FALSE(open(1)) << "the first offer is still unanswered";
    screen->m_PopUpScripts[0]->OnClickNo();
    Run(30.0f - kFrame);
    EXPECT_FALSE(open(1));
    Step(2);
    EXPECT_TRUE(open(1));
}

// What holds a due offer back, over the game screen of TrackScreenTest: the welcome back, the
// level-complete screen, the start over's card and the interstitial reward pop-up beside it,
// advertisements drawn as in the window.
class OfferHoldTest : public GameScreenTest {
public:
    using Pause = Korvel::UI::GameScreen;

    OfferHoldTest() {
        Platform::GameObject& holder = Platform::GameObject::Create("WelcomeBack");
        welcome = &holder.AddComponent<Korvel::UI::WelcomeBackPopUp>();
        welcome->m_Container = Platform::GameObject::Create("WelcomeBackShade", &holder.GetTransform());
        welcome->m_Container->SetActive(false);

        Platform::GameObject& completedObject = Platform::GameObject::Create("CompletedScreen");
        Platform::GameObject::Create("Content", &completedObject.GetTransform());
        completedObject.AddComponent<Korvel::UI::CompletedScreen>();

        rankPopUp = &Platform::GameObject::Create("AdsPopUp").AddComponent<Korvel::Ads::AdsPopUp>();
        rankPopUp->m_Ranks = {{"Bronze", glm::vec4{1.0f}, "", ""}};

        Platform::GameObject& prestigeObject = Platform::GameObject::Create("Prestige");
        prestige = &prestigeObject.AddComponent<Korvel::UI::PrestigePopUp>();
        prestige->m_Container = Platform::GameObject::Create("PrestigeShade", &prestigeObject.GetTransform());
        prestige->m_Container->SetActive(false);
    }

    bool OfferOpen(std::size_t offer = 0) const { return screen->m_PopUpScripts[offer]->m_Container->IsActiveSelf(); }
    int OffersOpen() const {
        return static_cast<int>(std::ranges::count_if(
            screen->m_PopUpScripts, [](const auto& offer) { return offer->m_Container->IsActiveSelf(); }));
    }
    // Whether anything besides the offers is open.
    bool OthersOpen() const {
        return unlock->m_Container->IsActiveSelf() || welcome->IsShown() || prestige->IsShown() || rankPopUp->m_isActive ||
               network->GetOpenOverlay() != nullptr || ads->IsAdOpen() ||
               Korvel::UI::CompletedScreen::Instance()->m_State == Korvel::UI::ScreenState::Shown;
    }
    void PlayStart() {
        Begin();
        Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    }
    void Press(std::string_view name) {
        Platform::EventSystem pointer;
        ASSERT_EQ(pointer.ClickButtonNamed(name), Platform::EventSystem::ClickOutcome::Clicked) << name;
    }

    // Each holder: opens, and closes again.
    void OpenNewCoinCardLeftOpen() {
        unlock->ShowUnlock();
        network->SetRewarded(Rewarded::Skip);
        unlock->OnClickYes();  // a skipped ad leaves the card open with the timer running again
    }
    void CloseNewCoinCard() { unlock->OnClickNo(); }
    void OpenRewarded() {
        ads->ShowRewarded();
        ASSERT_NE(network->GetOpenOverlay(), nullptr);
    }
    void OpenInterstitial() {
        ads->m_InterstitialTimer = ads->m_InterstitialCooldown() + 1.0f;
        ASSERT_TRUE(ads->ShowInterstitial());
        ASSERT_NE(network->GetOpenOverlay(), nullptr);
    }
    // Past its countdown either kind closes with its close button.
    void CloseAdvertisement() { Press(Platform::SimulatedAdOverlay::kCloseName); }
    void OpenWelcomeBack() { welcome->Show(3900.0, 100); }
    void CloseWelcomeBack() { welcome->OnClickCollect(); }
    // The card as the player reads it before choosing; closing it chooses nothing.
    void OpenStartOverCard() { prestige->m_Container->SetActive(true); }
    void CloseStartOverCard() { prestige->OnClickClose(); }
    void OpenLevelComplete() { Korvel::Core::EventManager::TriggerEvent("LevelCompleteStart", {}); }
    void CloseLevelComplete() { Korvel::Core::EventManager::TriggerEvent("LevelCompleteEnd", {}); }
    void OpenRankPopUp() { rankPopUp->Show(); }
    // Declining shows the interstitial that came due, if one is ready.
    void CloseRankPopUp() { rankPopUp->OnClickButtonNo(); }
    void CloseRankPopUpWithNoInterstitialDue() {
        ads->m_InterstitialTimer = 0.0f;
        CloseRankPopUp();
    }
    // As the level loop runs them: play ends before the level-complete screen comes, and starts
    // again after it.
    void CompleteLevel() {
        Korvel::Core::EventManager::TriggerEvent("PlayEnd", {});
        OpenLevelComplete();
    }
    void PlayNextLevel() {
        CloseLevelComplete();
        Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    }

    Korvel::UI::WelcomeBackPopUp* welcome = nullptr;
    Korvel::Ads::AdsPopUp* rankPopUp = nullptr;
    Korvel::UI::PrestigePopUp* prestige = nullptr;
};

struct HoldCase {
    const char* name;
    void (OfferHoldTest::*open)();
    void (OfferHoldTest::*close)();
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class OfferHeldTest : public OfferHoldTest, public ::testing::WithParamInterface<HoldCase> {};

// Opened 10 s into play, held past the offer's 30 s: the offer waits for it, never shows over
// it, and comes the pause after it closed.
TEST_P(OfferHeldTest, ADueOfferWaitsAndComesThePauseAfterItCloses) {
    network->UseDrawnOverlays();
    PlayStart();
    Run(10.0f);
    (this->*GetParam().open)();
    ASSERT_TRUE(screen->IsOfferHeld());

    Run(40.0f);
    EXPECT_FALSE(OfferOpen()) << "not over it";
    (this->*GetParam().close)();
    EXPECT_FALSE(screen->IsOfferHeld());
    Run(Pause::kOfferPauseSeconds - kFrame);
    EXPECT_FALSE(OfferOpen()) << "not the moment it closed";
    Step(2);
    EXPECT_TRUE(OfferOpen());
    EXPECT_EQ(OffersOpen(), 1);
    EXPECT_FALSE(OthersOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Holders, OfferHeldTest,
    ::testing::Values(
        HoldCase{"NewCoinCard", &OfferHoldTest::OpenNewCoinCardLeftOpen, &OfferHoldTest::CloseNewCoinCard},
        HoldCase{"RewardedAdvertisement", &OfferHoldTest::OpenRewarded, &OfferHoldTest::CloseAdvertisement},
        HoldCase{"Interstitial", &OfferHoldTest::OpenInterstitial, &OfferHoldTest::CloseAdvertisement},
        HoldCase{"WelcomeBack", &OfferHoldTest::OpenWelcomeBack, &OfferHoldTest::CloseWelcomeBack},
        HoldCase{"StartOverCard", &OfferHoldTest::OpenStartOverCard, &OfferHoldTest::CloseStartOverCard},
        HoldCase{"LevelComplete", &OfferHoldTest::OpenLevelComplete, &OfferHoldTest::CloseLevelComplete}),
    [](const auto& info) { return std::string(info.param.name); });

// A network that answers inside the request opens and ends its advertisement between two frames:
// the pause follows it all the same. The interstitial reward pop-up, which stops the offers' timer
// while it is open, also holds an offer already due, and starts the pause again.
TEST_F(OfferHoldTest, AnAdvertisementEndedWithinAFrameAndAPopUpOverADueOfferStartThePause) {
    network->SetRewarded(Rewarded::Finish);
    PlayStart();
    Run(29.0f);
    ads->ShowRewarded();
    EXPECT_FALSE(ads->IsAdOpen());
    Run(1.0f + kFrame);
    EXPECT_FALSE(OfferOpen()) << "due, but an ad ended a second ago";

    OpenRankPopUp();
    Run(1.0f);
    CloseRankPopUpWithNoInterstitialDue();
    Run(Pause::kOfferPauseSeconds - kFrame);
    EXPECT_FALSE(OfferOpen()) << "the pop-up closed less than the pause ago";
    Step(2);
    EXPECT_TRUE(OfferOpen());
}

// Twenty minutes of a player whose game is interrupted at random (seeded): advertisements drawn
// as in the window, the welcome back and levels completed (the game screen hides and shows
// again). The player answers each offer and the interstitial reward pop-up after 2 s (offers
// yes or no in turn), and closes each advertisement 6 s after it opened. No offer ever opens while anything
// else is open, nor sooner than the pause after it closed, and the offers keep coming.
TEST_F(OfferHoldTest, InALongSessionNoOfferOpensOverAnythingOrWithinThePauseAfterIt) {
    constexpr int kFrames = 20 * 60 * 32;
    constexpr float kAnswerSeconds = 2.0f;
    constexpr float kWatchSeconds = 6.0f;
    network->UseDrawnOverlays();
    PlayStart();

    std::mt19937 random(19);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    std::uniform_real_distribution<float> lasting(1.0f, 20.0f);
    float sinceOthers = 0.0f;  // game time since the last frame anything but an offer was open
    float offerOpenFor = 0.0f;
    float overlayOpenFor = 0.0f;
    float rankOpenFor = 0.0f;
    float holderLeft = 0.0f;  // a welcome back, a rank pop-up or a level-complete screen up
    void (OfferHoldTest::*closeHolder)() = nullptr;
    bool answerYes = false;
    int offersShown = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const int offersBefore = OffersOpen();
        Step(1);
        const int offers = OffersOpen();
        ASSERT_LE(offers, 1) << "frame " << frame;
        sinceOthers = OthersOpen() ? 0.0f : sinceOthers + kFrame;
        if (offers > offersBefore) {
            ++offersShown;
            EXPECT_FALSE(OthersOpen()) << "an offer opened over something, frame " << frame;
            EXPECT_GE(sinceOthers, Pause::kOfferPauseSeconds) << "frame " << frame;
        }

        // The player.
        offerOpenFor = offers > 0 ? offerOpenFor + kFrame : 0.0f;
        if (offerOpenFor >= kAnswerSeconds) {
            for (const auto& offer : screen->m_PopUpScripts) {
                if (offer->m_Container->IsActiveSelf()) {
                    answerYes ? offer->OnClickYes() : offer->OnClickNo();
                }
            }
            answerYes = !answerYes;
        }
        // The interstitial reward pop-up comes by itself when an interstitial falls due.
        rankOpenFor = rankPopUp->m_isActive ? rankOpenFor + kFrame : 0.0f;
        if (rankOpenFor >= kAnswerSeconds) {
            CloseRankPopUp();
        }
        overlayOpenFor = network->GetOpenOverlay() != nullptr ? overlayOpenFor + kFrame : 0.0f;
        if (overlayOpenFor >= kWatchSeconds) {
            CloseAdvertisement();
        }
        if (closeHolder != nullptr && (holderLeft -= kFrame) <= 0.0f) {
            (this->*closeHolder)();
            closeHolder = nullptr;
        }
        // The world: now and then something comes up while nothing else is open.
        if (OffersOpen() > 0 || OthersOpen() || closeHolder != nullptr || chance(random) > 1.0f / (15.0f * 32.0f)) {
            continue;
        }
        switch (pick(random)) {
            case 0:
                if (ads->m_RewardedReady()) {
                    ads->ShowRewarded();
                }
                break;
            case 1:
                if (ads->m_InterstitialReady()) {
                    OpenInterstitial();
                }
                break;
            case 2:
                OpenWelcomeBack();
                closeHolder = &OfferHoldTest::CloseWelcomeBack;
                break;
            default:
                CompleteLevel();
                closeHolder = &OfferHoldTest::PlayNextLevel;
                break;
        }
        holderLeft = lasting(random);
    }
    EXPECT_GE(offersShown, 10);
}

// A merge's card opens after the merge has played; an offer that falls due in between waits for
// that card too, and never opens under it.
TEST_F(GameScreenTest, AnOfferDueWhileAMergesCardIsAboutToOpenWaitsForTheCard) {
    Begin();
    auto open = [this](std::size_t offer) { return screen->m_PopUpScripts[offer]->m_Container->IsActiveSelf(); };
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    unlock->m_ShowDelay = 1.5f;
    Run(29.0f);
    unlock->ShowUnlockAfterMerge(2);
    EXPECT_FALSE(unlock->m_Container->IsActiveSelf()) << "not over the merge";
    EXPECT_EQ(unlock->_tempMergeLevel, 2);

    Run(1.0f + kFrame);
    EXPECT_FALSE(open(0)) << "due, but the card is about to open";
    Run(0.5f);
    EXPECT_TRUE(unlock->m_Container->IsActiveSelf());
    EXPECT_FALSE(open(0));
    unlock->OnClickNo();
    Run(Korvel::UI::GameScreen::kOfferPauseSeconds);
    Step(2);
    EXPECT_TRUE(open(0)) << "a pause after the card, as after any";
}

TEST_F(GameScreenTest, AnOfferWhoseBoostIsRunningGivesItsTurnToTheNextOffer) {
    Begin();
    auto open = [this](std::size_t offer) { return screen->m_PopUpScripts[offer]->m_Container->IsActiveSelf(); };
    Tuning().m_SpeedBoostDuration = 100.0f;
    Track().IESpeedBoost();
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});

    Run(30.0f + kFrame);

    EXPECT_FALSE(open(0)) << "the speed boost runs";
    EXPECT_TRUE(open(1));
    screen->m_PopUpScripts[1]->OnClickNo();
    Run(30.0f + kFrame);
    EXPECT_TRUE(open(2));
}

TEST_F(GameScreenTest, AShowAfterAShowRunsOneTimerAndAHiddenScreenOffersNothing) {
    Begin();
    auto openOffers = [this] {
        int open = 0;
        for (const auto& offer : screen->m_PopUpScripts) {
            open += offer->m_Container->IsActiveSelf() ? 1 : 0;
        }
        return open;
    };
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    Run(10.0f);
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    Run(25.0f);
    EXPECT_EQ(openOffers(), 0) << "the timer started again at the second show";
    Run(5.0f + kFrame);
    EXPECT_EQ(openOffers(), 1);

    screen->m_PopUpScripts[0]->OnClickNo();
    Korvel::Core::EventManager::TriggerEvent("PlayEnd", {});
    Run(60.0f);
    EXPECT_EQ(openOffers(), 0) << "no offer comes outside play";
}

}  // namespace
}  // namespace UiTests

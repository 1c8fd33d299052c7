#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/SimulatedAdOverlay.h"
#include "platform/input/EventSystem.h"
#include "support/TrackScreenFixture.h"

namespace UiTests {
namespace {

using LevelList = std::vector<std::int32_t>;
using Rewarded = Platform::SimulatedAdNetwork::RewardedMode;

// The game screen's three upgrade buttons over map 0, where two level-1 coins ride.
class GameScreenTest : public TestSupport::TrackScreenTest {
protected:
    void BeginRiding(std::int32_t coins = 2) {
        Counts() = {coins, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
    }
    void SetMoney(std::int64_t money) {
        Money() = money;
        RefreshButtons();
    }
    std::int32_t LevelIndex(const char* property) { return incremental->GetProperty(property)->m_CurrentValueIndex; }
    std::size_t CoinCount() { return Track().m_AllCoins.size(); }
};

TEST_F(GameScreenTest, APaidAddCoinAddsOneCoinAndRaisesTheLevelOnce) {
    BeginRiding();
    SetMoney(100);
    ASSERT_FALSE(screen->m_AddCoinProperty->IsRewardedFaceShown());

    screen->AddCoin();

    EXPECT_EQ(CoinCount(), 3u);
    EXPECT_EQ(Counts()[0], 3);
    EXPECT_EQ(LevelIndex("AddCoin"), 1);
    EXPECT_EQ(Money(), 90);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"upgrade_AddCoin"});
}

TEST_F(GameScreenTest, ARewardedAddCoinAddsTheRewardedAmountAndRaisesTheLevelOnce) {
    BeginRiding();
    SetMoney(5);
    ASSERT_TRUE(screen->m_AddCoinProperty->IsRewardedFaceShown());
    network->SetRewarded(Rewarded::Finish);

    screen->AddCoin();

    EXPECT_EQ(CoinCount(), 5u);
    EXPECT_EQ(Counts()[0], 5);
    EXPECT_EQ(LevelIndex("AddCoin"), 1);
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rw_unlock_add_coin"});
    EXPECT_EQ(MapIdOf("rw_unlock_add_coin"), 1);
}

TEST_F(GameScreenTest, APaidMergeMergesTheThreePickedCoinsAndRaisesTheLevelOnce) {
    BeginRiding(3);
    SetMoney(100);
    ASSERT_TRUE(ObjectShown(screen->m_MergeProperty));

    screen->Merge();

    EXPECT_EQ(Counts()[0], 0);
    EXPECT_TRUE(Track().m_MergeBolean);
    EXPECT_EQ(LevelIndex("Merge"), 1);
    EXPECT_EQ(Money(), 50);
}

// Right after a merge nothing is left to merge: a press then, paid or rewarded, sells nothing.
TEST_F(GameScreenTest, AMergePressWhileNothingCanMergeTakesNoMoneyAndRaisesNoLevel) {
    BeginRiding(3);
    SetMoney(100);
    screen->Merge();
    ASSERT_EQ(Money(), 50);
    network->SetRewarded(Rewarded::Finish);

    for (std::int64_t money : {50, 10}) {
        SetMoney(money);
        screen->Merge();

        EXPECT_EQ(Money(), money);
        EXPECT_EQ(LevelIndex("Merge"), 1);
    }
    EXPECT_EQ(network->RewardedShown(), 0);
    Run(2.0f);
    EXPECT_EQ(Counts(), (LevelList{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameScreenTest, ARewardedIncomeOpensTheNextGate) {
    BeginRiding();
    SetMoney(0);
    network->SetRewarded(Rewarded::Finish);

    screen->Income();

    EXPECT_EQ(LevelIndex("Income"), 1);
    EXPECT_TRUE(maps[0].gates[1]->IsActiveSelf());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rw_unlock_income"});
}

// An advertisement that is skipped or fails: its own event, and nothing else changes.
struct UnwatchedCase {
    const char* name;
    void (*press)(Korvel::UI::GameScreen&);
    Rewarded mode;
    const char* event;
};

void PrintTo(const UnwatchedCase& c, std::ostream* os) { *os << c.name; }

void PressAddCoin(Korvel::UI::GameScreen& screen) { screen.AddCoin(); }
void PressMerge(Korvel::UI::GameScreen& screen) { screen.Merge(); }
void PressIncome(Korvel::UI::GameScreen& screen) { screen.Income(); }

class UnwatchedUpgradeTest : public GameScreenTest, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(UnwatchedUpgradeTest, AnUpgradeWhoseAdvertisementIsNotWatchedOnlyReportsIt) {
    BeginRiding(3);
    SetMoney(0);
    network->SetRewarded(GetParam().mode);
    const LevelList counts = Counts();

    GetParam().press(*screen);
    Run(2.0f);

    EXPECT_EQ(Counts(), counts);
    EXPECT_EQ(CoinCount(), 3u);
    for (const char* property : {"AddCoin", "Merge", "Income"}) {
        EXPECT_EQ(LevelIndex(property), 0) << property;
    }
    EXPECT_FALSE(maps[0].gates[1]->IsActiveSelf());
    EXPECT_EQ(EventNames(), std::vector<std::string>{GetParam().event});
}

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
    const char* rewardedEvent;
    const char* paidEvent;
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class RewardedGrantTest : public GameScreenTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(RewardedGrantTest, ARewardedUpgradeStaysFreeWhenMoneyCrossesThePriceDuringTheAdvertisement) {
    const GrantCase& c = GetParam();
    BeginRiding(3);
    network->UseDrawnOverlays();
    Run(static_cast<float>(Platform::SimulatedAdNetwork::kLoadSeconds) + 0.5f);
    SetMoney(0);
    ASSERT_TRUE(screen->m_AddCoinProperty->IsRewardedFaceShown());
    c.press(*screen);
    ASSERT_NE(network->GetOpenOverlay(), nullptr);

    SetMoney(1'000'000);
    ASSERT_FALSE(screen->m_AddCoinProperty->IsRewardedFaceShown()) << "the pay face shows by the end";
    Run(Platform::SimulatedAdOverlay::kRewardedSeconds + 0.5f);
    const std::int64_t before = Money();
    Platform::EventSystem pointer;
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

// A new-coin card whose ad was skipped stays open with the timer running again: the offer that
// falls due meanwhile waits for the card, and comes the moment it closes, never over it.
TEST_F(GameScreenTest, AnOfferDueWhileTheNewCoinCardIsOpenWaitsForTheCard) {
    Begin();
    auto open = [this](std::size_t offer) { return screen->m_PopUpScripts[offer]->m_Container->IsActiveSelf(); };
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    Run(10.0f);
    unlock->ShowUnlock();
    network->SetRewarded(Rewarded::Skip);
    unlock->OnClickYes();
    ASSERT_TRUE(unlock->m_Container->IsActiveSelf());

    Run(40.0f);
    EXPECT_FALSE(open(0)) << "not over the card";
    unlock->OnClickNo();
    Step(2);
    EXPECT_TRUE(open(0));
    EXPECT_FALSE(unlock->m_Container->IsActiveSelf());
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

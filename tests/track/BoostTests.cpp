#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "support/TrackScreenFixture.h"
#include "ui/PopUpScript.h"

namespace TrackTests {
namespace {

using Korvel::Track::PlatformController;
using Korvel::UI::GameScreen;
using Rewarded = Platform::SimulatedAdNetwork::RewardedMode;

// The boosts of map 0, bought with watched advertisements, with two coins riding.
class BoostTest : public TestSupport::TrackScreenTest {
protected:
    void BeginRiding() {
        Counts() = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
    }
    float RiderSpeed(std::size_t coin = 0) { return SpeedOf(*Track().m_ActiveCoins.at(coin)); }
};

// Each boost: its button, panel, countdown, flag, analytics event and default timings.
struct BoostCase {
    const char* name;
    Platform::Ref<Korvel::UI::CoreButton> GameScreen::*button;
    Platform::Ref<Platform::GameObject> GameScreen::*panel;
    Platform::Ref<Platform::Text> GameScreen::*countdown;
    Platform::Ref<Platform::Text> GameScreen::*label;
    bool PlatformController::*flag;
    const char* event;
    float duration;
    float cooldown;
    std::size_t offer;  // its offer among the game screen's pop-ups
};

void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class BoostTimingTest : public BoostTest, public ::testing::WithParamInterface<BoostCase> {
protected:
    bool Running() { return Track().*GetParam().flag; }
    bool ButtonShown() const { return ObjectShown(screen->*GetParam().button); }
    // Shown and taking presses: through the cooldown the button stands in its place but takes none.
    bool Pressable() const { return ButtonShown() && (screen->*GetParam().button)->IsInteractable(); }
    std::string ButtonLabel() const { return (screen->*GetParam().label)->m_Text; }
    bool PanelShown() const { return Shown(screen->*GetParam().panel); }
};

TEST_P(BoostTimingTest, ABoostRunsItsDurationThenItsButtonCountsTheCooldownDownInItsPlace) {
    const BoostCase& c = GetParam();
    BeginRiding();
    network->SetRewarded(Rewarded::Finish);
    const std::string ownLabel = ButtonLabel();
    ASSERT_FALSE(ownLabel.empty());

    (screen->*c.button)->m_OnClick.Invoke("test");

    EXPECT_TRUE(Running());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Shown(screen->m_MapBtnsContainer)) << "no map change while a boost runs";
    EXPECT_EQ(Events(c.event), 1);
    EXPECT_EQ(MapIdOf(c.event), 1);

    Run(c.duration - kFrame);
    EXPECT_TRUE(Running());
    EXPECT_EQ((screen->*c.countdown)->m_Text, "0.0");
    Step(1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(screen->m_MapBtnsContainer));
    EXPECT_TRUE(ButtonShown()) << "back in its place at once: the column keeps no gap";
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(ButtonLabel(), "READY IN " + std::to_string(static_cast<int>(c.cooldown)) + "s");

    Run(c.cooldown - kFrame);
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(ButtonLabel(), "READY IN 1s");
    Step(1);
    EXPECT_TRUE(Pressable());
    EXPECT_EQ(ButtonLabel(), ownLabel) << "its own label again";
}

// Its start and its end are played once each, however often the panel comes on again meanwhile
// (the game screen shown again while the boost runs).
TEST_P(BoostTimingTest, ABoostsStartAndEndPlayTheirFeedbacksOnce) {
    BeginRiding();
    network->SetRewarded(Rewarded::Finish);
    (screen->*GetParam().button)->m_OnClick.Invoke("test");
    EXPECT_EQ(Plays("BoostStart"), 1);
    Platform::GameObject* panel = (screen->*GetParam().panel).Get();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Plays("BoostStart"), 1);

    Run(GetParam().duration - kFrame);
    EXPECT_EQ(Plays("BoostEnd"), 0);
    Step(1);
    EXPECT_EQ(Plays("BoostEnd"), 1);
    Run(GetParam().cooldown + 1.0f);
    EXPECT_EQ(Plays("BoostEnd"), 1);
}

// An offer that was already open when the boost started: yes starts no second boost (whose end
// the first one's end would cut short), no brings back no button, until the cooldown is over.
TEST_P(BoostTimingTest, WhileABoostRunsOrCoolsDownItsOfferIsNotMadeAndAnswersChangeNothing) {
    const BoostCase& c = GetParam();
    BeginRiding();
    network->SetRewarded(Rewarded::Finish);
    Korvel::UI::PopUpScript& offer = *screen->m_PopUpScripts.at(c.offer);
    ASSERT_TRUE(offer.IsOffered());
    (screen->*c.button)->m_OnClick.Invoke("test");

    Run(c.duration / 2.0f);
    EXPECT_FALSE(offer.IsOffered()) << "running";
    offer.OnClickYes();
    EXPECT_EQ(network->RewardedShown(), 1);
    Run(c.duration / 2.0f - kFrame);
    EXPECT_TRUE(Running());
    Step(1);
    EXPECT_FALSE(Running()) << "the boost ends when it was due";
    Run(1.0f);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Shown(screen->m_MapBtnsContainer));

    EXPECT_FALSE(offer.IsOffered()) << "cooling down";
    offer.OnClickNo();
    EXPECT_FALSE(Pressable());
    Run(c.cooldown - 1.0f);
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(offer.IsOffered());
}

// The cooldown belongs to the boost, not to the map it was bought on.
TEST_P(BoostTimingTest, ACooldownOutlivesAMapChangeAndItsButtonComesBackWhenItEnds) {
    const BoostCase& c = GetParam();
    player->m_Data.m_LastMapIndex = 1;
    BeginRiding();
    network->SetRewarded(Rewarded::Finish);
    (screen->*c.button)->m_OnClick.Invoke("test");
    Run(c.duration);
    ASSERT_FALSE(Running());

    mapManager->NextMap();
    Run(c.cooldown / 2.0f);
    EXPECT_FALSE(Pressable());
    mapManager->PreviousMap();
    Run(c.cooldown / 2.0f - kFrame);
    EXPECT_FALSE(Pressable());
    Step(1);
    EXPECT_TRUE(Pressable());
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, BoostTimingTest,
    ::testing::Values(BoostCase{"SpeedBoost", &GameScreen::m_SpeedBoostBtn, &GameScreen::m_SpeedBoostPanel,
                                &GameScreen::m_SpeedBoostCountDownTxt, &GameScreen::m_SpeedBoostBtnTxt, &PlatformController::m_SpeedBoost,
                                "rw_speed_boost", 10.0f, 20.0f, 0},
                      BoostCase{"IncomeBoost", &GameScreen::m_IncomeBoostBtn, &GameScreen::m_IncomeBoostPanel,
                                &GameScreen::m_IncomeBoostCountDownTxt, &GameScreen::m_IncomeBoostBtnTxt, &PlatformController::m_IncomeBoost,
                                "rw_income_boost", 10.0f, 25.0f, 1},
                      BoostCase{"SpecialCoin", &GameScreen::m_AddSpecialCoinBtn,
                                &GameScreen::m_AddSpecialCoinPanel, &GameScreen::m_AddSpecialCoinCountDownTxt,
                                &GameScreen::m_AddSpecialCoinBtnTxt, &PlatformController::m_SpecialCoinBoost, "rw_special_coin", 10.0f, 30.0f, 2}),
    [](const ::testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

// An advertisement that is skipped, fails or is not there: the boost stays available, with
// nothing reported.
struct UnwatchedCase {
    const char* name;
    Rewarded mode;
};

void PrintTo(const UnwatchedCase& c, std::ostream* os) { *os << c.name; }

class BoostUnwatchedTest : public BoostTest, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(BoostUnwatchedTest, ABoostWhoseAdvertisementIsNotWatchedChangesNothing) {
    BeginRiding();
    network->SetRewarded(GetParam().mode);
    const float rate = Record().m_SecCoinValue;

    for (auto button : {&GameScreen::m_SpeedBoostBtn, &GameScreen::m_IncomeBoostBtn,
                        &GameScreen::m_AddSpecialCoinBtn}) {
        (screen->*button)->m_OnClick.Invoke("test");
        EXPECT_TRUE(ObjectShown(screen->*button));
    }
    Run(1.0f);

    EXPECT_FALSE(Track().m_SpeedBoost || Track().m_IncomeBoost || Track().m_SpecialCoinBoost);
    EXPECT_FALSE(Shown(screen->m_SpeedBoostPanel) || Shown(screen->m_IncomeBoostPanel) || Shown(screen->m_AddSpecialCoinPanel));
    EXPECT_EQ(RiderSpeed(), DefaultSpeed());
    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, rate);
    for (const char* event : {"rw_speed_boost", "rw_income_boost", "rw_special_coin"}) {
        EXPECT_EQ(Events(event), 0) << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BoostUnwatchedTest,
                         ::testing::Values(UnwatchedCase{"Skipped", Rewarded::Skip}, UnwatchedCase{"Failed", Rewarded::Fail},
                                           UnwatchedCase{"Unavailable", Rewarded::Unavailable}),
                         [](const ::testing::TestParamInfo<UnwatchedCase>& info) { return std::string(info.param.name); });

// The speed boost owns the speed: three times the default for every riding coin and for coins
// entering meanwhile, taps ignored; at its end a tap's speed-up, then the default.
TEST_F(BoostTest, TheSpeedBoostRunsTheCoinsAtThreeTimesTheDefaultSpeedThenATapsSpeedThenTheDefault) {
    BeginRiding();
    const float rate = Record().m_SecCoinValue;

    Track().IESpeedBoost();
    Track().AddCoin(1);
    RunUntilAllRide();

    EXPECT_EQ(RiderSpeed(0), DefaultSpeed() * 3.0f);
    EXPECT_EQ(RiderSpeed(2), DefaultSpeed() * 3.0f);
    EXPECT_EQ(Plays("SpeedUp"), 3) << "two coins at the start, one as it entered";
    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, 3.0f * 1.5f * rate) << "three coins now, at three times the untapped rate";
    screen->m_TouchArea->FingerDown(0, glm::vec2(0.0f));
    EXPECT_EQ(RiderSpeed(0), DefaultSpeed() * 3.0f);

    Run(10.0f);
    EXPECT_FALSE(Track().m_SpeedBoost);
    EXPECT_EQ(RiderSpeed(0), DefaultSpeed() * 2.0f);
    Run(1.0f);
    EXPECT_EQ(RiderSpeed(0), DefaultSpeed());
}

TEST_F(BoostTest, SpeedAndIncomeBoostsTogetherMultiplyTheUntappedRate) {
    Track().m_IncomeBoostMultiplier = 2.0f;
    BeginRiding();
    const float rate = Record().m_SecCoinValue;

    Track().IESpeedBoost();
    Track().IEIncomeBoost();

    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, rate * 3.0f * 2.0f);
    Run(11.0f);
    EXPECT_FLOAT_EQ(Record().m_SecCoinValue, rate);
}

// ceil(stored rate x 3) + 3; the coin rides the spiral on its own, in none of the track's lists,
// and goes when the boost ends.
TEST_F(BoostTest, TheSpecialCoinIsWorthTheStoredRateTimesItsMultiplierRoundedUpPlusItsBase) {
    struct Case {
        float storedRate;
        std::int64_t worth;
    };
    BeginRiding();
    // A late map's boosted rate can pass what a 32-bit amount holds: the coin is worth all of it.
    for (const Case& c : {Case{12.3f, 40}, Case{0.0f, 3}, Case{1.0e9f, 3'000'000'003}}) {
        SCOPED_TRACE(c.storedRate);
        Record().m_SecCoinValue = c.storedRate;

        Track().IEAddSpecialCoin();
        Step(1);

        Korvel::Track::SpecialCoin* special = Track().m_SpecialCoin.Get();
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(special->m_CoinAmount, c.worth);
        EXPECT_EQ(special->m_SplineController->m_Path.Get(), maps[0].spiral);
        EXPECT_FLOAT_EQ(SpeedOf(*special), DefaultSpeed() * special->m_SpeedMultiplier);
        EXPECT_EQ(Track().m_AllCoins.size(), 2u);
        EXPECT_EQ(Track().m_ActiveCoins.size(), 2u);
        Track().SpeedUp(DefaultSpeed() * 2.0f);
        EXPECT_FLOAT_EQ(SpeedOf(*special), DefaultSpeed() * special->m_SpeedMultiplier) << "taps leave it alone";
        Track().SpeedDown(DefaultSpeed());

        Run(10.0f);
        EXPECT_FALSE(Track().m_SpecialCoin) << "gone with the boost";
        EXPECT_FALSE(Track().m_SpecialCoinBoost);
    }
}

// The special coin pays like any coin, so tuning far out of bounds never makes it take money
// at a gate, nor wraps its amount round.
TEST_F(BoostTest, TheSpecialCoinIsWorthNothingBelowZeroAndAtMostTheLargestAmount) {
    struct Case {
        float storedRate;
        float multiplier;
        std::int32_t base;
        std::int64_t worth;
    };
    BeginRiding();
    for (const Case& c : {Case{12.3f, -3.0f, 3, 3}, Case{0.0f, 3.0f, -10, 0}, Case{12.3f, 3.0f, -10, 27},
                          Case{3.4e38f, 3.4e38f, 2147483647, std::numeric_limits<std::int64_t>::max()}}) {
        SCOPED_TRACE(c.worth);
        Record().m_SecCoinValue = c.storedRate;
        Tuning().m_SpecialCoinAmountMultiplier = c.multiplier;
        Tuning().m_SpecialCoinAmountBase = c.base;

        Track().IEAddSpecialCoin();
        Step(1);

        ASSERT_NE(Track().m_SpecialCoin.Get(), nullptr);
        EXPECT_EQ(Track().m_SpecialCoin->m_CoinAmount, c.worth);
        Run(10.0f);
    }
}

// Each offer says what its boost does and for how long, from the tuning as it stands when it opens.
TEST_F(BoostTest, AnOfferStatesItsBoostsEffectAndDurationAsTunedWhenItOpens) {
    BeginRiding();
    Track().m_IncomeBoostMultiplier = 2.5f;
    Tuning().m_SpeedBoostMultiplier = 3.0f;
    Tuning().m_SpeedBoostDuration = 12.0f;
    Tuning().m_IncomeBoostDuration = 90.0f;
    Tuning().m_SpecialCoinDuration = 30.0f;
    const std::string expected[] = {
        "Watch an ad: coins run x3 faster for 12 s",
        "Watch an ad: every gate pays x2.5 for 1 min",
        "Watch an ad: a golden coin rides along for 30 s",
    };
    for (std::size_t offer = 0; offer < std::size(expected); ++offer) {
        Korvel::UI::PopUpScript* popUp = screen->m_PopUpScripts.at(offer).Get();
        ASSERT_NE(popUp, nullptr);
        Platform::Text& line = Platform::GameObject::Create("Line", &popUp->GetTransform()).AddComponent<Platform::Text>();
        popUp->m_LineText = &line;
        popUp->ShowUnlock();
        EXPECT_EQ(line.m_Text, expected[offer]);
        popUp->OnClickNo();
    }
}

}  // namespace
}  // namespace TrackTests

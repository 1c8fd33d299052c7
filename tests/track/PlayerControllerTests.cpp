#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

// Taps and swipes over the game screen's touch area, with one coin riding map 0. The tap
// speed factor is 2, the slow-down delay 1 s, the hint delay 3 s.
class TapTest : public TestSupport::TrackScreenTest {
protected:
    void BeginRiding() {
        Begin();
        RunUntilAllRide();
        Run(2.0f);  // the first tap feedback waits until the delay has passed since 0
    }
    void Tap() { screen->m_TouchArea->FingerDown(0, glm::vec2(540.0f, 960.0f)); }
    float RiderSpeed() { return SpeedOf(*Track().m_ActiveCoins.at(0)); }
    bool HintShown() const { return screen->m_Tutorial->IsActiveSelf(); }
};

TEST_F(TapTest, QuickTapsPlayTheFeedbackOnceAndTheCoinsSlowDownOneSecondAfterTheLastTap) {
    BeginRiding();
    for (int tap = 0; tap < 4; ++tap) {
        Tap();
        EXPECT_EQ(RiderSpeed(), DefaultSpeed() * 2.0f) << tap;
        Run(0.125f);
    }
    EXPECT_EQ(Plays("Tap"), 1);
    EXPECT_EQ(RateText(), "$1.0/S") << "the tapped rate is shown doubled";

    Run(1.0f - 0.125f - kFrame);
    EXPECT_EQ(RiderSpeed(), DefaultSpeed() * 2.0f);
    Step(1);
    EXPECT_EQ(RiderSpeed(), DefaultSpeed());
    EXPECT_EQ(RateText(), "$0.5/S");

    Tap();
    EXPECT_EQ(Plays("Tap"), 2) << "a tap after a quiet second plays again";
}

TEST_F(TapTest, ATapDuringASpeedBoostChangesNothingAndLeavesTheHint) {
    BeginRiding();
    screen->m_Tutorial->SetActive(true);
    Track().m_SpeedBoost = true;

    Tap();

    EXPECT_EQ(RiderSpeed(), DefaultSpeed());
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Plays("Tap"), 0);
}

TEST_F(TapTest, ASwipeTurnsTheShownMapsCameraHolderBySpeedDegreesPerPixel) {
    BeginRiding();
    Platform::TouchArea& area = *screen->m_TouchArea;
    area.FingerDown(0, glm::vec2(540.0f, 960.0f));
    Step(1);

    area.FingerMove(glm::vec2(528.0f, 960.0f), true);
    Step(1);

    const glm::quat turn = Track().m_CameraContainer->GetTransform().GetLocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 6.0f, 1e-3f);
    EXPECT_NEAR(glm::axis(turn).y, -1.0f, 1e-4f) << "12 pixels to the left at 0.5: -6 degrees about the own vertical axis";
}

// At play start the coins get a tap's speed-up; the hint shows at once for a new player (the
// add-coin upgrade at level index 2 or less), later only after the hint delay without a tap.
struct HintCase {
    std::int32_t addCoinLevelIndex;
    bool shownAtOnce;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << "add-coin level index " << c.addCoinLevelIndex; }

class PlayStartHintTest : public TapTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(PlayStartHintTest, AtPlayStartTheHintShowsAtOnceOnlyForANewPlayer) {
    SetSavedLevel(0, 0, GetParam().addCoinLevelIndex);
    BeginRiding();

    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});

    EXPECT_EQ(RiderSpeed(), DefaultSpeed() * 2.0f);
    EXPECT_EQ(HintShown(), GetParam().shownAtOnce);
    Run(3.0f - kFrame);
    EXPECT_EQ(HintShown(), GetParam().shownAtOnce);
    Step(1);
    EXPECT_TRUE(HintShown());
}

INSTANTIATE_TEST_SUITE_P(AddCoinLevels, PlayStartHintTest, ::testing::Values(HintCase{2, true}, HintCase{3, false}),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                             return "LevelIndex" + std::to_string(info.param.addCoinLevelIndex);
                         });

// Once the player's finger has tapped, the hint goes and comes back only after a long idle; each
// tap starts the idle again, and a new play start does not bring it back at once.
TEST_F(TapTest, AfterThePlayersFirstTapTheHintComesBackOnlyAfterALongIdle) {
    constexpr float kIdle = Korvel::Track::PlayerController::kIdleBeforeHint;
    BeginRiding();
    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    ASSERT_TRUE(HintShown()) << "a new player is shown it";

    Tap();
    EXPECT_FALSE(HintShown());
    Run(30.0f);
    EXPECT_FALSE(HintShown()) << "not after the short delay of a new player";
    Tap();
    Run(kIdle - kFrame);
    EXPECT_FALSE(HintShown()) << "the second tap started the idle again";
    Step(1);
    EXPECT_TRUE(HintShown());

    Korvel::Core::EventManager::TriggerEvent("PlayStart", {});
    EXPECT_FALSE(HintShown()) << "a play start after the player's taps does not show it at once";
    Run(3.0f);
    EXPECT_FALSE(HintShown());
}

TEST_F(TapTest, AMapChangeRestartsTheTapAndTheSlowDownActsOnTheMapShownWhenItComes) {
    Money() = 1000;
    Counts(1) = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    BeginRiding();
    Tap();
    Run(0.5f);

    screen->m_NextMapBtn->m_Btn->m_OnClick.Invoke("test");
    RunUntilAllRide(1);
    EXPECT_EQ(SpeedOf(*Track(1).m_ActiveCoins.at(0)), DefaultSpeed() * 2.0f);
    Run(1.0f);

    EXPECT_EQ(SpeedOf(*Track(1).m_ActiveCoins.at(0)), DefaultSpeed());
    EXPECT_EQ(Track(0).m_CoinCurrentSpeed, DefaultSpeed() * 2.0f) << "map 0 was left before its slow-down came";
}

}  // namespace
}  // namespace TrackTests

/*
 * Takes chance meters through whole runs: Setup gives the base amount, an entered zone selects the
 * multiplier, and a claim or a collect ends the run and pays through an event. The amount tests
 * report zone entries by hand and choose beforehand how the advertisement ends. The sweep tests
 * let frames move the indicator instead, and the last of them leaves the entries to the physics
 * step. Once a reward is chosen the meter takes no more presses until the next Setup, which keeps
 * the multiplier selected before.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChanceMeterFixture.h"
#include "platform/physics/Collider2D.h"

namespace UiTests {
namespace {

using Mode = Platform::SimulatedAdNetwork::RewardedMode;
using Korvel::Core::ProductionType;

// A run of base 100 on the shipped build, the indicator not yet moved by a frame.
class ChanceMeterRunTest : public ChanceMeterTest {
protected:
    void StartRun(std::int32_t base = 100) {
        MakeMeter();
        // Gives the new meter a frame of its own before the run begins; none follows Setup, so the
        // indicator is still at its start when the test takes over.
        Step();
        meter->Setup(base);
    }
};

enum class Press { Claim, Collect };

// An empty claimed or collected list means that event must not fire at all, so each case also
// checks that the other button's event stays silent.
struct AmountCase {
    const char* name;
    std::vector<std::size_t> entered;  // zones the selector ran into, in order
    Press press;
    std::vector<std::int32_t> claimed;
    std::vector<std::int32_t> collected;
    const char* multiplierLabel;
    const char* bonusLabel;
};

class ChanceMeterAmountTest : public ChanceMeterRunTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(ChanceMeterAmountTest, ClaimAndCollectHandOutTheSelectedAndTheBaseAmounts) {
    const AmountCase& c = GetParam();
    network->SetRewarded(Mode::Finish);
    StartRun(100);
    for (const std::size_t zone : c.entered) {
        EnterZone(zone);
    }

    if (c.press == Press::Claim) {
        meter->OnBtnClickRewardClaim();
    } else {
        meter->OnBtnClickRewardCollect();
    }

    // No frame runs between the press and this check: the simulated advertisement reports its
    // result, and the meter pays, within the call.
    EXPECT_EQ(claimed, c.claimed);
    EXPECT_EQ(collected, c.collected);
    EXPECT_EQ(meter->m_RewardMultiplierText->m_Text, c.multiplierLabel);
    EXPECT_EQ(meter->m_BonusRewardText->m_Text, c.bonusLabel);
    EXPECT_FALSE(meter->m_IsWorking);
    EXPECT_FALSE(ButtonsInteractable()) << "the reward is chosen";
    // One play for each entry: zones 0 and 2 give two plays, and no entry gives none.
    EXPECT_EQ(changed.Plays(), static_cast<int>(c.entered.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChanceMeterAmountTest,
    ::testing::Values(AmountCase{"BeforeAnyZoneTheMultiplierIsTwo", {}, Press::Claim, {200}, {}, "2", "+0"},
                      AmountCase{"TheZoneOfThree", {0}, Press::Claim, {300}, {}, "3", "+300"},
                      AmountCase{"TheZoneLastEnteredCounts", {0, 2}, Press::Claim, {700}, {}, "7", "+700"},
                      AmountCase{"ACollectHandsOutTheBase", {0}, Press::Collect, {}, {100}, "3", "+300"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChanceMeterRunTest, ANewRunKeepsTheSelectionOfTheLastOne) {
    network->SetRewarded(Mode::Finish);
    StartRun(100);
    EnterZone(1);

    // No zone is entered after this, so the multiplier 5 of zone 1 still holds and the claim pays
    // 40 * 5 = 200. Setup rewrites the reward label only; the bonus label still shows 100 * 5 from
    // the entry.
    meter->Setup(40);
    meter->OnBtnClickRewardClaim();

    EXPECT_EQ(claimed, (std::vector<std::int32_t>{200}));
    EXPECT_EQ(meter->m_RewardText->m_Text, "+40");
    EXPECT_EQ(meter->m_BonusRewardText->m_Text, "+500") << "the bonus label keeps the last zone's amount";
}

TEST_F(ChanceMeterRunTest, AnAmountBeyondThe32BitRangeStopsAtItsEnd) {
    network->SetRewarded(Mode::Finish);
    StartRun(1'000'000'000);
    // 1,000,000,000 * 7 is 7,000,000,000, far past the 32-bit limit of 2,147,483,647. The label
    // and the payout both have to stop there; a plain 32-bit product would overflow.
    EnterZone(2);

    meter->OnBtnClickRewardClaim();

    EXPECT_EQ(claimed, (std::vector<std::int32_t>{2'147'483'647}));
    EXPECT_EQ(meter->m_BonusRewardText->m_Text, "+2147483647");
}

struct SecondPressCase {
    const char* name;
    Press first;
    Press second;
};

class ChanceMeterSecondPressTest : public ChanceMeterRunTest, public ::testing::WithParamInterface<SecondPressCase> {};

// Calls the handlers directly, past the interactable state of the buttons, so a second press
// reaches the meter and the meter itself has to refuse it.
void PressOn(Korvel::UI::ChanceMeter& meter, Press press) {
    if (press == Press::Claim) {
        meter.OnBtnClickRewardClaim();
    } else {
        meter.OnBtnClickRewardCollect();
    }
}

// While the reward sequence plays the screen is still up: a press then must not play an
// advertisement that pays nothing.
TEST_P(ChanceMeterSecondPressTest, OnceARewardIsChosenNeitherButtonTakesAPressUntilTheNextRun) {
    const SecondPressCase& c = GetParam();
    network->SetRewarded(Mode::Finish);
    StartRun(100);
    EnterZone(0);
    PressOn(*meter, c.first);
    // Read after the first press because a claim has already shown an advertisement by then; only
    // a further one would change the count.
    const int advertisements = network->RewardedShown();

    PressOn(*meter, c.second);

    // The two lists are added up so the check holds for every pair: one payout in total, whichever
    // button came first.
    EXPECT_EQ(claimed.size() + collected.size(), 1u);
    EXPECT_EQ(network->RewardedShown(), advertisements);
    EXPECT_FALSE(ButtonsInteractable());

    // Setup unlocks the buttons, and the press refused a moment ago now pays, which brings the
    // total to two.
    meter->Setup(100);
    EXPECT_TRUE(ButtonsInteractable());
    PressOn(*meter, c.second);
    EXPECT_EQ(claimed.size() + collected.size(), 2u) << "a new run pays again";
}

INSTANTIATE_TEST_SUITE_P(Presses, ChanceMeterSecondPressTest,
                         ::testing::Values(SecondPressCase{"CollectThenClaim", Press::Collect, Press::Claim},
                                           SecondPressCase{"ClaimThenCollect", Press::Claim, Press::Collect},
                                           SecondPressCase{"ClaimThenClaim", Press::Claim, Press::Claim},
                                           SecondPressCase{"CollectThenCollect", Press::Collect, Press::Collect}),
                         [](const auto& info) { return std::string(info.param.name); });

class ChanceMeterUnwatchedTest : public ChanceMeterRunTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(ChanceMeterUnwatchedTest, AClaimWithoutAWatchedAdvertisementLeavesTheMeterStoppedAndTheButtonsUsable) {
    network->SetRewarded(GetParam());
    StartRun(100);
    // Five frames take the indicator away from its start, so the stop is checked in mid-sweep.
    Step(5);
    EnterZone(0);

    meter->OnBtnClickRewardClaim();
    const float stoppedAt = IndicatorX();
    // A sweep still running would move the indicator during these ten frames.
    Step(10);

    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(ButtonsInteractable());
    EXPECT_FALSE(meter->m_IsWorking);
    EXPECT_EQ(IndicatorX(), stoppedAt);
    EXPECT_EQ(meter->m_SelectedMultiplyValue, 3);

    // Asked again, with the same amount.
    network->SetRewarded(Mode::Finish);
    // There is no Setup in between: an advertisement that was not watched leaves the run open,
    // with the multiplier 3 and the base 100 still in place, so this claim pays 300.
    meter->OnBtnClickRewardClaim();
    EXPECT_EQ(claimed, (std::vector<std::int32_t>{300}));
}

// GoogleTest needs a distinct name for each parameter, made of letters, digits and underscores,
// and a Mode has no text of its own.
std::string OutcomeName(const ::testing::TestParamInfo<Mode>& info) {
    switch (info.param) {
        case Mode::Skip: return "Skip";
        case Mode::Fail: return "Fail";
        case Mode::Unavailable: return "Unavailable";
        default: return "Other";
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ChanceMeterUnwatchedTest, ::testing::Values(Mode::Skip, Mode::Fail, Mode::Unavailable),
                         OutcomeName);

TEST_F(ChanceMeterRunTest, EntriesOfOtherCollidersAreIgnoredAndZonesCountWhileTheMeterIsStopped) {
    StartRun(100);
    Platform::GameObject& stranger = Platform::GameObject::Create("Stranger");
    auto& strangerCollider = stranger.AddComponent<Platform::BoxCollider2D>();

    // This collider is none of the meter's zones, so the multiplier stays at its initial 2 and no
    // feedback plays.
    Platform::Contacts::TriggerEnter2D(*selector, strangerCollider);
    EXPECT_EQ(meter->m_SelectedMultiplyValue, 2);
    EXPECT_EQ(changed.Plays(), 0);

    // Stopping ends the sweep but not the listening: the two entries below still count, the later
    // one wins, and the bonus becomes 100 * 5 = 500.
    meter->StopMeter();
    EnterZone(2);
    EnterZone(1);
    EXPECT_EQ(meter->m_SelectedMultiplyValue, 5);
    EXPECT_EQ(meter->m_RewardMultiplierText->m_Text, "5");
    EXPECT_EQ(meter->m_BonusRewardText->m_Text, "+500");
    EXPECT_EQ(changed.Plays(), 2);
}

TEST_F(ChanceMeterTest, TheMeterHearsItsSelectorOnlyWhileActiveAndOnce) {
    MakeMeter();
    Korvel::Core::CollisionEmitter& emitter = *meter->m_SelectorCollisionEmitter;
    EXPECT_EQ(emitter.onTriggerEnter2D.GetCount(), 1u);

    // Disabling has to remove the subscription. Otherwise enabling again would add a second one,
    // and each zone entry would be handled twice.
    meter->SetEnabled(false);
    EXPECT_EQ(emitter.onTriggerEnter2D.GetCount(), 0u);

    meter->SetEnabled(true);
    EXPECT_EQ(emitter.onTriggerEnter2D.GetCount(), 1u);
}

TEST_F(ChanceMeterTest, TheContainerShowsInEveryBuildButThePrototype) {
    struct Case {
        ProductionType type;
        bool shown;
    };
    for (const Case c : {Case{ProductionType::Prototype, false}, Case{ProductionType::SoftLaunch, true},
                         Case{ProductionType::Launch, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SetProductionType(c.type);
        // Built anew for each type, because the meter looks at the type as it becomes active;
        // meter then points at the one just made.
        MakeMeter();
        EXPECT_EQ(meter->m_Container->IsActiveSelf(), c.shown);
    }
}

TEST_F(ChanceMeterRunTest, SetupShowsTheBaseAndBringsTheCollectButtonBackAfterTheDelayEvenWhenStopped) {
    MakeMeter();
    // Called like a function, this stores the new delay in the remote parameters. It comes before
    // Setup, which starts the wait.
    meter->m_BtnCollectShowDelay(1.0f);
    EXPECT_EQ(remote->m_Parameters.m_BtnCollectShowDelay, 1.0f);
    Step(1, 0.25f);

    meter->Setup(100);
    EXPECT_EQ(meter->m_RewardText->m_Text, "+100");
    EXPECT_FALSE(meter->m_BtnCollect->GetGameObject().IsActiveSelf());
    meter->StopMeter();

    // Three quarter-second frames make 0.75 s, short of the delay of 1 s; the two after them make
    // 1.25 s. The wait goes on although the meter was stopped above.
    Step(3, 0.25f);
    EXPECT_FALSE(meter->m_BtnCollect->GetGameObject().IsActiveSelf());
    Step(2, 0.25f);
    EXPECT_TRUE(meter->m_BtnCollect->GetGameObject().IsActiveSelf());
}

// Quarter-second frames at 1.25 sweep units a second: steps of 0.3125, exact in binary, so the
// sweep overshoots the end by a quarter before it turns. The curve here lifts the indicator by
// the unclamped sweep parameter.
TEST_F(ChanceMeterTest, TheIndicatorSweepsBackAndForthAndOnlyTheCurveSeesTheOvershoot) {
    remote->m_Parameters.m_ChanceMeterIndicatorSpeed = 1.25f;
    MakeMeter();
    // Keys at (0, 0) and (2, 2) with slope 1 make a straight line, so the curve returns its input
    // and the height shows the sweep parameter even above 1.
    meter->m_IndicatorCurve = Platform::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    Step(1, 0.25f);

    meter->Setup(100);
    std::vector<glm::vec2> path;
    for (int frame = 0; frame < 10; ++frame) {
        // Read before the step, so the first entry is the position Setup left, at t = 0.
        path.emplace_back(meter->m_Indicator->GetTransform().GetPosition());
        Step(1, 0.25f);
    }

    const float t[] = {0.0f, 0.3125f, 0.625f, 0.9375f, 1.25f, 0.9375f, 0.625f, 0.3125f, 0.0f, 0.3125f};
    ASSERT_EQ(path.size(), std::size(t));
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        // At t = 1.25 the horizontal part is held at 1, so x stays at 110 + 280 = 390 while y
        // rises to 501.25.
        EXPECT_NEAR(path[i].x, kSweepStartX + (kSweepEndX - kSweepStartX) * std::min(t[i], 1.0f), 1e-3f);
        EXPECT_NEAR(path[i].y, kRowY + t[i], 1e-3f);
    }
}

TEST_F(ChanceMeterTest, ANewRemoteSpeedChangesARunningSweepFromItsNextStep) {
    remote->m_Parameters.m_ChanceMeterIndicatorSpeed = 1.0f;
    MakeMeter();
    Step(1, 0.25f);
    meter->Setup(100);
    Step(1, 0.25f);  // t 0.25, and 0.5 for the next frame
    const float before = IndicatorX();

    // The 0.5 for the next frame was already worked out at the old speed, so the new one first
    // shows a frame later: 0.5 + 0.5 * 0.25 = 0.625, or x = 110 + 280 * 0.625 = 285.
    meter->m_IndicatorSpeed(0.5f);
    Step(1, 0.25f);  // drawn at 0.5, and 0.625 for the next frame
    Step(1, 0.25f);

    EXPECT_EQ(remote->m_Parameters.m_ChanceMeterIndicatorSpeed, 0.5f);
    EXPECT_NEAR(before, kSweepStartX + 280.0f * 0.25f, 1e-3f);
    EXPECT_NEAR(IndicatorX(), kSweepStartX + 280.0f * 0.625f, 1e-3f);
}

TEST_F(ChanceMeterTest, SettingUpAgainRunsOneSweepNotTwo) {
    remote->m_Parameters.m_ChanceMeterIndicatorSpeed = 1.0f;
    MakeMeter();
    Step(1, 0.25f);
    meter->Setup(100);
    Step(2, 0.25f);

    // The first sweep has to end here and the new one to begin at 0. One frame then gives t = 0.25
    // and x = 180; a leftover sweep would move the indicator as well.
    meter->Setup(100);
    Step(1, 0.25f);

    EXPECT_NEAR(IndicatorX(), kSweepStartX + 280.0f * 0.25f, 1e-3f);
}

struct SweepCase {
    const char* name;
    float frame;
    float speed;
};

class ChanceMeterSweepTest : public ChanceMeterTest, public ::testing::WithParamInterface<SweepCase> {};

// The physics step, not the test, reports the entries here: the selector's trigger runs into the
// zones as the indicator sweeps, at frame rates from smooth to coarse.
TEST_P(ChanceMeterSweepTest, SweepingTheSelectorAcrossTheZonesReportsEachEntryInOrder) {
    const SweepCase& c = GetParam();
    remote->m_Parameters.m_ChanceMeterIndicatorSpeed = c.speed;
    MakeMeter();
    std::vector<std::int32_t> entered;
    // Added beside the meter's own listener, so one entry reaches both; comparing addresses turns
    // the collider back into its multiplier.
    meter->m_SelectorCollisionEmitter->onTriggerEnter2D.Add([&](Platform::Collider2D& zone, Platform::GameObject&) {
        for (std::size_t i = 0; i < zones.size(); ++i) {
            if (zones[i] == &zone) {
                entered.push_back(kZoneValues[i]);
            }
        }
    });
    Step(1, c.frame);
    meter->Setup(100);

    // Forward, back and forward again: three passes of a third of a second each, or a little
    // more where the frames are coarse.
    const std::vector<std::int32_t> threePasses{3, 5, 7, 5, 3, 5, 7};
    // Ends at the seventh entry or after two simulated seconds, so a missed entry fails the
    // comparison below instead of looping forever.
    for (float played = 0.0f; played < 2.0f && entered.size() < threePasses.size(); played += c.frame) {
        Step(1, c.frame);
    }

    EXPECT_EQ(entered, threePasses);
    // The meter heard the same entries through its own listener, so its selection has to be the
    // last zone of the third pass.
    EXPECT_EQ(meter->m_SelectedMultiplyValue, 7);
}

// The indicator moves 280 * speed * frame pixels in a frame: 14 at 60 frames a second, 28 at 30
// and 84 at ten. Even the coarsest step is shorter than a zone's 100 pixels, so none is jumped
// over.
INSTANTIATE_TEST_SUITE_P(FrameRates, ChanceMeterSweepTest,
                         ::testing::Values(SweepCase{"Smooth", 1.0f / 60.0f, 3.0f}, SweepCase{"Halved", 1.0f / 30.0f, 3.0f},
                                           SweepCase{"TenFramesASecond", 0.1f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UiTests

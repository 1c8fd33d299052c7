/*
 * Drives a feedback player through the engine loop and checks on which frame, in what order and
 * how often its steps play. A test fills the player's list with recording steps and pauses, sets
 * their timing, asks for a play and then advances the loop frame by frame. The steps note their
 * own frames and write their labels to one shared journal, and the expectations read both. Frames
 * count from the start of the engine, so a test that advances before its play sees that offset in
 * its numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/feedback/FeedbackPause.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/log/LogType.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/routine/RoutineScheduler.h"
#include "RecordingStep.h"
#include "support/EngineFixture.h"

using Platform::FeedbackPause;
using Platform::FeedbackPlayer;
using Platform::FeedbackTiming;
using Platform::GameObject;
using Platform::PlayDirection;
using TestSupport::RecordingStep;
using Frames = std::vector<std::int64_t>;

namespace {

// A player on its own object; steps go on that object unless a test puts them elsewhere.
// At 60 fps a quarter second is 15 frames and half a second 30.
class FeedbackPlayerTest : public TestSupport::EngineTest {
protected:
    // The order of these members matters, since the player's initialiser needs the host. The
    // fixture keeps references only and deletes neither object.
    GameObject& host = GameObject::Create("Feedbacks");
    FeedbackPlayer& player = host.AddComponent<FeedbackPlayer>();
    std::vector<std::string> journal;

    // Whichever object carries the step, it is appended to this player's list, so the order of the
    // calls is the play order. The returned reference lets a test set the timing afterwards,
    // before the play.
    RecordingStep& AddStep(const std::string& label, GameObject* on = nullptr) {
        RecordingStep& step = (on != nullptr ? *on : host).AddComponent<RecordingStep>(journal, label);
        player.m_Feedbacks.emplace_back(step);
        return step;
    }

    // A pause is an ordinary list entry, so it holds just the steps added after it.
    FeedbackPause& AddPause(float seconds) {
        FeedbackPause& pause = host.AddComponent<FeedbackPause>();
        pause.m_PauseDuration = seconds;
        player.m_Feedbacks.emplace_back(pause);
        return pause;
    }
};

}  // namespace

TEST_F(FeedbackPlayerTest, StepsPlayInListOrderEachDelayCountedFromThePlay) {
    AddStep("A");
    RecordingStep& b = AddStep("B");
    // B stands before C but has the longer delay. The journal order A, C, B therefore shows that
    // delays run side by side from the play and do not add up along the list.
    b.m_Timing.m_InitialDelay = 0.5f;
    RecordingStep& c = AddStep("C");
    c.m_Timing.m_InitialDelay = 0.25f;
    // Moves the play to frame 10, so B is due at 10 + 30 = 40 and C at 10 + 15 = 25.
    Step(10);

    player.PlayFeedbacks();
    // A has no delay and plays inside the call, before another frame runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    Step(30);

    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(b.PlayedFrames(), Frames{40});
    EXPECT_EQ(c.PlayedFrames(), Frames{25});
}

TEST_F(FeedbackPlayerTest, APauseHoldsTheStepsAfterItForItsWholeTiming) {
    RecordingStep& before = AddStep("before");
    FeedbackPause& pause = AddPause(0.5f);
    pause.m_Timing.m_InitialDelay = 0.25f;
    RecordingStep& after = AddStep("after");
    after.m_Timing.m_InitialDelay = 0.25f;

    player.PlayFeedbacks();
    // One frame short of the end: the pause takes 15 frames of delay and 30 of its own, and the
    // step after it waits 15 more, 60 in all. A step that is still waiting keeps the player
    // playing.
    Step(59);
    EXPECT_EQ(before.PlayedFrames(), Frames{0});
    EXPECT_TRUE(after.m_Plays.empty());
    EXPECT_TRUE(player.IsPlaying());
    Step(1);
    EXPECT_EQ(after.PlayedFrames(), Frames{60});  // 0.25 + 0.5 of the pause, then its own 0.25
    // The last step has no duration, so the player is done on the frame that plays it.
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTest, APauseThatRepeatsForeverHoldsTheRestUntilStopped) {
    AddPause(0.1f).m_Timing.m_RepeatForever = true;
    RecordingStep& after = AddStep("after");

    player.PlayFeedbacks();
    // Ten seconds, a hundred times the pause's length, so a pause that ended after some number of
    // rounds would show up here.
    Step(600);
    EXPECT_TRUE(after.m_Plays.empty());
    EXPECT_TRUE(player.IsPlaying());
    player.StopFeedbacks();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTest, APlayWithinTheCooldownOfTheLastTakenPlayIsIgnored) {
    RecordingStep& step = AddStep("tap");
    step.m_Timing.m_CooldownDuration = 1.0f;

    // Plays are asked for at frames 0, 30, 60, 90 and 120 against a cooldown of 60 frames. Those
    // at 30 and 90 are dropped. The dropped play at 30 does not restart the cooldown, or the one
    // at 60 would be dropped too, and a play exactly 60 frames later is already allowed.
    for (int play = 0; play < 5; ++play) {
        player.PlayFeedbacks();
        Step(30);
    }

    EXPECT_EQ(step.PlayedFrames(), (Frames{0, 60, 120}));
}

TEST_F(FeedbackPlayerTest, RepeatsFollowThePlaysDurationAndTheDelayBetweenThem) {
    RecordingStep& step = AddStep("blink");
    step.m_Duration = 0.1f;                      // 6 frames
    step.m_Timing.m_NumberOfRepeats = 2;
    step.m_Timing.m_DelayBetweenRepeats = 0.05f;  // 3 frames

    player.PlayFeedbacks();
    // One round is 6 frames of play and 3 of delay, so plays fall on 0, 9 and 18 and the last one
    // ends at 18 + 6 = 24. Frame 23 is the last on which the player still plays.
    Step(23);
    EXPECT_EQ(step.PlayedFrames(), (Frames{0, 9, 18}));
    EXPECT_TRUE(player.IsPlaying());
    Step(1);
    EXPECT_FALSE(player.IsPlaying()) << "playing until the last repeat's duration has passed";
    // Two repeats make three plays with a delay only between them, not after the last: 0.3 + 0.1 =
    // 0.4 seconds, the same 24 frames.
    EXPECT_FLOAT_EQ(step.GetTotalDuration(), 0.1f * 3 + 0.05f * 2);
}

TEST_F(FeedbackPlayerTest, AStepRepeatingForeverWithoutDurationPlaysOncePerFrameUntilStopped) {
    RecordingStep& step = AddStep("sparkle");
    // With neither a duration nor a delay between repeats there is no time to wait for, yet the
    // rounds must not all run inside one frame. One play in the call and one on each of three
    // frames give four.
    step.m_Timing.m_RepeatForever = true;

    player.PlayFeedbacks();
    Step(3);
    EXPECT_EQ(step.PlayedFrames(), (Frames{0, 1, 2, 3}));
    player.StopFeedbacks();
    Step(3);
    EXPECT_EQ(step.m_Plays.size(), 4u);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTest, TheTimeMultiplierScalesDelaysPausesAndDurations) {
    struct Case {
        float multiplier;
        std::int64_t afterPlaysAt;
    };
    // At multiplier 1 the pause and the delay after it take 30 + 30 = 60 frames; both scale,
    // giving 30 at 0.5 and 120 at 2.
    for (const Case c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{2.0f, 120}}) {
        SCOPED_TRACE(c.multiplier);
        journal.clear();
        // Empties the list only. The steps of the previous case stay on the host as components,
        // but the player no longer reaches them.
        player.m_Feedbacks.clear();
        player.m_TimeMultiplier = c.multiplier;
        AddPause(0.5f);
        RecordingStep& after = AddStep("after");
        after.m_Timing.m_InitialDelay = 0.5f;
        after.m_Duration = 0.2f;

        // The frame counter runs on from case to case, so the expected frame is counted from here.
        const std::int64_t start = engine.GetClock().frameCount;
        player.PlayFeedbacks();
        // Read after the play, which has initialised the new step and so tied it to the player
        // whose multiplier applies.
        EXPECT_FLOAT_EQ(after.GetFeedbackDuration(), 0.2f * c.multiplier);
        // Long enough for the slowest case: at multiplier 2 the step plays on frame 120 and lasts
        // 24 more, ending at 144. The next case thus starts with an idle player.
        Step(150);
        EXPECT_EQ(after.PlayedFrames(), Frames{start + c.afterPlaysAt});
    }
}

TEST_F(FeedbackPlayerTest, AReversedPlayerWalksItsStepsFromLastToFirst) {
    AddStep("first");
    AddPause(0.25f);
    AddStep("last");

    player.RevertFeedbacks();
    EXPECT_EQ(player.m_Direction, PlayDirection::Reversed);
    player.PlayFeedbacks();
    // Walking backwards, the pause holds what comes before it in the list: "last" plays at once
    // and "first" 15 frames later.
    Step(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"last", "first"}));

    player.RevertFeedbacks();
    EXPECT_EQ(player.m_Direction, PlayDirection::Normal);
}

TEST_F(FeedbackPlayerTest, AStepsDirectionFollowsItsTimingOptionAndThePlayer) {
    using Directions = FeedbackTiming::PlayDirections;
    struct Case {
        Directions option;
        PlayDirection player;
        bool forwards;
    };
    const Case cases[] = {
        {Directions::AlwaysNormal, PlayDirection::Normal, true},
        {Directions::AlwaysNormal, PlayDirection::Reversed, true},
        {Directions::AlwaysReversed, PlayDirection::Normal, false},
        {Directions::AlwaysReversed, PlayDirection::Reversed, false},
        {Directions::FollowPlayer, PlayDirection::Normal, true},
        {Directions::FollowPlayer, PlayDirection::Reversed, false},
        {Directions::OppositeOfPlayer, PlayDirection::Normal, false},
        {Directions::OppositeOfPlayer, PlayDirection::Reversed, true},
    };
    RecordingStep& step = AddStep("step");
    // Two of the options depend on the player's direction, and a step learns its player at
    // initialisation. No play is needed, as the direction is worked out when it is asked for.
    player.Initialization();
    for (const Case& c : cases) {
        step.m_Timing.m_PlayDirection = c.option;
        player.m_Direction = c.player;
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.option) << "/" << static_cast<int>(c.player));
        EXPECT_EQ(step.NormalPlayDirection(), c.forwards);
        // The time at which a movement ends: 1 when it runs forwards, 0 when it runs backwards.
        EXPECT_EQ(step.FinalNormalizedTime(), c.forwards ? 1.0f : 0.0f);
    }
}

TEST_F(FeedbackPlayerTest, InactiveDisabledAndSwitchedOffStepsAreSkipped) {
    GameObject& hiddenChild = GameObject::Create("Hidden", &host.GetTransform());
    hiddenChild.SetActive(false);
    GameObject& shownChild = GameObject::Create("Shown", &host.GetTransform());
    AddStep("played");
    // The step's own flag, the component's enabled state and the state of its object are three
    // separate switches, and each one alone is enough to skip the step.
    AddStep("switched off").m_Active = false;
    AddStep("disabled").SetEnabled(false);
    AddStep("on an inactive object", &hiddenChild);
    AddStep("on a child", &shownChild);

    player.PlayFeedbacks();
    Step(2);

    EXPECT_EQ(journal, (std::vector<std::string>{"played", "on a child"}));
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0) << "skipped steps start no routine";
}

TEST_F(FeedbackPlayerTest, PlayWhenEnabledPlaysOnEveryEnable) {
    GameObject& other = GameObject::Create("Button");
    // Switched off before the player is added, so that the flag and the list are set by the time
    // the first enable comes.
    other.SetActive(false);
    FeedbackPlayer& onEnable = other.AddComponent<FeedbackPlayer>();
    onEnable.m_PlayWhenEnabled = true;
    RecordingStep& step = other.AddComponent<RecordingStep>(journal, "pop");
    onEnable.m_Feedbacks.emplace_back(step);

    Step(5);
    EXPECT_TRUE(step.m_Plays.empty());
    other.SetActive(true);
    EXPECT_EQ(step.PlayedFrames(), Frames{5});
    EXPECT_EQ(step.m_Initializations, 1) << "the first play initialises the player";
    other.SetActive(false);
    Step(5);
    // The object comes back on while the player itself is disabled, so no enable reaches the
    // player until it is switched on too, still on frame 10.
    onEnable.SetEnabled(false);
    other.SetActive(true);
    EXPECT_EQ(step.m_Plays.size(), 1u) << "a disabled player does not play";
    onEnable.SetEnabled(true);
    EXPECT_EQ(step.PlayedFrames(), (Frames{5, 10}));

    // The fixture's player leaves the flag at its default, so toggling its object adds nothing to
    // the journal.
    AddStep("not on enable");
    host.SetActive(false);
    host.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"pop", "pop"}));
}

TEST_F(FeedbackPlayerTest, PlayingWhilePlayingStopsThePlayAndStartsOver) {
    RecordingStep& first = AddStep("first");
    RecordingStep& delayed = AddStep("delayed");
    delayed.m_Timing.m_InitialDelay = 0.5f;

    player.PlayFeedbacks();
    Step(15);
    // The delayed step was due on frame 30. The new play drops that wait and counts afresh: 15 +
    // 30 = 45.
    player.PlayFeedbacks();
    Step(60);

    EXPECT_EQ(first.PlayedFrames(), (Frames{0, 15}));
    EXPECT_EQ(delayed.PlayedFrames(), Frames{45}) << "the first play's pending delay was dropped";
    // The step has no duration and was long finished, but the player was still playing because of
    // the delayed one, so the restart stops it as well. The first play, with nothing before it,
    // stops nothing.
    EXPECT_EQ(first.m_Stops, 1);
}

TEST_F(FeedbackPlayerTest, StopDropsPendingStepsAndStopsEveryStep) {
    RecordingStep& first = AddStep("first");
    // Lasts 60 frames, so at frame 10 one step is in the middle of its play and the other still
    // waits. The stop has to end both.
    first.m_Duration = 1.0f;
    RecordingStep& delayed = AddStep("delayed");
    delayed.m_Timing.m_InitialDelay = 0.5f;

    player.PlayFeedbacks();
    Step(10);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(first.IsPlaying());
    player.StopFeedbacks();
    EXPECT_FALSE(player.IsPlaying());
    Step(60);

    EXPECT_TRUE(delayed.m_Plays.empty());
    EXPECT_EQ(first.m_Stops, 1);
    // The stop hook also reaches a step that never got to play.
    EXPECT_EQ(delayed.m_Stops, 1);
}

TEST_F(FeedbackPlayerTest, ResetReachesActiveStepsOnly) {
    RecordingStep& active = AddStep("active");
    RecordingStep& switchedOff = AddStep("switched off");
    switchedOff.m_Active = false;

    player.ResetFeedbacks();

    EXPECT_EQ(active.m_Resets, 1);
    // Unlike initialisation, which includes switched-off steps, a reset passes them over.
    EXPECT_EQ(switchedOff.m_Resets, 0);
}

TEST_F(FeedbackPlayerTest, InitialisationRunsOnceForEveryStepWithTheOwner) {
    GameObject& owner = GameObject::Create("Screen");
    RecordingStep& active = AddStep("active");
    RecordingStep& switchedOff = AddStep("switched off");
    switchedOff.m_Active = false;

    player.Initialization(owner);
    // The first initialisation wins. If this call, the start of the player or the play ran it
    // again, the counts would rise and the owner would no longer be the screen.
    player.Initialization();
    Step(2);  // Start
    player.PlayFeedbacks();

    for (RecordingStep* step : {&active, &switchedOff}) {
        EXPECT_EQ(step->m_Initializations, 1);
        EXPECT_EQ(step->m_Owner, &owner);
        // Two different owners: the object handed to the initialisation, and the player whose list
        // holds the step.
        EXPECT_EQ(step->GetOwner(), &player);
    }
}

TEST_F(FeedbackPlayerTest, AStepAddedAfterTheInitialisationIsInitialisedByTheNextPlay) {
    GameObject& owner = GameObject::Create("Screen");
    player.m_TimeMultiplier = 2.0f;
    // The list is still empty here, so being initialised as a player says nothing about later
    // steps. The play has to check each step and hand it the owner given now.
    player.Initialization(owner);
    RecordingStep& late = AddStep("late");
    late.m_Duration = 0.5f;

    player.PlayFeedbacks();

    EXPECT_EQ(late.m_Initializations, 1);
    EXPECT_EQ(late.m_Owner, &owner);
    EXPECT_FLOAT_EQ(late.GetFeedbackDuration(), 1.0f);
}

TEST_F(FeedbackPlayerTest, StartInitialisesAPlayerNobodyInitialised) {
    RecordingStep& step = AddStep("step");
    EXPECT_FALSE(player.IsInitialized());
    // The first frame runs the player's start, which takes the player's own object as owner when
    // none was given.
    Step();
    EXPECT_TRUE(player.IsInitialized());
    EXPECT_EQ(step.m_Owner, &host);
}

TEST_F(FeedbackPlayerTest, StepsGetThePlayPositionAndTheScaledIntensity) {
    host.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    player.m_FeedbacksIntensity = 0.5f;
    RecordingStep& step = AddStep("step");

    // Without arguments the play uses the host's position and an intensity of 1, scaled to 1 ×
    // 0.5. The second call passes 0.5, which becomes 0.5 × 0.5 = 0.25. Both fall on the same
    // frame, which is allowed as no cooldown is set.
    player.PlayFeedbacks();
    player.PlayFeedbacks({4.0f, 5.0f, 6.0f}, 0.5f);

    ASSERT_EQ(step.m_Plays.size(), 2u);
    EXPECT_EQ(step.m_Plays[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(step.m_Plays[0].intensity, 0.5f);
    EXPECT_EQ(step.m_Plays[1].position, glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_FLOAT_EQ(step.m_Plays[1].intensity, 0.25f);
}

TEST_F(FeedbackPlayerTest, APlayerThatIsNotActiveDoesNotPlay) {
    RecordingStep& step = AddStep("step");
    player.SetEnabled(false);
    player.PlayFeedbacks();
    EXPECT_TRUE(step.m_Plays.empty());
    // Asking a disabled player to play is a quiet no-op, not an error.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}

TEST_F(FeedbackPlayerTest, DelaysInScaledTimeWaitWhileTheGameIsPausedUnscaledOnesDoNot) {
    using Modes = FeedbackTiming::TimescaleModes;
    RecordingStep& scaled = AddStep("scaled");
    scaled.m_Timing.m_InitialDelay = 0.5f;
    RecordingStep& unscaled = AddStep("unscaled");
    unscaled.m_Timing.m_InitialDelay = 0.5f;
    unscaled.m_Timing.m_TimescaleMode = Modes::Unscaled;

    // Frames go on while scaled time stands still. The unscaled delay ends on frame 30; the scaled
    // one has not begun to count by frame 60 and then needs its full 30, so it ends on 90.
    Platform::Time::SetTimeScale(0.0f);
    player.PlayFeedbacks();
    Step(60);
    EXPECT_EQ(unscaled.PlayedFrames(), Frames{30});
    EXPECT_TRUE(scaled.m_Plays.empty());

    Platform::Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_EQ(scaled.PlayedFrames(), Frames{90});
}

TEST_F(FeedbackPlayerTest, AStepThatThrowsIsLoggedAndTheOthersPlayOn) {
    AddStep("broken").m_ThrowOnPlay = true;
    // The pause puts the later step in a timed part of the play, which shows that the exception
    // ended neither the list walk nor the wait.
    AddPause(0.25f);
    RecordingStep& after = AddStep("after");

    player.PlayFeedbacks();
    Step(15);

    EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("broken failed to play"));
    EXPECT_EQ(after.PlayedFrames(), Frames{15});
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTest, AStepThatThrowsWhileInitialisingIsLoggedAndTheOthersAreInitialised) {
    // The step throws before it counts anything, and its exception text is what must appear in the
    // log.
    AddStep("broken").m_ThrowOnInitialization = true;
    RecordingStep& fine = AddStep("fine");

    player.Initialization();

    EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("broken could not initialise"));
    EXPECT_EQ(fine.m_Initializations, 1);
}

TEST_F(FeedbackPlayerTest, AStepDestroyedBeforeThePlayIsPassedOver) {
    RecordingStep& doomed = AddStep("doomed");
    AddStep("kept");
    // The frame that follows lets the destruction take effect before the play. The test does not
    // take the step out of the player's list, and its reference must not be used from here on.
    Platform::Object::Destroy(&doomed);
    Step();

    player.PlayFeedbacks();

    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
    // A step with no delay and no duration needs no routine, so none is left running.
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}

// A single play without a delay happens at once and lasts its duration, as a timed play does:
// the player is playing until then, and a stop or switching the step's object off ends it.
TEST_F(FeedbackPlayerTest, AnUndelayedPlayHappensAtOnceAndLastsItsDurationUntilStoppedOrSwitchedOff) {
    // The step sits apart from the player, so its object can be switched off while the player's
    // stays active.
    GameObject& other = GameObject::Create("Other");
    RecordingStep& step = AddStep("now", &other);
    step.m_Duration = 0.5f;

    player.PlayFeedbacks();
    EXPECT_EQ(step.m_Plays.size(), 1u) << "played within the call";
    Step(29);
    EXPECT_TRUE(player.IsPlaying());
    Step(1);
    EXPECT_FALSE(player.IsPlaying());

    player.PlayFeedbacks();
    player.StopFeedbacks();
    EXPECT_FALSE(player.IsPlaying());

    // No frame passes between this play and the switch-off, so the player must notice the end at
    // once and not on its next update.
    player.PlayFeedbacks();
    other.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

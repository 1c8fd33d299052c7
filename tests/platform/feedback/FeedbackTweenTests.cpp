/*
 * Checks the step that moves a target's scale, position or alpha from one value to another over
 * time. The fixture sets up one player with one tween on a child object; a test adjusts the tween,
 * plays it and compares the target's value after a known number of frames. Start and end values
 * are compared exactly, because the tween must land on them, while values on the way may be
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/loop/Time.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using Platform::FeedbackPlayer;
using Platform::FeedbackTiming;
using Platform::FeedbackTween;
using Platform::GameObject;

namespace {

// A pop-in: the content's scale goes from 0 to 1 in half a second, 30 frames at 60 fps.
class FeedbackTweenTest : public TestSupport::EngineTest {
protected:
    // The body runs after all the member initialisers, so it can use the objects declared at the
    // end of the class.
    FeedbackTweenTest() {
        tween.m_Target = &content;
        tween.m_From = glm::vec3(0.0f);
        tween.m_To = glm::vec3(1.0f);
        tween.m_Duration = 0.5f;
        player.m_Feedbacks.emplace_back(tween);
    }

    // Start and end scale are uniform, so one axis stands for all three.
    float Scale() const { return content.GetTransform().GetLocalScale().x; }

    // Frames from the play until the content first stands at `end`.
    int FramesUntil(float end, int limit = 200) {
        // Looks before it steps, so 0 means the content already stood at the value when called.
        // The exact comparison works only because a tween sets its end value outright. If the
        // value is never met the result is -1.
        for (int frames = 0; frames <= limit; ++frames) {
            if (Scale() == end) {
                return frames;
            }
            Step();
        }
        return -1;
    }

    // The host comes first because the objects and components below are created on it.
    GameObject& host = GameObject::Create("Popup");
    GameObject& content = GameObject::Create("Content", &host.GetTransform());
    FeedbackPlayer& player = host.AddComponent<FeedbackPlayer>();
    FeedbackTween& tween = host.AddComponent<FeedbackTween>();
};

}  // namespace

TEST_F(FeedbackTweenTest, StartsOnThePlayFrameAndEndsExactlyWhenTheDurationHasPassed) {
    player.PlayFeedbacks();
    EXPECT_EQ(Scale(), 0.0f);
    Step(15);
    // After 15 of 30 frames the default curve has covered half the way.
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    Step(14);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(player.IsPlaying());
    // Frame 30 lands on the end exactly, and the player stops playing on that same frame.
    Step();
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(player.IsPlaying());
    Step(10);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(FeedbackTweenTest, TheTimeMultiplierHalvesOrDoublesTheFrames) {
    struct Case {
        float multiplier;
        int frames;
    };
    for (const Case c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{2.0f, 60}}) {
        SCOPED_TRACE(c.multiplier);
        player.m_TimeMultiplier = c.multiplier;
        EXPECT_FLOAT_EQ(tween.GetFeedbackDuration(), 0.5f * c.multiplier);
        // The previous case left the scale at 1. The play has to put it back to 0 inside the call,
        // or the count below would return 0 at once.
        player.PlayFeedbacks();
        EXPECT_EQ(FramesUntil(1.0f), c.frames);
    }
}

TEST_F(FeedbackTweenTest, AReversedPlayRunsFromTheEndAndEndsAtTheStartPose) {
    player.RevertFeedbacks();
    player.PlayFeedbacks();
    EXPECT_EQ(Scale(), 1.0f);
    Step(15);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    // Half of the way is done, so the remaining 15 frames of 30 are counted here.
    EXPECT_EQ(FramesUntil(0.0f), 15);
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(0.0f));
}

TEST_F(FeedbackTweenTest, AStepThatAlwaysPlaysReversedIgnoresANormalPlayer) {
    tween.m_Timing.m_PlayDirection = FeedbackTiming::PlayDirections::AlwaysReversed;
    player.PlayFeedbacks();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(FramesUntil(0.0f), 30);
}

TEST_F(FeedbackTweenTest, AScaledTweenHoldsWhileTheGameIsPausedAnUnscaledOneRunsOn) {
    using Modes = FeedbackTiming::TimescaleModes;
    struct Case {
        Modes mode;
        float scaleAfterHalfASecond;
    };
    // With the time scale at 0, the scaled tween stays at its start value for all 30 frames, while
    // the unscaled one completes its half second.
    for (const Case c : {Case{Modes::Scaled, 0.0f}, Case{Modes::Unscaled, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        tween.m_Timing.m_TimescaleMode = c.mode;
        Platform::Time::SetTimeScale(0.0f);
        player.PlayFeedbacks();
        Step(30);
        EXPECT_EQ(Scale(), c.scaleAfterHalfASecond);
        Platform::Time::SetTimeScale(1.0f);
        // The scaled tween is still pending at this point. Ending it lets the next case start from
        // an idle player.
        player.StopFeedbacks();
    }
}

TEST_F(FeedbackTweenTest, StopLeavesTheTargetWhereTheMovementHadBroughtIt) {
    player.PlayFeedbacks();
    Step(15);
    player.StopFeedbacks();
    // Enough frames to have finished the movement if the stop had not ended it.
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTweenTest, ResetStopsTheMovementAndPutsTheTargetAtItsStart) {
    player.PlayFeedbacks();
    Step(15);
    player.ResetFeedbacks();
    EXPECT_EQ(Scale(), 0.0f);
    // A movement that was still running would overwrite the reset value during these frames, which
    // a check right after the reset could not show.
    Step(30);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(FeedbackTweenTest, ANewPlayStartsOverFromTheStart) {
    player.PlayFeedbacks();
    // The scale is two thirds of the way here. The second play goes back to 0 and takes the full
    // 30 frames, not the 10 that were left.
    Step(20);
    player.PlayFeedbacks();
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(FramesUntil(1.0f), 30);
}

TEST_F(FeedbackTweenTest, ACurveShapesTheProgressOfAMove) {
    // Arrives at half time and stays there: the curve holds its last key.
    tween.m_Property = FeedbackTween::Properties::LocalPosition;
    tween.m_From = glm::vec3(0.0f);
    tween.m_To = glm::vec3(10.0f, 0.0f, -4.0f);
    tween.m_Curve = Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});

    player.PlayFeedbacks();
    Step(15);
    EXPECT_EQ(content.GetTransform().GetLocalPosition(), glm::vec3(10.0f, 0.0f, -4.0f));
    EXPECT_EQ(Scale(), 1.0f) << "a move leaves the scale alone";
    Step(15);
    EXPECT_EQ(content.GetTransform().GetLocalPosition(), glm::vec3(10.0f, 0.0f, -4.0f));
}

TEST_F(FeedbackTweenTest, ATargetDestroyedMidMoveEndsTheMovement) {
    player.PlayFeedbacks();
    Step(5);
    // The tween and its player live on the host and survive, so the running movement has to notice
    // by itself that its target is gone.
    Platform::Object::Destroy(&content);
    Step(40);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
}

TEST_F(FeedbackTweenTest, AZeroDurationSetsTheEndAtOnce) {
    // No frame is needed: the end value is set inside the play call and nothing is left running.
    tween.SetFeedbackDuration(0.0f);
    player.PlayFeedbacks();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTweenTest, AFadeChangesTheAlphaOfTheTargetsGraphicOnly) {
    Platform::Image& image = content.AddComponent<Platform::Image>();
    // Three distinct colour values, so a fade that wrote anything but the alpha would show in the
    // comparison below.
    image.m_Color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
    tween.m_Property = FeedbackTween::Properties::Fade;
    tween.m_FromAlpha = 1.0f;
    tween.m_ToAlpha = 0.0f;

    player.PlayFeedbacks();
    Step(15);
    EXPECT_FLOAT_EQ(image.m_Color.a, 0.5f);
    Step(15);
    EXPECT_EQ(image.m_Color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(Scale(), 1.0f);

    player.RevertFeedbacks();
    player.PlayFeedbacks();
    // The scale has been 1 throughout, so this returns 0 without advancing a frame. The next 30
    // frames are therefore the whole reversed fade, from alpha 0 back to 1.
    EXPECT_EQ(FramesUntil(1.0f), 0);
    Step(30);
    EXPECT_EQ(image.m_Color.a, 1.0f);
}

TEST_F(FeedbackTweenTest, AFadeOfATargetWithoutGraphicDoesNothing) {
    tween.m_Property = FeedbackTween::Properties::Fade;
    player.PlayFeedbacks();
    Step(30);
    // The scale must not be used as a fallback: it keeps its 1 although the fixture's tween starts
    // at 0.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTweenTest, ATweenFromWhereItStandsStartsAtTheTargetsValueOfEachPlay) {
    // The start is read afresh at each play, not once at initialisation, which is why two
    // different start positions go through the same tween.
    tween.m_FromCurrent = true;
    tween.m_Property = FeedbackTween::Properties::LocalPosition;
    tween.m_To = glm::vec3(0.0f);
    for (const glm::vec3 start : {glm::vec3(4.0f, 2.0f, 0.0f), glm::vec3(-2.0f, 0.0f, 6.0f)}) {
        content.GetTransform().SetLocalPosition(start);
        player.PlayFeedbacks();
        EXPECT_EQ(content.GetTransform().GetLocalPosition(), start);
        Step(15);
        // The end is the origin, so half way is half of the start, for example (2, 1, 0) from (4,
        // 2, 0). The tolerance allows for rounding on the way; the end is compared exactly.
        EXPECT_NEAR(glm::length(content.GetTransform().GetLocalPosition() - start * 0.5f), 0.0f, 1e-5f);
        Step(15);
        EXPECT_EQ(content.GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    }
}

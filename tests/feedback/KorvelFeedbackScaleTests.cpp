#include <gtest/gtest.h>

#include "FeedbackTest.h"
#include "feedback/KorvelFeedbackScale.h"

using Korvel::Feedback::KorvelFeedbackScale;
using Modes = KorvelFeedbackScale::Modes;

namespace {

// A button punched in scale over 0.25 s: 16 frames of 1/64 s, exact in binary.
class KorvelFeedbackScaleTest : public FeedbackTests::FeedbackTest {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    KorvelFeedbackScaleTest() {
        step.AnimateScaleTarget = &button;
        step.AnimateScaleDuration = 0.25f;
        // Plays come during play, when a frame's time step is known: movements step by it.
        Frames(1);
    }

    void Frames(int frames) { Step(frames, kFrame); }
    glm::vec3 Scale() const { return button.GetTransform().GetLocalScale(); }

    Platform::GameObject& button = Platform::GameObject::Create("Button", &host.GetTransform());
    KorvelFeedbackScale& step = AddStep<KorvelFeedbackScale>();
};

TEST_F(KorvelFeedbackScaleTest, AnAbsolutePunchPeaksAtTwoAndAHalfAtThirtyPercentAndEndsAtOne) {
    step.AnimateScaleDuration = 0.3125f;  // 20 frames: 30 % falls on frame 6
    feedbacks.PlayFeedbacks();
    EXPECT_FLOAT_EQ(Scale().x, 1.0f) << "the curve starts at 0, remapped to 1";
    Frames(6);
    EXPECT_NEAR(Scale().y, 2.5f, 1e-4f);
    Frames(20);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
}

TEST_F(KorvelFeedbackScaleTest, AnAdditivePunchAddsToTheScaleItHadAndOnlyOnAnimatedAxes) {
    button.GetTransform().SetLocalScale(glm::vec3(2.0f));
    step.Mode = Modes::Additive;
    step.AnimateZ = false;
    step.RemapCurveZero = 0.0f;
    step.RemapCurveOne = 1.0f;
    feedbacks.PlayFeedbacks();
    Frames(30);
    EXPECT_EQ(Scale(), glm::vec3(2.0f, 2.0f, 2.0f));
    step.AnimateScaleX = Platform::AnimationCurve({{0.0f, 0.5f, 0.0f, 0.0f}});
    feedbacks.PlayFeedbacks();
    Frames(30);
    EXPECT_EQ(Scale(), glm::vec3(2.5f, 2.0f, 2.0f));
}

TEST_F(KorvelFeedbackScaleTest, APlayWhileOneRunsIsIgnoredUnlessAdditivePlaysAreAllowed) {
    // The same routine twice at once would double the frames' steps of nothing: the second play
    // shows in the handle, so check by the intensity it would scale with.
    feedbacks.PlayFeedbacks();
    Frames(4);
    step.PlayFeedback(glm::vec3(0.0f), 3.0f);  // straight to the step: the player would stop the first
    Frames(1);
    EXPECT_LT(Scale().x, 2.6f) << "no second, three times stronger punch";
    step.AllowAdditivePlays = true;
    step.PlayFeedback(glm::vec3(0.0f), 3.0f);
    Frames(1);
    EXPECT_GT(Scale().x, 3.0f);
}

TEST_F(KorvelFeedbackScaleTest, ToDestinationEndsExactlyThereAndReversedBackAtTheStart) {
    step.Mode = Modes::ToDestination;
    step.RemapCurveZero = 0.0f;
    step.RemapCurveOne = 1.0f;
    step.AnimateScaleX = step.AnimateScaleY = step.AnimateScaleZ =
        Platform::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    feedbacks.PlayFeedbacks();
    Frames(8);
    EXPECT_FLOAT_EQ(Scale().x, 0.75f) << "halfway from 1 to 0.5";
    Frames(12);
    EXPECT_EQ(Scale(), glm::vec3(0.5f));
    feedbacks.m_Direction = Platform::PlayDirection::Reversed;
    feedbacks.PlayFeedbacks();
    Frames(20);
    EXPECT_EQ(Scale(), glm::vec3(0.5f)) << "reversed, it ends where it started: the scale it had";
}

TEST_F(KorvelFeedbackScaleTest, AResetReturnsToTheScaleBeforeTheLastAnimation) {
    button.GetTransform().SetLocalScale(glm::vec3(3.0f));
    feedbacks.PlayFeedbacks();
    Frames(3);
    feedbacks.StopFeedbacks();
    EXPECT_NE(Scale(), glm::vec3(3.0f));
    feedbacks.ResetFeedbacks();
    EXPECT_EQ(Scale(), glm::vec3(3.0f));
}

TEST_F(KorvelFeedbackScaleTest, NoDurationOrAnUndrawnCurveLeavesTheTargetAlone) {
    button.GetTransform().SetLocalScale(glm::vec3(0.8f));
    step.AnimateScaleDuration = 0.0f;
    feedbacks.PlayFeedbacks();
    Frames(5);
    EXPECT_EQ(Scale(), glm::vec3(0.8f));
    step.AnimateScaleDuration = 0.25f;
    step.AnimateScaleY = Platform::AnimationCurve();
    step.AllowAdditivePlays = true;  // the play of no duration is still recorded as running
    feedbacks.PlayFeedbacks();
    Frames(5);
    EXPECT_EQ(Scale(), glm::vec3(0.8f));
}

}  // namespace

/*
 * Steps the engine in frames of 1/64 s and compares a coin's x with values worked out by hand for
 * a position feedback. The fixture puts the coin at 1 and the destination at 5, with a straight
 * curve over 16 frames, so an A to B movement gains 0.25 a frame. Plays normally go through the
 * player; tests that need a second movement beside or after the first call the step itself.
 * Positions are read right after a play, for what it writes at once, and again after some frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FeedbackTest.h"
#include "feedback/KorvelFeedbackPosition.h"
#include "platform/log/LogType.h"
#include "platform/loop/Time.h"

using Korvel::Feedback::KorvelFeedbackPosition;
using Modes = KorvelFeedbackPosition::Modes;

namespace {

// Coins flying to a merge point: a straight line makes the in-between positions easy to read.
class KorvelFeedbackPositionTest : public FeedbackTests::FeedbackTest {
protected:
    // A power of two is exact in a float, so 16 of these frames add up to exactly 0.25 s and the
    // halfway checks carry no rounding drift.
    static constexpr float kFrame = 1.0f / 64.0f;

    KorvelFeedbackPositionTest() {
        coin.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        step.AnimatePositionTargets = {&coin};
        step.AnimatePositionDuration = 0.25f;  // 16 frames
        step.AnimatePositionCurve = Linear();
        step.DestinationPosition = {5.0f, 0.0f, 0.0f};
        // Plays come during play, when a frame's time step is known: movements step by it.
        Frames(1);
    }

    static Platform::AnimationCurve Linear() {
        return Platform::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    }

    void Frames(int frames) { Step(frames, kFrame); }
    float X(const Platform::GameObject& object) const { return object.GetTransform().GetPosition().x; }

    Platform::GameObject& coin = Platform::GameObject::Create("Coin");
    KorvelFeedbackPosition& step = AddStep<KorvelFeedbackPosition>();
};

TEST_F(KorvelFeedbackPositionTest, AtoBRunsFromWhereTheTargetStoodAtInitialisationToB) {
    feedbacks.Initialization();
    coin.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});  // moved since: A is still where it stood
    feedbacks.PlayFeedbacks();
    EXPECT_FLOAT_EQ(X(coin), 1.0f);
    // 8 of 16 frames is half the curve: 1 + (5 - 1) * 0.5 = 3. The coin had also been put at 3 by
    // hand, so it is the check at 1 just above that shows the movement began at A.
    Frames(8);
    EXPECT_FLOAT_EQ(X(coin), 3.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(X(coin), 5.0f);
}

TEST_F(KorvelFeedbackPositionTest, AReversedAtoBRunsFromBAndEndsExactlyAtA) {
    feedbacks.m_Direction = Platform::PlayDirection::Reversed;
    feedbacks.PlayFeedbacks();
    EXPECT_FLOAT_EQ(X(coin), 5.0f);
    Frames(20);
    EXPECT_EQ(coin.GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(KorvelFeedbackPositionTest, ASecondAtoBPlayWaitsForTheFirstUnlessAdditivePlaysAreAllowed) {
    feedbacks.PlayFeedbacks();
    Frames(8);
    step.PlayFeedback(glm::vec3(0.0f), 1.0f);  // straight to the step: the player would stop the first
    Frames(1);
    // Nine frames into the first movement x is 1 + 4 * 9 / 16 = 3.25. Had the second play
    // restarted it, x would be close to 1 here.
    EXPECT_GT(X(coin), 3.0f) << "the first movement goes on undisturbed";
    step.AllowAdditivePlays = true;
    step.PlayFeedback(glm::vec3(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(X(coin), 1.0f) << "a second movement starts over from A";
}

TEST_F(KorvelFeedbackPositionTest, ToDestinationStartsAnotherMovementFromWhereTheTargetStandsNow) {
    step.Mode = Modes::ToDestination;
    step.DestinationPosition = {2.0f, 0.0f, 0.0f};
    feedbacks.PlayFeedbacks();
    // 20 frames outlast the 16 of the movement, so the next play starts from rest at 1 + 2 = 3 and
    // ends at 3 + 2 = 5.
    Frames(20);
    EXPECT_FLOAT_EQ(X(coin), 3.0f);
    step.PlayFeedback(glm::vec3(0.0f), 1.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(X(coin), 5.0f) << "each play goes a further 2 from where the coin is";
}

TEST_F(KorvelFeedbackPositionTest, TargetsStartApartAndEachFiresOnObjReached) {
    Platform::GameObject& second = Platform::GameObject::Create("Coin2");
    Platform::GameObject& third = Platform::GameObject::Create("Coin3");
    step.AnimatePositionTargets = {&coin, &second, &third};
    step.AnimateDurationBetweenTargets = 0.125f;  // 8 frames
    std::vector<std::int64_t> reached;
    step.OnObjReached.AddListener([&] { reached.push_back(Platform::Time::FrameCount()); });
    const std::int64_t start = Platform::Time::FrameCount();
    feedbacks.PlayFeedbacks();
    EXPECT_FLOAT_EQ(X(coin), 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(X(second), 0.0f) << "the second starts from where it stood";
    Frames(1);
    EXPECT_GT(X(second), 0.0f);
    // With the 9 frames above this makes 39. The third target starts at frame 16 and needs 16
    // more, so it has arrived by then.
    Frames(30);
    // The targets start at frames 0, 8 and 16, and the event follows each start by one pause of 8
    // frames. It marks the end of the pause, not the arrival: the first coin is still moving until
    // frame 16.
    EXPECT_EQ(reached, (std::vector<std::int64_t>{start + 8, start + 16, start + 24}))
        << "after each start and its pause: the last 3 pauses after the play";
    EXPECT_FLOAT_EQ(X(third), 5.0f);
}

TEST_F(KorvelFeedbackPositionTest, AMovementOfNoDurationArrivesAtOnce) {
    step.AnimatePositionDuration = 0.0f;
    feedbacks.PlayFeedbacks();
    // No frame runs between the play and this check, so the play itself has to write the end
    // position.
    EXPECT_FLOAT_EQ(X(coin), 5.0f);
    EXPECT_TRUE(coin.IsActiveSelf());
}

TEST_F(KorvelFeedbackPositionTest, AlongCurveOffsetsOnlyTheAnimatedAxesFromTheStart) {
    step.Mode = Modes::AlongCurve;
    step.AnimateY = true;
    step.AnimatePositionCurveY = Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    step.RemapCurveOne = 2.0f;
    feedbacks.PlayFeedbacks({0.0f, 0.0f, 0.0f}, 0.5f);  // the intensity scales the curve's range
    Frames(8);
    // Frame 8 is the curve's middle key, worth 1. Remapped to 2 and scaled by the intensity of 0.5
    // it gives an offset of 1, while x ignores the destination of 5.
    EXPECT_FLOAT_EQ(coin.GetTransform().GetPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(X(coin), 1.0f);
    Frames(10);
    EXPECT_EQ(coin.GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(KorvelFeedbackPositionTest, AFinishedMovementDeactivatesItsTargetWhenAskedAndAResetReturnsIt) {
    step.SetInactiveOnFinish = true;
    step.ResetPositionOnFinish = true;
    feedbacks.PlayFeedbacks();
    Frames(20);
    EXPECT_FALSE(coin.IsActiveSelf());
    feedbacks.ResetFeedbacks();
    EXPECT_FLOAT_EQ(X(coin), 1.0f);
}

TEST_F(KorvelFeedbackPositionTest, AStepWithoutTargetsSaysSoAndNeverPlays) {
    Platform::GameObject& empty = Platform::GameObject::Create("Empty");
    auto& player = empty.AddComponent<Platform::FeedbackPlayer>();
    auto& lonely = empty.AddComponent<KorvelFeedbackPosition>();
    // A player of its own keeps this step apart from the fixture's, so the single warning counted
    // below comes from the missing targets here.
    player.m_Feedbacks.emplace_back(lonely);
    player.Initialization();
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("The animate position target for Empty (Korvel::Feedback::KorvelFeedbackPosition) is null"));
    player.PlayFeedbacks();
    Frames(5);
    EXPECT_TRUE(lonely.NewPositions.empty());
}

}  // namespace

/*
 * Checks the step that switches a target object on or off, first alone and then combined with
 * tweens and pauses into showing and hiding a screen's content. Players are built under one screen
 * object, their steps are appended in play order, and the target's own active flag is read after
 * the play or reset. A step without a delay acts inside the play call, so the simple tests advance
 * no frames, while the combined ones count frames to see that the switch waits for the movement.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackPause.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackSetActive.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using Platform::FeedbackPause;
using Platform::FeedbackPlayer;
using Platform::FeedbackSetActive;
using Platform::FeedbackTween;
using Platform::GameObject;
using Platform::PlayDirection;

namespace {

// The players' objects become siblings of the content, not its children, so hiding the content
// does not switch off the player that is doing it.
class FeedbackSetActiveTest : public TestSupport::EngineTest {
protected:
    GameObject& screen = GameObject::Create("Screen");
    GameObject& content = GameObject::Create("Content", &screen.GetTransform());

    FeedbackPlayer& AddPlayer(const char* name) {
        return GameObject::Create(name, &screen.GetTransform()).AddComponent<FeedbackPlayer>();
    }
    // Puts the step on the player's own object and at the end of its list, so the order of the
    // calls decides what a later pause holds.
    template <class T>
    T& AddStep(FeedbackPlayer& player) {
        T& step = player.GetGameObject().AddComponent<T>();
        player.m_Feedbacks.emplace_back(step);
        return step;
    }
};

}  // namespace

TEST_F(FeedbackSetActiveTest, EachStateSetsTheTargetAndAReversedPlayDoesTheOpposite) {
    using States = FeedbackSetActive::States;
    struct Case {
        States state;
        PlayDirection direction;
        bool before;
        bool after;
    };
    // A toggle flips whatever flag it finds, and a reversed play flips it just the same, since the
    // opposite of a flip is still a flip. The other two states swap their result when reversed.
    const Case cases[] = {
        {States::Active, PlayDirection::Normal, false, true},
        {States::Active, PlayDirection::Reversed, true, false},
        {States::Inactive, PlayDirection::Normal, true, false},
        {States::Inactive, PlayDirection::Reversed, false, true},
        {States::Toggle, PlayDirection::Normal, true, false},
        {States::Toggle, PlayDirection::Normal, false, true},
        {States::Toggle, PlayDirection::Reversed, false, true},
    };
    FeedbackPlayer& player = AddPlayer("Feedback");
    FeedbackSetActive& step = AddStep<FeedbackSetActive>(player);
    step.m_Target = &content;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << "/" << static_cast<int>(c.direction) << "/"
                                        << c.before);
        content.SetActive(c.before);
        step.m_State = c.state;
        player.m_Direction = c.direction;
        player.PlayFeedbacks();
        EXPECT_EQ(content.IsActiveSelf(), c.after);
    }
}

TEST_F(FeedbackSetActiveTest, ResetGivesBackTheActiveFlagTheTargetHadAtInitialisation) {
    content.SetActive(false);
    FeedbackPlayer& player = AddPlayer("Feedback");
    FeedbackSetActive& step = AddStep<FeedbackSetActive>(player);
    step.m_Target = &content;
    // The target must be set by now, because this is when its flag is remembered: off. The later
    // switch to on is what the reset undoes.
    player.Initialization();
    content.SetActive(true);

    player.ResetFeedbacks();

    EXPECT_FALSE(content.IsActiveSelf());
}

TEST_F(FeedbackSetActiveTest, AMissingTargetIsNoFault) {
    FeedbackPlayer& player = AddPlayer("Feedback");
    // The target stays unset. Both the play and the reset must cope with that and write no log
    // line of any kind.
    AddStep<FeedbackSetActive>(player);
    player.PlayFeedbacks();
    player.ResetFeedbacks();
    EXPECT_EQ(log.Lines().size(), 0u);
}

// How a screen reveals its content root with a pop-in and hides it again by scaling it out first.
TEST_F(FeedbackSetActiveTest, AShowFeedbackPopsTheContentInAndAHideFeedbackScalesItOutThenDeactivates) {
    content.SetActive(false);
    FeedbackPlayer& show = AddPlayer("ShowFeedback");
    AddStep<FeedbackSetActive>(show).m_Target = &content;
    FeedbackTween& popIn = AddStep<FeedbackTween>(show);
    popIn.m_Target = &content;
    popIn.m_Duration = 0.25f;

    FeedbackPlayer& hide = AddPlayer("HideFeedback");
    FeedbackTween& scaleOut = AddStep<FeedbackTween>(hide);
    scaleOut.m_Target = &content;
    scaleOut.m_From = glm::vec3(1.0f);
    scaleOut.m_To = glm::vec3(0.0f);
    scaleOut.m_Duration = 0.25f;
    // A tween does not hold the steps after it, so without this pause the content would vanish on
    // the frame of the play. The pause is as long as the tween, 15 frames, so the switch-off comes
    // just as the scale reaches 0.
    AddStep<FeedbackPause>(hide).m_PauseDuration = 0.25f;
    FeedbackSetActive& deactivate = AddStep<FeedbackSetActive>(hide);
    deactivate.m_Target = &content;
    deactivate.m_State = FeedbackSetActive::States::Inactive;

    show.PlayFeedbacks();
    // The activation comes first in the list and takes effect inside the call, and the pop-in has
    // already set its start scale of 0, so the content is never seen at full size beforehand.
    EXPECT_TRUE(content.IsActiveSelf());
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(0.0f));
    Step(15);
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(1.0f));

    hide.PlayFeedbacks();
    Step(14);
    EXPECT_TRUE(content.IsActiveSelf());
    Step();
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(content.IsActiveSelf());
}

// Reverting a show feedback walks it backwards: the pop-in runs out, and the step that had
// activated the content now deactivates it once the pause is over.
TEST_F(FeedbackSetActiveTest, ARevertedShowFeedbackHidesTheContent) {
    FeedbackPlayer& show = AddPlayer("ShowFeedback");
    AddStep<FeedbackSetActive>(show).m_Target = &content;
    // Played forwards, the pause would only delay the pop-in. Walked backwards, it stands between
    // the tween and the switch, and keeps the content visible for the 15 frames of shrinking.
    AddStep<FeedbackPause>(show).m_PauseDuration = 0.25f;
    FeedbackTween& popIn = AddStep<FeedbackTween>(show);
    popIn.m_Target = &content;
    popIn.m_Duration = 0.25f;

    show.RevertFeedbacks();
    show.PlayFeedbacks();
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(1.0f));
    Step(15);
    EXPECT_EQ(content.GetTransform().GetLocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(content.IsActiveSelf());
}

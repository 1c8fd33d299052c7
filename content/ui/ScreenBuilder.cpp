/*
 * Makes the feedback players that show and hide a screen. Each player gets its own child object of
 * the host, beside the content it switches and not within it, so it is still active when the
 * content is off. Both share the switch step; the reveal adds a scale tween and a sound.
 */
#include "ui/ScreenBuilder.h"

#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackSetActive.h"
#include "platform/feedback/FeedbackTween.h"

namespace Content {

namespace {

// The pop-in of a revealed screen, in real time so that it plays while the game is paused.
constexpr float kPopDuration = 0.18f;
constexpr float kPopFromScale = 0.94f;

// The step lives on the player's object `on` but acts on `target`, which may be inactive.
Platform::FeedbackSetActive& AddSwitch(Platform::GameObject& on, Platform::GameObject& target,
                                       Platform::FeedbackSetActive::States state) {
    auto& step = on.AddComponent<Platform::FeedbackSetActive>();
    step.m_Target = target;
    step.m_State = state;
    return step;
}

}  // namespace

Platform::FeedbackPlayer& ScreenBuilder::MakeReveal(Platform::GameObject& host, Platform::GameObject& target,
                                                    Platform::GameObject& popTarget) {
    Platform::GameObject& object = Platform::GameObject::Create(host.GetName() + "Show", &host.GetTransform());
    auto& player = object.AddComponent<Platform::FeedbackPlayer>();
    // Listed before the pop, so that the target is switched on by the time its frame is scaled.
    player.m_Feedbacks.emplace_back(AddSwitch(object, target, Platform::FeedbackSetActive::States::Active));
    auto& pop = object.AddComponent<Platform::FeedbackTween>();
    // The pop scales a separate object: ScreenBuilder::MakeScreen passes the frame here and the
    // canvas as the switched target.
    pop.m_Target = popTarget;
    pop.m_Property = Platform::FeedbackTween::Properties::LocalScale;
    pop.m_From = glm::vec3(kPopFromScale);
    pop.m_To = glm::vec3(1.0f);
    pop.m_Duration = kPopDuration;
    pop.m_Timing.m_TimescaleMode = Platform::FeedbackTiming::TimescaleModes::Unscaled;
    player.m_Feedbacks.emplace_back(pop);
    FeedbackBuilder::AddRevealSound(player);
    return player;
}

// No tween here: the target goes off at once.
Platform::FeedbackPlayer& ScreenBuilder::MakeConceal(Platform::GameObject& host, Platform::GameObject& target) {
    Platform::GameObject& object = Platform::GameObject::Create(host.GetName() + "Hide", &host.GetTransform());
    auto& player = object.AddComponent<Platform::FeedbackPlayer>();
    player.m_Feedbacks.emplace_back(AddSwitch(object, target, Platform::FeedbackSetActive::States::Inactive));
    return player;
}

}  // namespace Content

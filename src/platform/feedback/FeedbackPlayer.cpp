/*
 * Prepares an ordered list of steps, plays it and stops it. A play first prepares steps that do
 * not yet belong to this player, stops a play in progress, and then walks the list: at once when
 * no step holds the sequence, otherwise in a routine that waits at each holding step it played.
 * Preparation, stop and reset go through ForEachStep, which guards each step separately.
 */
#include "platform/feedback/FeedbackPlayer.h"

#include <algorithm>
#include <string>

#include "platform/feedback/PlayingScope.h"
#include "platform/log/ExceptionLog.h"
#include "platform/object/GameObject.h"

namespace Platform {

// One faulty step must not keep the others from being prepared, stopped or reset.
template <class Work>
void FeedbackPlayer::ForEachStep(const char* what, Work&& work) {
    for (std::size_t i = 0; i < m_Feedbacks.size(); ++i) {
        if (FeedbackStep* step = m_Feedbacks[i].Get()) {
            ExceptionLog::Guard([&] { work(*step); }, [&] {
                return std::string("in ") + what + " of feedback step '" + step->m_Label + "' on '" +
                       step->GetGameObject().GetName() + "'";
            });
        }
    }
}

void FeedbackPlayer::Initialization() {
    Initialization(GetGameObject());
}

void FeedbackPlayer::Initialization(GameObject& owner) {
    if (!m_Initialized) {
        m_Initialized = true;
        m_InitializationOwner = &owner;
    }
    // Falls back to this object when the remembered owner no longer resolves.
    GameObject& stepsOwner = m_InitializationOwner ? *m_InitializationOwner : GetGameObject();
    ForEachStep("CustomInitialization", [&](FeedbackStep& step) {
        // A step records its player before its own preparation runs, so even one that failed there
        // is not prepared twice.
        if (step.GetOwner() != this) {
            step.Initialization(*this, stepsOwner);
        }
    });
}

void FeedbackPlayer::PlayFeedbacks() {
    PlayFeedbacks(GetTransform().GetPosition());
}

void FeedbackPlayer::PlayFeedbacks(glm::vec3 position, float intensity) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Steps added since the last call get their player here, which they need for the time
    // multiplier and the play direction.
    Initialization();
    if (IsPlaying()) {
        StopFeedbacks();
    }
    const float scaledIntensity = intensity * m_FeedbacksIntensity;
    // Without a step that holds the walk, the whole walk happens now: no routine is needed.
    if (std::none_of(m_Feedbacks.begin(), m_Feedbacks.end(), [](const Ref<FeedbackStep>& step) { return step && step->HoldsSequence(); })) {
        for (std::size_t walked = 0; walked < m_Feedbacks.size(); ++walked) {
            PlayStep(walked, position, scaledIntensity, m_Direction);
        }
        return;
    }
    // The direction is passed by value: RevertFeedbacks during a pause does not change the order
    // of the walk under way.
    m_Sequence = StartRoutine(DoPlaySequence(position, scaledIntensity, m_Direction), "DoPlaySequence");
}

FeedbackStep* FeedbackPlayer::PlayStep(std::size_t walked, glm::vec3 position, float intensity, PlayDirection direction) {
    // Reversed over four steps, walked 0 gives index 3 and walked 3 gives 0. The subtraction is
    // unsigned, so walked must be below the list's size.
    const std::size_t index = direction == PlayDirection::Normal ? walked : m_Feedbacks.size() - 1 - walked;
    FeedbackStep* step = m_Feedbacks[index].Get();
    return step != nullptr && step->PlayFeedback(position, intensity) ? step : nullptr;
}

void FeedbackPlayer::StopFeedbacks() {
    // The walk ends first, so that it cannot start further steps after they have been stopped.
    StopRoutine(m_Sequence);
    m_Sequence = {};
    ForEachStep("CustomStopFeedback", [](FeedbackStep& step) { step.StopFeedback(); });
}

void FeedbackPlayer::ResetFeedbacks() {
    ForEachStep("CustomReset", [](FeedbackStep& step) { step.ResetFeedback(); });
}

void FeedbackPlayer::RevertFeedbacks() {
    m_Direction = m_Direction == PlayDirection::Normal ? PlayDirection::Reversed : PlayDirection::Normal;
}

bool FeedbackPlayer::IsPlaying() const {
    const auto stepPlays = [](const Ref<FeedbackStep>& step) { return step && step->IsPlaying(); };
    // The steps are asked too, because the walk may be over while steps it started still play.
    return m_RunningSequences > 0 || std::any_of(m_Feedbacks.begin(), m_Feedbacks.end(), stepPlays);
}

void FeedbackPlayer::OnEnable() {
    if (m_PlayWhenEnabled) {
        // Does not rely on Start having run, since the play prepares the steps itself.
        PlayFeedbacks();
    }
}

void FeedbackPlayer::Start() {
    Initialization();
}

Routine FeedbackPlayer::DoPlaySequence(glm::vec3 position, float intensity, PlayDirection direction) {
    const PlayingScope running(m_RunningSequences);
    // By index, read afresh after every wait: the list may change while a pause holds the walk.
    for (std::size_t walked = 0; walked < m_Feedbacks.size(); ++walked) {
        FeedbackStep* step = PlayStep(walked, position, intensity, direction);
        // A holding step that is inactive or cooling down did not take the play, so it does not
        // hold the walk either.
        if (step == nullptr || !step->HoldsSequence()) {
            continue;
        }
        // With a delay of 0.5 s, a duration of 1 s and two repeats 0.25 s apart, the hold is 0.5 +
        // 3 + 0.5 = 4 s. A step that repeats forever gives infinity.
        if (const float hold = step->GetTotalDuration(); hold > 0.0f) {
            co_await step->WaitFor(hold);
        }
    }
}

}  // namespace Platform

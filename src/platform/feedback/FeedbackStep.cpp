#include "platform/feedback/FeedbackStep.h"

#include <algorithm>
#include <limits>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/PlayingScope.h"
#include "platform/log/ExceptionLog.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace Platform {

namespace {

// Fixed-dt frames add up 1/60 s steps in binary floating point; a cooldown that ends within a
// microsecond of a frame has ended on that frame, as the engine's own waits do.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void FeedbackStep::Initialization(FeedbackPlayer& player, GameObject& owner) {
    m_Owner = &player;
    CustomInitialization(owner);
}

bool FeedbackStep::PlayFeedback(glm::vec3 position, float intensity) {
    if (!IsPlayable()) {
        return false;
    }
    const double now = Now();
    if (IsCoolingDown(now)) {
        return false;
    }
    m_LastPlayTime = now;
    m_HasPlayed = true;
    StopRoutine(m_PlayRoutine);
    m_PlayRoutine = {};
    m_PlayEndsAt = 0.0;
    // A single play without a delay is over when its duration has passed: it needs no routine,
    // which is most of what a step costs when the gates of a full track play it many times a
    // second.
    if (ApplyTimeMultiplier(m_Timing.m_InitialDelay) <= 0.0f && !m_Timing.m_RepeatForever && m_Timing.m_NumberOfRepeats <= 0) {
        ExceptionLog::Guard([&] { CustomPlayFeedback(position, intensity); },
                            [&] { return "in the play of feedback step '" + m_Label + "' on '" + GetGameObject().GetName() + "'"; });
        m_PlayEndsAt = now + static_cast<double>(GetFeedbackDuration());
        return true;
    }
    m_PlayRoutine = StartRoutine(DoPlayFeedback(position, intensity), "DoPlayFeedback");
    return true;
}

bool FeedbackStep::IsPlaying() const {
    // A play without a routine ends, as a routine does, when the object is switched off.
    return m_RunningPlays > 0 || (Now() + kTimeTolerance < m_PlayEndsAt && GetGameObject().IsActiveInHierarchy());
}

void FeedbackStep::StopFeedback() {
    StopRoutine(m_PlayRoutine);
    m_PlayRoutine = {};
    m_PlayEndsAt = 0.0;
    CustomStopFeedback();
}

void FeedbackStep::ResetFeedback() {
    if (m_Active) {
        CustomReset();
    }
}

bool FeedbackStep::IsPlayable() const {
    return m_Active && IsActiveAndEnabled();
}

float FeedbackStep::GetTotalDuration() const {
    if (m_Timing.m_RepeatForever) {
        return std::numeric_limits<float>::infinity();
    }
    const float repeats = static_cast<float>(std::max(m_Timing.m_NumberOfRepeats, 0));
    return ApplyTimeMultiplier(m_Timing.m_InitialDelay) + GetFeedbackDuration() * (repeats + 1.0f) +
           ApplyTimeMultiplier(m_Timing.m_DelayBetweenRepeats) * repeats;
}

bool FeedbackStep::NormalPlayDirection() const {
    using Directions = FeedbackTiming::PlayDirections;
    const FeedbackPlayer* owner = GetOwner();
    const bool playerNormal = owner == nullptr || owner->m_Direction == PlayDirection::Normal;
    switch (m_Timing.m_PlayDirection) {
        case Directions::AlwaysNormal: return true;
        case Directions::AlwaysReversed: return false;
        case Directions::FollowPlayer: return playerNormal;
        case Directions::OppositeOfPlayer: return !playerNormal;
    }
    return playerNormal;
}

float FeedbackStep::FeedbackDeltaTime() const {
    return m_Timing.m_TimescaleMode == FeedbackTiming::TimescaleModes::Scaled ? Time::DeltaTime()
                                                                             : Time::UnscaledDeltaTime();
}

float FeedbackStep::ApplyTimeMultiplier(float seconds) const {
    const FeedbackPlayer* owner = GetOwner();
    return owner != nullptr ? owner->ApplyTimeMultiplier(seconds) : seconds;
}

WaitRequest FeedbackStep::WaitFor(float seconds) const {
    return m_Timing.m_TimescaleMode == FeedbackTiming::TimescaleModes::Scaled ? Seconds(seconds)
                                                                             : RealtimeSeconds(seconds);
}

bool FeedbackStep::IsCoolingDown(double now) const {
    return m_HasPlayed && now - m_LastPlayTime + kTimeTolerance < m_Timing.m_CooldownDuration;
}

double FeedbackStep::Now() const {
    return m_Timing.m_TimescaleMode == FeedbackTiming::TimescaleModes::Scaled ? Time::TimeSinceStart()
                                                                             : Time::RealtimeSinceStartup();
}

Routine FeedbackStep::DoPlayFeedback(glm::vec3 position, float intensity) {
    const PlayingScope running(m_RunningPlays);
    const float initialDelay = ApplyTimeMultiplier(m_Timing.m_InitialDelay);
    if (initialDelay > 0.0f) {
        co_await WaitFor(initialDelay);
    }
    for (int play = 0;; ++play) {
        CustomPlayFeedback(position, intensity);
        const float duration = GetFeedbackDuration();
        if (!m_Timing.m_RepeatForever && play >= m_Timing.m_NumberOfRepeats) {
            if (duration > 0.0f) {
                co_await WaitFor(duration);
            }
            co_return;
        }
        const float untilNextPlay = duration + ApplyTimeMultiplier(m_Timing.m_DelayBetweenRepeats);
        // Never two plays of one step in the same frame: a repeat forever must not spin.
        if (untilNextPlay > 0.0f) {
            co_await WaitFor(untilNextPlay);
        } else {
            co_await NextFrame();
        }
    }
}

}  // namespace Platform

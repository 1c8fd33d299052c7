/*
 * Runs a tween as one routine per play. A play replaces the running movement, optionally captures
 * a new start, then DoTween turns elapsed time into progress and Apply writes the eased value each
 * frame. Stop, reset and replay share the one routine handle.
 */
#include "platform/feedback/FeedbackTween.h"

#include "platform/feedback/MotionStarts.h"
#include "platform/ui/Graphic.h"

namespace Platform {

namespace {

// A duration reached within a microsecond counts as reached, as the engine's waits count it, so a
// half-second tween at 60 fps ends on its 30th frame whatever the rounding of the summed steps.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void FeedbackTween::CustomPlayFeedback(glm::vec3, float) {
    if (!m_Target) {
        return;
    }
    // Two movements at once would both write the same property each frame.
    StopRoutine(m_Movement);
    // The capture has to come before the routine's first Apply, which mixes from this start. It
    // overwrites the stored start, so a later reset returns to the last captured value.
    if (m_FromCurrent) {
        TakeCurrentStart();
    }
    m_Movement = StartRoutine(DoTween(GetFeedbackDuration(), NormalPlayDirection()), "DoTween");
    // A fade is no motion.
    if (m_Property != Properties::Fade) {
        MotionStarts::Count(m_Property == Properties::LocalPosition ? MotionKind::Position : MotionKind::Scale);
    }
}

void FeedbackTween::TakeCurrentStart() {
    const Transform& transform = m_Target->GetTransform();
    switch (m_Property) {
        case Properties::LocalPosition: m_From = transform.GetLocalPosition(); break;
        case Properties::LocalScale: m_From = transform.GetLocalScale(); break;
        case Properties::Fade:
            if (const Graphic* graphic = m_Target->GetComponent<Graphic>()) {
                m_FromAlpha = graphic->m_Color.a;
            }
            break;
    }
}

void FeedbackTween::CustomStopFeedback() {
    StopRoutine(m_Movement);
    m_Movement = {};
}

void FeedbackTween::CustomReset() {
    // A movement left running would overwrite the start value on its next frame.
    CustomStopFeedback();
    Apply(0.0f);
}

Routine FeedbackTween::DoTween(float duration, bool forwards) {
    double elapsed = 0.0;
    for (;;) {
        // A zero duration finishes on the first pass, so the division below never sees it. With
        // duration 0.4 and elapsed 0.1, time is 0.25 forwards and 0.75 reversed.
        const bool finished = elapsed + kTimeTolerance >= duration;
        const float time = finished ? 1.0f : static_cast<float>(elapsed / duration);
        // Apply runs before the finished test, so the last pass still writes the end value.
        if (!Apply(forwards ? time : 1.0f - time) || finished) {
            co_return;
        }
        co_await NextFrame();
        elapsed += FeedbackDeltaTime();
    }
}

bool FeedbackTween::Apply(float progress) {
    GameObject* target = m_Target.Get();
    if (target == nullptr) {
        return false;
    }
    // The mix is not clamped: from 0 to 10, an eased value of 1.1 gives 11, so a curve can
    // overshoot.
    const float eased = m_Curve.m_Curve.empty() ? progress : m_Curve.Evaluate(progress);
    Transform& transform = target->GetTransform();
    switch (m_Property) {
        case Properties::LocalPosition: transform.SetLocalPosition(glm::mix(m_From, m_To, eased)); break;
        case Properties::LocalScale: transform.SetLocalScale(glm::mix(m_From, m_To, eased)); break;
        case Properties::Fade:
            if (Graphic* graphic = target->GetComponent<Graphic>()) {
                graphic->m_Color.a = glm::mix(m_FromAlpha, m_ToAlpha, eased);
            }
            break;
    }
    return true;
}

}  // namespace Platform

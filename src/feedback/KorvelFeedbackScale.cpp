/*
 * Drives the local scale of a single target from three curves, one per axis. CustomPlayFeedback
 * chooses between DoScaleCurves, which follows the curves over a remapped range, and
 * DoScaleToTarget, which uses them to blend towards DestinationScale. Both routines take the
 * target's present scale as InitialScale before their first write, which is what a later reset
 * restores. Time advances by StepTime, upwards or downwards according to the play direction.
 */
#include "feedback/KorvelFeedbackScale.h"

#include <algorithm>

#include "feedback/Remap.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/MotionStarts.h"
#include "platform/loop/Time.h"

namespace Korvel::Feedback {

// Starts and ends at 0, so in Absolute mode with the default range and no Offset the target
// finishes at RemapCurveZero, a scale of 1.
Platform::AnimationCurve KorvelFeedbackScale::PunchCurve() {
    return Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

void KorvelFeedbackScale::CustomInitialization(Platform::GameObject&) {
    if (m_Active && AnimateScaleTarget) {
        // Gives a reset a valid scale to restore even when nothing has been played yet.
        InitialScale = AnimateScaleTarget->GetTransform().GetLocalScale();
    }
}

bool KorvelFeedbackScale::PlaysNow() const {
    const Platform::FeedbackPlayer* owner = GetOwner();
    return m_Active && AnimateScaleTarget && (IsActiveAndEnabled() || (owner != nullptr && owner->m_PlayWhenEnabled));
}

void KorvelFeedbackScale::CustomPlayFeedback(glm::vec3, float intensity) {
    if (!PlaysNow()) {
        return;
    }
    // Intensity reaches only the curve modes; ToDestination returns below without using it.
    const float k = m_Timing.m_ConstantIntensity ? 1.0f : intensity;
    if (Mode == Modes::ToDestination) {
        if (AllowAdditivePlays || !m_ScaleRoutine) {
            StartRoutine(DoScaleToTarget(), "DoScaleToTarget");
        }
        return;
    }
    if (m_ScaleRoutine && !AllowAdditivePlays) {
        return;
    }
    // Both ends of the range are scaled: at intensity 0.5 the default range of 1 to 2 becomes 0.5
    // to 1, so the resting end shrinks as well as the peak.
    m_ScaleRoutine = StartRoutine(DoScaleCurves(GetFeedbackDuration(), k * RemapCurveZero, k * RemapCurveOne),
                                  "DoScaleCurves");
}

void KorvelFeedbackScale::CustomStopFeedback() {
    StopRoutine(m_ScaleRoutine);
    // An empty handle is what lets the next play pass the check in CustomPlayFeedback.
    m_ScaleRoutine = {};
}

void KorvelFeedbackScale::CustomReset() {
    if (AnimateScaleTarget) {
        AnimateScaleTarget->GetTransform().SetLocalScale(InitialScale);
    }
}

void KorvelFeedbackScale::OnDisable() {
    m_ScaleRoutine = {};
}

float KorvelFeedbackScale::StepTime() const {
    return TimeScale == TimeScales::Unscaled ? Platform::Time::UnscaledDeltaTime() : FeedbackDeltaTime();
}

glm::vec3 KorvelFeedbackScale::CurveScale(float time, float rangeZero, float rangeOne) const {
    const glm::vec3 current = AnimateScaleTarget->GetTransform().GetLocalScale();
    const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
    const Platform::AnimationCurve* curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
    glm::vec3 scale(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (!animated[axis]) {
            // Takes the scale the target has in this frame, so changes made elsewhere to an axis
            // that is not animated are kept.
            scale[axis] = current[axis];
            continue;
        }
        // Offset shifts the curve before the remap: a curve value of 0.5 with an Offset of 0.1
        // lands at 1.6 in a range of 1 to 2. Additive mode on an initial scale of 1 then gives
        // 2.6.
        scale[axis] = Remap(curves[axis]->Evaluate(time) + Offset, 0.0f, 1.0f, rangeZero, rangeOne);
        if (Mode == Modes::Additive) {
            scale[axis] += InitialScale[axis];
        }
    }
    return scale;
}

// A curve without keys is one the designer has not drawn.
bool KorvelFeedbackScale::CurvesMissing() const {
    // One empty curve is enough to block the animation, even if its axis is not animated.
    return AnimateScaleX.m_Curve.empty() || AnimateScaleY.m_Curve.empty() || AnimateScaleZ.m_Curve.empty();
}

Platform::Routine KorvelFeedbackScale::DoScaleCurves(float duration, float rangeZero, float rangeOne) {
    // A zero duration is turned away here because the loop divides by it; the target then keeps
    // its scale.
    if (!AnimateScaleTarget || CurvesMissing() || duration == 0.0f) {
        co_return;
    }
    Platform::MotionStarts::Count(Platform::MotionKind::Scale);
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : duration;
    // Has to come before the first CurveScale call, since Additive mode builds on this value in
    // every frame.
    InitialScale = AnimateScaleTarget->GetTransform().GetLocalScale();
    // The target is tested on each pass because it may be destroyed while the routine waits for
    // the next frame.
    while (journey >= 0.0f && journey <= duration && AnimateScaleTarget) {
        const float t = std::clamp(journey / duration, 0.0f, 1.0f);
        AnimateScaleTarget->GetTransform().SetLocalScale(CurveScale(t, rangeZero, rangeOne));
        journey += forwards ? StepTime() : -StepTime();
        co_await Platform::NextFrame();
    }
    if (AnimateScaleTarget) {
        // Writes the exact last value of the curves, which the frame steps usually pass over.
        AnimateScaleTarget->GetTransform().SetLocalScale(CurveScale(FinalNormalizedTime(), rangeZero, rangeOne));
    }
    // Cleared before the last wait, so a play arriving during that frame is already accepted.
    m_ScaleRoutine = {};
    co_await Platform::NextFrame();
}

Platform::Routine KorvelFeedbackScale::DoScaleToTarget() {
    if (!AnimateScaleTarget || CurvesMissing() || GetFeedbackDuration() == 0.0f) {
        co_return;
    }
    Platform::MotionStarts::Count(Platform::MotionKind::Scale);
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : GetFeedbackDuration();
    // NewScale starts from the present scale because the loop fills in only the animated axes and
    // then writes all three.
    InitialScale = NewScale = AnimateScaleTarget->GetTransform().GetLocalScale();
    const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
    const Platform::AnimationCurve* curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
    // The duration is read on every pass: a designer may change it while it plays.
    while (journey >= 0.0f && journey <= GetFeedbackDuration() && AnimateScaleTarget) {
        const float t = std::clamp(journey / GetFeedbackDuration(), 0.0f, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            if (animated[axis]) {
                const float along = InitialScale[axis] + (DestinationScale[axis] - InitialScale[axis]) *
                                                             (curves[axis]->Evaluate(t) + Offset);
                NewScale[axis] = Remap(along, 0.0f, 1.0f, RemapCurveZero, RemapCurveOne);
            }
        }
        AnimateScaleTarget->GetTransform().SetLocalScale(NewScale);
        journey += forwards ? StepTime() : -StepTime();
        co_await Platform::NextFrame();
    }
    if (AnimateScaleTarget) {
        // Settles on the exact end scale, whatever value the curves finish on; a backwards play
        // ends at the scale it began with.
        AnimateScaleTarget->GetTransform().SetLocalScale(forwards ? DestinationScale : InitialScale);
    }
    m_ScaleRoutine = {};
    co_await Platform::NextFrame();
}

}  // namespace Korvel::Feedback

#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/RoutineHandle.h"

namespace Platform {

// Moves, scales or fades a target from one value to another over a duration, shaped by a curve
// of progress over normalised time (no keys: linear). Played backwards it runs from the end value
// back to the start value. A fade changes the alpha of the target's own Graphic colour.
// The target takes the start value on the frame of the play and the end value exactly on the
// first frame at which the duration has passed; a new play starts over from the start.
class FeedbackTween : public FeedbackStep {
public:
    enum class Properties : std::uint8_t { LocalPosition, LocalScale, Fade };

    FeedbackTween() { m_Label = "Tween"; }

    Ref<GameObject> m_Target;
    Properties m_Property = Properties::LocalScale;
    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{1.0f};
    // When set, each play starts from where the target stands then, not from m_From.
    bool m_FromCurrent = false;
    float m_FromAlpha = 0.0f;  // fade only
    float m_ToAlpha = 1.0f;
    float m_Duration = 0.3f;
    AnimationCurve m_Curve;

    float GetFeedbackDuration() const override { return ApplyTimeMultiplier(m_Duration); }
    void SetFeedbackDuration(float duration) override { m_Duration = duration; }

protected:
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;
    // Leaves the target where the movement had brought it.
    void CustomStopFeedback() override;
    // Puts the target back at its start value.
    void CustomReset() override;

private:
    Routine DoTween(float duration, bool forwards);
    // m_From (or m_FromAlpha) takes the target's value now.
    void TakeCurrentStart();
    // Writes the value at `progress` along the way from start to end; false once the target is gone.
    bool Apply(float progress);

    RoutineHandle m_Movement;
};

}  // namespace Platform

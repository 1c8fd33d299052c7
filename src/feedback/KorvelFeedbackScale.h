#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/RoutineHandle.h"

namespace Korvel::Feedback {

// Animates the local scale of one target: along per-axis curves remapped onto
// [RemapCurveZero, RemapCurveOne] (Absolute), the same added to the scale it had (Additive), or
// towards DestinationScale (ToDestination). A reset returns the target to the scale it had
// before the last animation. A stop leaves the target where the animation had brought it.
class KorvelFeedbackScale : public Platform::FeedbackStep {
public:
    enum class Modes : std::uint8_t { Absolute = 0, Additive = 1, ToDestination = 2 };
    enum class TimeScales : std::uint8_t { Scaled = 0, Unscaled = 1 };

    KorvelFeedbackScale() { m_Label = "Scale"; }

    Modes Mode = Modes::Absolute;
    TimeScales TimeScale = TimeScales::Scaled;
    Platform::Ref<Platform::GameObject> AnimateScaleTarget;
    float AnimateScaleDuration = 0.2f;
    float RemapCurveZero = 1.0f;
    float RemapCurveOne = 2.0f;
    float Offset = 0.0f;
    bool AnimateX = true;
    bool AnimateY = true;
    bool AnimateZ = true;
    Platform::AnimationCurve AnimateScaleX = PunchCurve();
    Platform::AnimationCurve AnimateScaleY = PunchCurve();
    Platform::AnimationCurve AnimateScaleZ = PunchCurve();
    bool AllowAdditivePlays = false;
    glm::vec3 DestinationScale{0.5f};
    glm::vec3 InitialScale{1.0f};
    glm::vec3 NewScale{1.0f};

    float GetFeedbackDuration() const override { return ApplyTimeMultiplier(AnimateScaleDuration); }
    void SetFeedbackDuration(float duration) override { AnimateScaleDuration = duration; }

    void OnDisable() override;

protected:
    void CustomInitialization(Platform::GameObject& owner) override;
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;
    void CustomStopFeedback() override;
    void CustomReset() override;

private:
    static Platform::AnimationCurve PunchCurve();
    bool PlaysNow() const;
    bool CurvesMissing() const;
    float StepTime() const;
    glm::vec3 CurveScale(float time, float rangeZero, float rangeOne) const;
    Platform::Routine DoScaleCurves(float duration, float rangeZero, float rangeOne);
    Platform::Routine DoScaleToTarget();

    Platform::RoutineHandle m_ScaleRoutine;
};

}  // namespace Korvel::Feedback

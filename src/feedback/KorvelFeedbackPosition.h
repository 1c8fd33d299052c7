#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/CallbackList.h"

namespace Platform {
class RectTransform;
}

namespace Korvel::Feedback {

// Moves one or more targets, one after another AnimateDurationBetweenTargets apart: from A to B,
// along per-axis curves, to a destination, to a random point, or between two random points.
// OnObjReached fires once per target, after its movement has started (and the pause after it).
// A movement of no duration puts its target at the end at once. A stop leaves the targets where
// they stand.
class KorvelFeedbackPosition : public Platform::FeedbackStep {
public:
    enum class Modes : std::uint8_t { AtoB = 0, AlongCurve = 1, ToDestination = 2, RandomDestination = 3, RandomAtoB = 4 };
    // World position, position relative to the parent, or a UI element's anchored position.
    enum class Spaces : std::uint8_t { World = 0, Local = 1, RectTransform = 2 };
    enum class TimeScales : std::uint8_t { Scaled = 0, Unscaled = 1 };

    KorvelFeedbackPosition() { m_Label = "Position"; }

    std::vector<Platform::Ref<Platform::GameObject>> AnimatePositionTargets;
    Modes Mode = Modes::AtoB;
    TimeScales TimeScale = TimeScales::Scaled;
    Spaces Space = Spaces::World;
    float AnimatePositionDuration = 0.2f;
    float AnimateDurationBetweenTargets = 0.2f;
    Platform::AnimationCurve AnimatePositionCurve = EaseCurve();
    float RemapCurveZero = 0.0f;
    float RemapCurveOne = 1.0f;
    bool AnimateX = false;
    bool AnimateY = false;
    bool AnimateZ = false;
    Platform::AnimationCurve AnimatePositionCurveX = WobbleCurve();
    Platform::AnimationCurve AnimatePositionCurveY = WobbleCurve();
    Platform::AnimationCurve AnimatePositionCurveZ = WobbleCurve();
    bool AllowAdditivePlays = false;
    bool SetInactiveOnFinish = false;
    bool ResetPositionOnFinish = false;
    bool RelativePosition = true;
    glm::vec3 InitialPosition{0.0f};  // (0, 0, 0): each target's own position
    glm::vec3 DestinationPosition{1.0f};
    glm::vec3 MinPosition{1.0f};
    glm::vec3 MaxPosition{1.0f};
    Platform::Ref<Platform::GameObject> InitialPositionTransform;
    Platform::Ref<Platform::GameObject> DestinationPositionTransform;
    Platform::CallbackList<> OnObjReached;
    std::vector<glm::vec3> NewPositions;
    std::vector<glm::vec3> InitialPositions;
    std::vector<glm::vec3> DestinationPositions;

    float GetFeedbackDuration() const override { return ApplyTimeMultiplier(AnimatePositionDuration); }
    void SetFeedbackDuration(float duration) override { AnimatePositionDuration = duration; }

    // Reads the start and destination positions again (not in ToDestination, which reads them
    // at every play).
    void DeterminePositions();

    void OnDisable() override;

protected:
    void CustomInitialization(Platform::GameObject& owner) override;
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;
    void CustomStopFeedback() override;
    void CustomReset() override;

private:
    static Platform::AnimationCurve EaseCurve();
    static Platform::AnimationCurve WobbleCurve();
    std::string Describe() const;
    void SizeSlots();
    bool PlaysNow() const;
    float StepTime() const;
    glm::vec3 RandomPosition() const;
    glm::vec3 ReadPosition(const Platform::GameObject& object) const;
    void WritePosition(std::size_t target, glm::vec3 position);
    void StartMovement(std::size_t target, float intensity);
    void Finish(std::size_t target, glm::vec3 end);
    void PlaceAlongCurves(std::size_t target, float percent, glm::vec3 start, float k);
    Platform::Routine DoPlaySequence(float intensity);
    Platform::Routine DoMoveFromAToB(std::size_t target, glm::vec3 from, glm::vec3 to, float duration);
    Platform::Routine DoMoveOnCurves(std::size_t target, glm::vec3 start, float duration, float k);

    std::vector<Platform::Ref<Platform::RectTransform>> m_RectTransforms;
    std::vector<Platform::RoutineHandle> m_Movements;
};

}  // namespace Korvel::Feedback

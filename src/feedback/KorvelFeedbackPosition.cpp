/*
 * Animates the positions of a list of targets with routines that write a new position each frame.
 * A play starts one sequence routine, which walks the list and lets StartMovement choose the
 * start, the end and the routine for each target. The movement routines write through
 * WritePosition and close with Finish. Arrays indexed like the target list carry the state between
 * these steps, so SizeSlots has to run before any of them is used. Positions are read and written
 * in the coordinates that Space selects.
 */
#include "feedback/KorvelFeedbackPosition.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/TypeName.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/MotionStarts.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"

namespace Korvel::Feedback {

using Platform::GameObject;

namespace {

// A start of (0, 0, 0) stands for each target's own position.
constexpr float kUnsetSquaredDistance = 1e-10f;

}  // namespace

// Runs from 0 to 1 because DoMoveFromAToB uses the value as the share of the way covered: a curve
// that ended elsewhere would make the target jump when Finish writes the exact end.
Platform::AnimationCurve KorvelFeedbackPosition::EaseCurve() {
    return Platform::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.1f, 0.05f, 0.0f, 0.0f}, {0.9f, 0.95f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// Begins and ends at 0, so with the default remap and RelativePosition a target swings to both
// sides and comes back to its start.
Platform::AnimationCurve KorvelFeedbackPosition::WobbleCurve() {
    return Platform::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {0.6f, -1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

std::string KorvelFeedbackPosition::Describe() const {
    return GetGameObject().GetName() + " (" + Core::TypeName<KorvelFeedbackPosition>() + ")";
}

// One slot per target in each per-target array.
void KorvelFeedbackPosition::SizeSlots() {
    const std::size_t count = AnimatePositionTargets.size();
    // Resizing keeps the entries that are already there, so the handles and start positions of
    // earlier targets survive when the list grows.
    NewPositions.resize(count);
    m_RectTransforms.resize(count);
    InitialPositions.resize(count);
    DestinationPositions.resize(count);
    m_Movements.resize(count);
}

void KorvelFeedbackPosition::CustomInitialization(GameObject&) {
    SizeSlots();
    if (!m_Active) {
        return;
    }
    if (AnimatePositionTargets.empty()) {
        Core::Logger::LogWarning(m_Label, "The animate position target for " + Describe() +
                                              " is null, you have to define it in the inspector");
        return;
    }
    if (Space == Spaces::RectTransform) {
        for (std::size_t i = 0; i < AnimatePositionTargets.size(); ++i) {
            const GameObject* target = AnimatePositionTargets[i].Get();
            // WritePosition uses this stored component on every frame. A missing target or one
            // without a RectTransform leaves the slot empty, and writes to it are skipped.
            m_RectTransforms[i] = target != nullptr ? target->GetComponent<Platform::RectTransform>() : nullptr;
        }
    }
    DeterminePositions();
}

void KorvelFeedbackPosition::DeterminePositions() {
    if (Mode == Modes::ToDestination) {
        return;
    }
    if (const GameObject* from = InitialPositionTransform.Get()) {
        InitialPosition = ReadPosition(*from);
    }
    if (const GameObject* to = DestinationPositionTransform.Get()) {
        DestinationPosition = ReadPosition(*to);
    }
    InitialPositions.resize(AnimatePositionTargets.size());
    for (std::size_t i = 0; i < AnimatePositionTargets.size(); ++i) {
        const GameObject* target = AnimatePositionTargets[i].Get();
        // The squared length is compared, so the limit is a distance of 0.00001: a start of
        // (0.000001, 0, 0) has a squared length of 1e-12 and still counts as unset.
        const bool ownPosition = glm::dot(InitialPosition, InitialPosition) <= kUnsetSquaredDistance;
        // A missing target gets InitialPosition, which keeps the array in step with the target
        // list.
        InitialPositions[i] = ownPosition && target != nullptr ? ReadPosition(*target) : InitialPosition;
    }
}

// A disabled step may still play when its owning player has m_PlayWhenEnabled set.
bool KorvelFeedbackPosition::PlaysNow() const {
    const Platform::FeedbackPlayer* owner = GetOwner();
    return m_Active && !AnimatePositionTargets.empty() &&
           (IsActiveAndEnabled() || (owner != nullptr && owner->m_PlayWhenEnabled));
}

void KorvelFeedbackPosition::CustomPlayFeedback(glm::vec3, float intensity) {
    if (!PlaysNow()) {
        return;
    }
    SizeSlots();  // targets added since initialisation get their slots here
    StartRoutine(DoPlaySequence(intensity), "DoPlaySequence");
}

Platform::Routine KorvelFeedbackPosition::DoPlaySequence(float intensity) {
    const std::size_t count = AnimatePositionTargets.size();
    // The list can change during the pauses. The fixed count leaves out targets added meanwhile,
    // and the second test stops the walk if the list has become shorter.
    for (std::size_t i = 0; i < count && i < AnimatePositionTargets.size(); ++i) {
        if (GameObject* target = AnimatePositionTargets[i].Get()) {
            // Brings back a target that SetInactiveOnFinish switched off at the end of an earlier
            // play.
            target->SetActive(true);
            StartMovement(i, intensity);
        }
        // The pause also follows the last target, but a single target has none. Three targets 0.2
        // seconds apart start at about 0, 0.2 and 0.4, and their events come at about 0.2, 0.4 and
        // 0.6.
        if (AnimateDurationBetweenTargets > 0.0f && count >= 2) {
            co_await Platform::Seconds(AnimateDurationBetweenTargets);
        }
        OnObjReached.InvokeDescribed([this] { return "OnObjReached of " + Describe(); });
    }
}

void KorvelFeedbackPosition::StartMovement(std::size_t i, float intensity) {
    const float duration = GetFeedbackDuration();
    const float k = m_Timing.m_ConstantIntensity ? 1.0f : intensity;
    const bool guarded = Mode == Modes::AtoB || Mode == Modes::AlongCurve || Mode == Modes::RandomAtoB;
    // In these three modes a target that is still moving ignores the new play unless
    // AllowAdditivePlays is set. The handle is the mark of a running movement, so whatever ends
    // one has to clear it.
    if (guarded && m_Movements[i] && !AllowAdditivePlays) {
        return;
    }
    const GameObject& target = *AnimatePositionTargets[i];
    switch (Mode) {
        case Modes::AtoB:
            m_Movements[i] = StartRoutine(DoMoveFromAToB(i, InitialPositions[i], DestinationPosition, duration), "DoMoveFromAToB");
            break;
        case Modes::AlongCurve:
            m_Movements[i] = StartRoutine(DoMoveOnCurves(i, InitialPositions[i], duration, k), "DoMoveOnCurves");
            break;
        case Modes::ToDestination:
            // The start is read at each play, so a later reset returns the target to where its
            // latest play began.
            InitialPositions[i] = ReadPosition(target);
            // From (2, 0, 0) with a DestinationPosition of (1, 1, 1), the relative end is (3, 1,
            // 1) and the absolute one (1, 1, 1). A destination transform overrides both.
            DestinationPositions[i] = RelativePosition ? InitialPositions[i] + DestinationPosition : DestinationPosition;
            if (const GameObject* to = DestinationPositionTransform.Get()) {
                DestinationPositions[i] = ReadPosition(*to);
            }
            StartRoutine(DoMoveFromAToB(i, InitialPositions[i], DestinationPositions[i], duration), "DoMoveFromAToB");
            break;
        case Modes::RandomDestination:
            InitialPositions[i] = ReadPosition(target);
            DestinationPositions[i] = RandomPosition() + (RelativePosition ? InitialPositions[i] : glm::vec3(0.0f));
            StartRoutine(DoMoveFromAToB(i, InitialPositions[i], DestinationPositions[i], duration), "DoMoveFromAToB");
            break;
        case Modes::RandomAtoB: {
            // Neither random point goes into InitialPositions, so a reset still uses the start
            // found by DeterminePositions.
            const glm::vec3 from = RandomPosition();
            const glm::vec3 to = RandomPosition();
            m_Movements[i] = StartRoutine(DoMoveFromAToB(i, from, to, duration), "DoMoveFromAToB");
            break;
        }
    }
    Platform::MotionStarts::Count(Platform::MotionKind::Position);
}

float KorvelFeedbackPosition::StepTime() const {
    return TimeScale == TimeScales::Unscaled ? Platform::Time::UnscaledDeltaTime() : FeedbackDeltaTime();
}

// A movement of no duration has no frames in between: it ends where it would have ended.
Platform::Routine KorvelFeedbackPosition::DoMoveFromAToB(std::size_t i, glm::vec3 from, glm::vec3 to, float duration) {
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : duration;
    // Testing the duration first keeps the division below from dividing by zero. Played backwards,
    // the journey runs from the duration down and ends once it drops below 0.
    while (duration > 0.0f && journey >= 0.0f && journey <= duration) {
        const float t = std::clamp(journey / duration, 0.0f, 1.0f);
        if (!AnimatePositionCurve.m_Curve.empty()) {
            // The curve value is not limited to 0 to 1: between 0 and 10, a value of 0.5 gives 5
            // and one of 1.2 overshoots to 12.
            NewPositions[i] = from + (to - from) * AnimatePositionCurve.Evaluate(t);
        }
        WritePosition(i, NewPositions[i]);
        journey += forwards ? StepTime() : -StepTime();
        co_await Platform::NextFrame();
    }
    // The frames rarely land on the end. With a duration of 0.2 and steps of 0.15, the last pass
    // is at 0.15, three quarters through, and this write covers the rest.
    Finish(i, forwards ? to : from);
    co_await Platform::NextFrame();
}

Platform::Routine KorvelFeedbackPosition::DoMoveOnCurves(std::size_t i, glm::vec3 start, float duration, float k) {
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : duration;
    while (duration > 0.0f && journey >= 0.0f && journey <= duration) {
        PlaceAlongCurves(i, std::clamp(journey / duration, 0.0f, 1.0f), start, k);
        journey += forwards ? StepTime() : -StepTime();
        co_await Platform::NextFrame();
    }
    // The loop stops short of the exact end, so the curves are evaluated once more at the final
    // time of the play direction.
    PlaceAlongCurves(i, FinalNormalizedTime(), start, k);
    Finish(i, NewPositions[i]);
    co_await Platform::NextFrame();
}

void KorvelFeedbackPosition::PlaceAlongCurves(std::size_t i, float percent, glm::vec3 start, float k) {
    const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
    const Platform::AnimationCurve* curves[3] = {&AnimatePositionCurveX, &AnimatePositionCurveY, &AnimatePositionCurveZ};
    glm::vec3 position(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Intensity scales both ends of the range. With a range of 1 to 3, k at 0.5 and a curve
        // value of 0.5, this is 0.5 + 0.5 * (1.5 - 0.5) = 1.
        const float value = RemapCurveZero * k + curves[axis]->Evaluate(percent) * (RemapCurveOne * k - RemapCurveZero * k);
        // An axis that is not animated is held at its start value, whether or not RelativePosition
        // is set.
        position[axis] = animated[axis] ? value + (RelativePosition ? start[axis] : 0.0f) : start[axis];
    }
    NewPositions[i] = position;
    WritePosition(i, position);
}

void KorvelFeedbackPosition::Finish(std::size_t i, glm::vec3 end) {
    WritePosition(i, end);
    if (GameObject* target = AnimatePositionTargets[i].Get()) {
        target->SetActive(!SetInactiveOnFinish);
    }
    // Frees the target for its next play in the guarded modes.
    m_Movements[i] = {};
}

// Each axis is drawn on its own, so the points fill the box between MinPosition and MaxPosition.
glm::vec3 KorvelFeedbackPosition::RandomPosition() const {
    return {Platform::Random::Range(MinPosition.x, MaxPosition.x), Platform::Random::Range(MinPosition.y, MaxPosition.y),
            Platform::Random::Range(MinPosition.z, MaxPosition.z)};
}

glm::vec3 KorvelFeedbackPosition::ReadPosition(const GameObject& object) const {
    switch (Space) {
        case Spaces::World: return object.GetTransform().GetPosition();
        case Spaces::Local: return object.GetTransform().GetLocalPosition();
        case Spaces::RectTransform:
            if (const auto* rect = object.GetComponent<Platform::RectTransform>()) {
                // An anchored position has two axes, so z is read as 0 and WritePosition passes
                // only x and y back.
                return {rect->GetAnchoredPosition(), 0.0f};
            }
            return object.GetTransform().GetLocalPosition();
    }
    return object.GetTransform().GetPosition();
}

void KorvelFeedbackPosition::WritePosition(std::size_t i, glm::vec3 position) {
    // A running movement keeps its index across frames, in which the list may shrink or the target
    // disappear, so both are checked at each write.
    GameObject* target = i < AnimatePositionTargets.size() ? AnimatePositionTargets[i].Get() : nullptr;
    if (target == nullptr) {
        return;
    }
    switch (Space) {
        case Spaces::World: target->GetTransform().SetPosition(position); break;
        case Spaces::Local: target->GetTransform().SetLocalPosition(position); break;
        case Spaces::RectTransform:
            if (Platform::RectTransform* rect = m_RectTransforms[i].Get()) {
                rect->SetAnchoredPosition({position.x, position.y});
            }
            break;
    }
}

void KorvelFeedbackPosition::CustomStopFeedback() {
    // This ends the sequence routine too, so targets whose turn had not come do not start. The
    // handles are then emptied so that the guard in StartMovement lets the next play through.
    StopAllRoutines();
    std::fill(m_Movements.begin(), m_Movements.end(), Platform::RoutineHandle{});
}

void KorvelFeedbackPosition::CustomReset() {
    if (!ResetPositionOnFinish) {
        return;
    }
    // The start positions are sized at initialisation and at each play, so targets added since
    // then have none and are left alone.
    for (std::size_t i = 0; i < AnimatePositionTargets.size() && i < InitialPositions.size(); ++i) {
        WritePosition(i, InitialPositions[i]);
    }
}

void KorvelFeedbackPosition::OnDisable() {
    std::fill(m_Movements.begin(), m_Movements.end(), Platform::RoutineHandle{});
}

}  // namespace Korvel::Feedback

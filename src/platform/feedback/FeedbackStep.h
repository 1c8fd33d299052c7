#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackTiming.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace Platform {

class FeedbackPlayer;
class GameObject;

// One step of a FeedbackPlayer's sequence. The player decides when a step plays; the step's own
// timing then adds its initial delay, cooldown and repeats, and a concrete step says what a play
// does by implementing the Custom hooks:
// - CustomInitialization(owner): once per step, active flag or not, when its player initialises
//   it (owner is the object the player was initialised for, by default the player's own);
// - CustomPlayFeedback(position, intensity): each play, after the initial delay, and again on
//   each repeat;
// - CustomStopFeedback(): when the player stops, or restarts a play; a movement stops where it
//   stands;
// - CustomReset(): when the player resets (active steps only); the step returns to its start;
// - Get/SetFeedbackDuration: how long one play lasts (0 for an instant step). The reported value
//   has gone through the owning player's time multiplier; the set value is before it.
// Movements run as routines on this component, so they end when the step's object is
// deactivated. An exception thrown by a play is logged and ends that play only.
class FeedbackStep : public Component {
public:
    std::string m_Label;
    bool m_Active = true;
    FeedbackTiming m_Timing;

    // Called by the player.
    void Initialization(FeedbackPlayer& player, GameObject& owner);
    // False when the play is not taken: the step is not playable or is cooling down.
    bool PlayFeedback(glm::vec3 position, float intensity);
    void StopFeedback();
    void ResetFeedback();

    // Active flag set and the component active and enabled: the player plays only these.
    bool IsPlayable() const;
    // From a taken play until its last repeat's duration has passed.
    bool IsPlaying() const;
    // Whether the player waits for this step to finish before it moves on to the next one.
    virtual bool HoldsSequence() const { return false; }
    // Initial delay, every play's duration and the delays between them; infinite when the step
    // repeats forever.
    float GetTotalDuration() const;

    virtual float GetFeedbackDuration() const { return 0.0f; }
    virtual void SetFeedbackDuration(float) {}

    FeedbackPlayer* GetOwner() const { return m_Owner.Get(); }
    // Whether this play runs forwards, by the timing option and the owning player's direction.
    bool NormalPlayDirection() const;
    // Where a movement ends: 1 when it runs forwards, 0 when reversed.
    float FinalNormalizedTime() const { return NormalPlayDirection() ? 1.0f : 0.0f; }
    // This frame's time step in the step's own timescale.
    float FeedbackDeltaTime() const;
    // Seconds through the owning player's time multiplier.
    float ApplyTimeMultiplier(float seconds) const;
    // A wait of `seconds` in the step's own timescale.
    WaitRequest WaitFor(float seconds) const;

protected:
    virtual void CustomInitialization(GameObject&) {}
    virtual void CustomPlayFeedback(glm::vec3 position, float intensity) = 0;
    virtual void CustomStopFeedback() {}
    virtual void CustomReset() {}

private:
    bool IsCoolingDown(double now) const;
    double Now() const;
    Routine DoPlayFeedback(glm::vec3 position, float intensity);

    Ref<FeedbackPlayer> m_Owner;
    RoutineHandle m_PlayRoutine;
    double m_LastPlayTime = 0.0;
    bool m_HasPlayed = false;
    int m_RunningPlays = 0;
    double m_PlayEndsAt = 0.0;  // in the step's timescale; for a play that runs without a routine
};

}  // namespace Platform

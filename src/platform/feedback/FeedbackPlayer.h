#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/feedback/PlayDirection.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace Platform {

// A feedback sequence that screens, buttons and effects play: an ordered list of steps, on this
// object or on others (typically children).
//
// A play walks the list in order (from the last step to the first when the direction is
// Reversed) and plays every step that is playable (its active flag set, its component active and
// enabled); the others are skipped. Steps do not wait for each other: each step's initial delay
// counts from the moment the walk reaches it. A step that holds the sequence (FeedbackPause)
// stops the walk until it has finished, so the steps after it start then.
// A play while the sequence is still playing stops it first (as StopFeedbacks) and walks the list
// again from its start. A player that is not active and enabled does not play.
// Durations and delays of every step go through m_TimeMultiplier (0.5 plays twice as fast).
class FeedbackPlayer : public Component {
public:
    std::vector<Ref<FeedbackStep>> m_Feedbacks;
    PlayDirection m_Direction = PlayDirection::Normal;
    float m_TimeMultiplier = 1.0f;
    bool m_PlayWhenEnabled = false;
    float m_FeedbacksIntensity = 1.0f;  // multiplies the intensity of every play

    // Prepares every step once, with this player's object as owner unless the first call gives
    // another; later calls prepare only steps added since, with the same owner. Start does it for
    // a player that nobody initialised, and every play does it for steps added meanwhile.
    void Initialization();
    void Initialization(GameObject& owner);
    bool IsInitialized() const { return m_Initialized; }

    // At this object's position, with intensity 1.
    void PlayFeedbacks();
    void PlayFeedbacks(glm::vec3 position, float intensity = 1.0f);
    void StopFeedbacks();
    // Returns every active step to its start.
    void ResetFeedbacks();
    // Flips the direction of later plays.
    void RevertFeedbacks();
    // From a play until its walk and every step it played have finished.
    bool IsPlaying() const;

    float ApplyTimeMultiplier(float seconds) const { return seconds * m_TimeMultiplier; }

    void OnEnable() override;
    void Start() override;

private:
    template <class Work>
    void ForEachStep(const char* what, Work&& work);
    Routine DoPlaySequence(glm::vec3 position, float intensity, PlayDirection direction);
    // The `walked`-th step in the direction, if it took the play.
    FeedbackStep* PlayStep(std::size_t walked, glm::vec3 position, float intensity, PlayDirection direction);

    Ref<GameObject> m_InitializationOwner;
    RoutineHandle m_Sequence;
    int m_RunningSequences = 0;
    bool m_Initialized = false;
};

}  // namespace Platform

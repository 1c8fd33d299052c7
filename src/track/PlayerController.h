#pragma once

#include "core/EventParams.h"
#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/Gesture.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "track/TapSpeed.h"

namespace Korvel::Track {

// The player's finger on the play field: a tap speeds the shown map's coins up for a moment
// (with tap feedback at most once per slow-down delay) and hides the tap hint until a quiet
// spell has passed; a horizontal swipe turns the shown map's camera holder.
class PlayerController : public Core::SingletonComponent<PlayerController>, public TapSpeed {
public:
    static constexpr std::string_view kTapHintId = "0";
    static constexpr std::int32_t kHintLevelLimit = 2;
    static constexpr float kIdleBeforeHint = 60.0f;  // seconds of game time without a tap

    float m_CoinDefaultSpeed = 2.0f;
    float m_CoinTapMultiplierSpeed = 2.0f;
    float m_DelayDefaultSpeed = 1.0f;
    float m_DelayTutorial = 3.0f;
    float m_CameraSwipeSpeed = 0.3f;
    Platform::Ref<Platform::GameObject> m_CameraContainer;
    Platform::Ref<Platform::FeedbackPlayer> m_TapFeedbacks;
    Platform::RoutineHandle m_TapRoutine;

    void PlayStart(const Core::EventParams& _params);
    // A tap; the gesture is none for a tap the game makes itself, which is no sign that the
    // player knows the field speeds the coins up.
    void OnFingerDown(const Platform::Gesture* gesture);
    void OnFingerOver(const Platform::Gesture& gesture);
    void IETap();
    void IETutorial();

    float DefaultSpeed() const override { return m_CoinDefaultSpeed; }
    void Tap() override { OnFingerDown(nullptr); }
    void StopTap() override { StopRoutine(m_TapRoutine); }
    void FollowCamera(const Platform::Ref<Platform::GameObject>& _holder) override { m_CameraContainer = _holder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Routine TapRoutine();
    Platform::Routine TutorialRoutine();

    Platform::RoutineHandle m_TutorialRoutine;
    float m_LastTapTime = 0.0f;
    bool m_PlayerTapped = false;
};

}  // namespace Korvel::Track

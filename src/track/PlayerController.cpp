/*
 * Turns taps and swipes into changes on the shown track and camera. OnFingerDown, reached from a
 * touch, PlayStart or Tap, restarts two routines: one speeds the coins up and slows them again
 * after a delay, the other hides the tap hint and brings it back after a wait. Registration as the
 * current tapper spans Awake to OnDestroy, while the event subscription follows enabling and
 * disabling.
 */
#include "track/PlayerController.h"

#include <glm/gtc/quaternion.hpp>

#include "core/EventManager.h"
#include "economy/IncrementalManager.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "track/TrackListener.h"

namespace Korvel::Track {

namespace {

void Hint(bool show) {
    if (TrackListener* hud = TrackListener::Current()) {
        hud->TapHint(show);
    }
}

}  // namespace

void PlayerController::Awake() {
    SingletonComponent<PlayerController>::Awake();
    // A second instance that the singleton base did not keep must not replace the registered
    // tapper.
    if (Instance() == this) {
        Register(this);
    }
}

void PlayerController::OnDestroy() { Unregister(this); }

void PlayerController::OnEnable() {
    Core::EventManager::StartListening("PlayStart", this, &PlayerController::PlayStart);
    if (TrackListener* hud = TrackListener::Current()) {
        hud->TapperShown(*this, true);
    }
}

void PlayerController::OnDisable() {
    Core::EventManager::StopListening("PlayStart", this, &PlayerController::PlayStart);
    if (TrackListener* hud = TrackListener::Current()) {
        hud->TapperShown(*this, false);
    }
}

void PlayerController::PlayStart(const Core::EventParams&) {
    OnFingerDown(nullptr);
    auto* incremental = Economy::IncrementalManager::Instance();
    const auto* addCoin = incremental != nullptr ? incremental->GetProperty("AddCoin") : nullptr;
    // The limit is inclusive: index 2 still shows the hint, 3 does not.
    if (!m_PlayerTapped && addCoin != nullptr && addCoin->m_CurrentValueIndex <= kHintLevelLimit) {
        Hint(true);
    }
}

void PlayerController::OnFingerDown(const Platform::Gesture* gesture) {
    const PlatformController* track = MapManager::ShownTrack();
    // During a speed boost the tap is dropped whole: it neither counts as the player's nor
    // restarts a routine.
    if (track != nullptr && track->m_SpeedBoost) {
        return;
    }
    // Once set by a real touch this stays set, and TutorialRoutine reads it to choose its wait.
    m_PlayerTapped = m_PlayerTapped || gesture != nullptr;
    // Stopping the pending slow-down first lets the newest tap set its time: with a delay of 1,
    // taps at 0 and 0.6 slow down at 1.6, not at 1.
    StopRoutine(m_TapRoutine);
    IETap();
    StopRoutine(m_TutorialRoutine);
    IETutorial();
}

void PlayerController::IETap() { m_TapRoutine = StartRoutine(TapRoutine(), "IETap"); }

void PlayerController::IETutorial() { m_TutorialRoutine = StartRoutine(TutorialRoutine(), "IETutorial"); }

Platform::Routine PlayerController::TapRoutine() {
    const auto now = static_cast<float>(Platform::Time::TimeSinceStart());
    // The time moves only when feedback is due, so with a delay of 1, taps at 5.0, 5.6 and 6.2
    // give feedback at 5.0 and 6.2.
    if (m_DelayDefaultSpeed < now - m_LastTapTime) {
        m_LastTapTime = now;
        if (auto* feedback = m_TapFeedbacks.Get()) {
            feedback->PlayFeedbacks();
        }
    }
    if (PlatformController* track = MapManager::ShownTrack()) {
        track->SpeedUp(m_CoinDefaultSpeed * m_CoinTapMultiplierSpeed);
    }
    co_await Platform::Seconds(m_DelayDefaultSpeed);
    // The shown map can change during the wait, so the track is looked up again.
    if (PlatformController* track = MapManager::ShownTrack()) {
        track->SpeedDown(m_CoinDefaultSpeed);
    }
}

Platform::Routine PlayerController::TutorialRoutine() {
    Hint(false);
    co_await Platform::Seconds(m_PlayerTapped ? kIdleBeforeHint : m_DelayTutorial);
    Hint(true);
}

void PlayerController::OnFingerOver(const Platform::Gesture& gesture) {
    if (Platform::GameObject* holder = m_CameraContainer.Get()) {
        Platform::Transform& transform = holder->GetTransform();
        // A screenDelta.x of 50 at speed 0.3 turns the holder 15 degrees about its own Y axis.
        const float degrees = gesture.screenDelta.x * m_CameraSwipeSpeed;
        transform.SetLocalRotation(transform.GetLocalRotation() *
                                   glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace Korvel::Track

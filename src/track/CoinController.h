#pragma once

#include <cstdint>

#include "platform/audio/AudioSource.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplineFollower.h"

namespace Korvel::Track {

// One coin of a track: its level, what it earns at each gate, its ride along a path and its
// feedback. It works out its value in Start, after the operation that created it has set its
// level, so a coin made and levelled in one call is worth its level from its first step.
class CoinController : public Platform::Component {
public:
    static constexpr std::int32_t kMaxLevel = 10;
    // Seconds from a merge to the merged coins' end: when the new coin appears.
    static constexpr float kMergedAway = 1.0f;
    // The riding sound rises a little while the coins are sped up and sinks when they slow.
    static constexpr float kSpeedUpPitch = 1.1f;
    static constexpr float kSpeedDownPitch = 0.9f;

    std::int32_t m_Level = 1;
    std::int64_t m_CoinAmount = 0;
    bool m_InPlatform = false;
    Platform::Ref<Platform::SplineFollower> m_SplineController;
    Platform::Ref<Platform::GameObject> m_MeshPlaceHolder;
    Platform::Ref<Platform::AudioSource> m_AudioSource;
    Platform::Ref<Platform::FeedbackPlayer> m_MergeFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_MergeSpawnFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_SpeedUpFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_SpeedDownFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_SplineStartFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_SplineEndFeedbacks;

    void Start() override { Setup(); }
    virtual void Setup();
    // The player's sound switch, followed after all other per-frame work, so a switch pressed
    // this frame is heard (or not) this frame.
    void LateUpdate() override;

    // Puts the coin at `_distance` on `_path` at once. It appears there rather than travelling
    // from where it stood, so no gate between the two places counts it as a pass.
    void PlaceOn(const Platform::Ref<Platform::SplinePath>& _path, float _distance);

    void MergeSpawn();
    // Leaves the track for the merge point: follows `_target`, stops riding, plays its merge.
    void Merge(Platform::GameObject& _target);
    void SpeedUp(float _speed);
    void SpeedDown(float _speed);
    void SplineStart();
    void SplineEnd();
    // Starts the riding sound unless it already plays: a loop started again would jump.
    void PlayRidingSound() const;

    // The coin of a body tagged "Coin"; none for any other body.
    static CoinController* OfBody(const Platform::Component& body);

    // The money one coin of `level` earns on the active map; 0 for a level the table lacks. A
    // 64-bit amount: the long game's multiplier takes a late coin far past 32 bits.
    static std::int64_t ValueOfLevel(std::int32_t level);

protected:
    static void Play(const Platform::Ref<Platform::FeedbackPlayer>& feedback);
    static void Stop(const Platform::Ref<Platform::FeedbackPlayer>& feedback);
    void SetPitch(float pitch) const;
    void ShowLevelModel() const;
};

}  // namespace Korvel::Track

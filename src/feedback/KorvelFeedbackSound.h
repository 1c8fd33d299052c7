#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/feedback/FeedbackStep.h"
#include "platform/object/Ref.h"

namespace Platform {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace Platform

namespace Korvel::Feedback {

// Plays a sound clip (Sfx, or one picked at random from RandomSfx) with a random volume and
// pitch, in one of four ways: through the SoundEffectEvent broadcast (Event), on one source of
// its own that each play cuts off (Cached), on a new object that lives one clip length
// (OnDemand), or on the first free one of PoolSize sources of its own, dropping the sound when
// all play (Pool). Played in reverse, the clip runs backwards from its end. Nothing plays while
// the player has switched sound off.
// Event and Pool take nothing from the heap per play; OnDemand makes an object each time.
class KorvelFeedbackSound : public Platform::FeedbackStep {
public:
    enum class PlayMethods : std::uint8_t { Event = 0, Cached = 1, OnDemand = 2, Pool = 3 };

    KorvelFeedbackSound() { m_Label = "Sound"; }

    std::shared_ptr<const Platform::AudioClip> Sfx;
    std::vector<std::shared_ptr<const Platform::AudioClip>> RandomSfx;
    bool TestButton = false;      // inspector switches; nothing reads them
    bool TestStopButton = false;
    PlayMethods PlayMethod = PlayMethods::Event;
    std::int32_t PoolSize = 10;
    float MinVolume = 1.0f;
    float MaxVolume = 1.0f;
    float MinPitch = 1.0f;
    float MaxPitch = 1.0f;
    Platform::AudioMixerGroup* SfxAudioMixerGroup = nullptr;  // none: the default output

    std::shared_ptr<const Platform::AudioClip> RandomClip;
    Platform::Ref<Platform::AudioSource> CachedAudioSource;
    std::vector<Platform::Ref<Platform::AudioSource>> Pool;
    float Duration = 0.0f;
    Platform::Ref<Platform::AudioSource> TempAudioSource;
    Platform::Ref<Platform::AudioSource> EditorAudioSource;

    // The length of Sfx, else of the longest random clip; 0 with none.
    float GetFeedbackDuration() const override;

    // The designer's preview: a random clip when there are any (unlike a play), else Sfx, with
    // no intensity and no reversal, on an object that goes when the clip ends.
    void TestPlaySound();
    void TestStopSound();

protected:
    void CustomInitialization(Platform::GameObject& owner) override;
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;

private:
    Platform::AudioSource& CreateAudioSource(Platform::GameObject& owner, std::string name);
    void PlaySound(const std::shared_ptr<const Platform::AudioClip>& clip, glm::vec3 position, float intensity);
    void PlayAudioSource(Platform::AudioSource& source, const std::shared_ptr<const Platform::AudioClip>& clip,
                         int startSample, float volume, float pitch) const;
    Platform::AudioSource* FreePoolSource() const;
    Platform::Routine DoDestroyAfter(Platform::GameObject& object, int milliseconds);
};

}  // namespace Korvel::Feedback

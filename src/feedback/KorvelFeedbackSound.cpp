/*
 * Turns a play into one sound: it chooses a clip, draws a volume and a pitch, and passes them to
 * an audio source or an event. Cached and Pool use sources made during initialization, so
 * PlayMethod and PoolSize have to be set before that. Sources are held through Refs and looked up
 * at the moment of use, so a destroyed one is passed over. The designer's preview takes a separate
 * path with its own source and ignores the player's sound setting.
 */
#include "feedback/KorvelFeedbackSound.h"

#include <algorithm>
#include <string>

#include "data/PlayerData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/SoundEffectEvent.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"

namespace Korvel::Feedback {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::GameObject;

namespace {

// Missing player data counts as sound off, so plays are silent until it exists.
bool SoundOn() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    return player != nullptr && player->m_Data.m_Settings.m_IsSoundOn;
}

}  // namespace

void KorvelFeedbackSound::CustomInitialization(GameObject& owner) {
    if (PlayMethod == PlayMethods::Cached) {
        CachedAudioSource = &CreateAudioSource(owner, "CachedFeedbackAudioSource");
    }
    if (PlayMethod == PlayMethods::Pool) {
        Pool.clear();
        for (int i = 0; i < PoolSize; ++i) {
            Pool.emplace_back(CreateAudioSource(owner, "PooledAudioSource" + std::to_string(i)));
        }
    }
}

// The source sits on a child object, so it moves with the owner and its sound follows.
AudioSource& KorvelFeedbackSound::CreateAudioSource(GameObject& owner, std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.GetTransform().SetPosition(owner.GetTransform().GetPosition());
    object.GetTransform().SetParent(&owner.GetTransform());
    AudioSource& source = object.AddComponent<AudioSource>();
    TempAudioSource = &source;
    return source;
}

void KorvelFeedbackSound::CustomPlayFeedback(glm::vec3 position, float intensity) {
    if (!SoundOn() || !m_Active) {
        return;
    }
    // Sfx takes precedence over the random list. If the draw lands on an empty slot of RandomSfx,
    // this play is silent; there is no second draw.
    std::shared_ptr<const AudioClip> clip = Sfx;
    if (!clip) {
        if (RandomSfx.empty()) {
            return;
        }
        // The index relies on the integer Range leaving out its upper bound: three clips give 0, 1
        // or 2.
        RandomClip = RandomSfx[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(RandomSfx.size())))];
        if (!RandomClip) {
            return;
        }
        clip = RandomClip;
    }
    Duration = clip->GetLength();
    PlaySound(clip, position, m_Timing.m_ConstantIntensity ? 1.0f : intensity);
}

void KorvelFeedbackSound::PlaySound(const std::shared_ptr<const AudioClip>& clip, glm::vec3 position, float intensity) {
    float volume = Platform::Random::Range(MinVolume, MaxVolume);
    if (!m_Timing.m_ConstantIntensity) {
        volume *= intensity;
    }
    float pitch = Platform::Random::Range(MinPitch, MaxPitch);
    int startSample = 0;
    // The sign of the pitch carries the direction on to PlayAudioSource, with the start counted on
    // the original clip. For 1000 samples and a pitch of 1.2, a reversed play passes sample 999
    // and -1.2.
    if (!NormalPlayDirection()) {
        startSample = clip->GetSampleCount() - 1;
        pitch = -pitch;
    }
    switch (PlayMethod) {
        case PlayMethods::Event:
            Platform::SoundEffectEvent::Trigger(clip, SfxAudioMixerGroup, volume, pitch);
            break;
        case PlayMethods::Cached:
            if (AudioSource* source = CachedAudioSource.Get()) {
                PlayAudioSource(*source, clip, startSample, volume, pitch);
            }
            break;
        case PlayMethods::OnDemand: {
            GameObject& object = GameObject::Create("TempAudio");
            object.GetTransform().SetPosition(position);
            AudioSource& source = object.AddComponent<AudioSource>();
            TempAudioSource = &source;
            PlayAudioSource(source, clip, startSample, volume, pitch);
            Platform::Object::Destroy(&object, clip->GetLength());
            break;
        }
        case PlayMethods::Pool:
            if (AudioSource* source = FreePoolSource()) {
                TempAudioSource = source;
                PlayAudioSource(*source, clip, startSample, volume, pitch);
            }
            break;
    }
}

// OpenAL plays no negative pitch: a backwards play from the last sample is the reversed copy
// played forwards from its first.
void KorvelFeedbackSound::PlayAudioSource(AudioSource& source, const std::shared_ptr<const AudioClip>& clip,
                                          int startSample, float volume, float pitch) const {
    const bool backwards = pitch < 0.0f;
    source.SetClip(backwards ? clip->GetReversed() : clip);
    // Mirrors the start position onto the reversed copy: with 1000 samples, 999 becomes 0 and 200
    // becomes 799.
    source.SetTimeSamples(backwards ? clip->GetSampleCount() - 1 - startSample : startSample);
    source.SetVolume(volume);
    source.SetPitch(backwards ? -pitch : pitch);
    source.SetLoop(false);
    // Without a group the source's output is left alone, so a reused source keeps the group an
    // earlier play gave it.
    if (SfxAudioMixerGroup != nullptr) {
        source.SetOutputAudioMixerGroup(SfxAudioMixerGroup);
    }
    source.Play();
}

// The scan starts at the front each time, so early sources are used most. Destroyed ones are
// skipped and not replaced, which leaves fewer sounds able to overlap.
AudioSource* KorvelFeedbackSound::FreePoolSource() const {
    for (const Platform::Ref<AudioSource>& source : Pool) {
        if (AudioSource* live = source.Get(); live != nullptr && !live->IsPlaying()) {
            return live;
        }
    }
    return nullptr;
}

float KorvelFeedbackSound::GetFeedbackDuration() const {
    if (Sfx) {
        return Sfx->GetLength();
    }
    float longest = 0.0f;
    // The clip is drawn only at play time, so the longest one is the upper bound; a given play may
    // be shorter. Pitch is not taken into account.
    for (const auto& clip : RandomSfx) {
        if (clip) {
            longest = std::max(longest, clip->GetLength());
        }
    }
    return longest;
}

void KorvelFeedbackSound::TestPlaySound() {
    std::shared_ptr<const AudioClip> clip = Sfx;
    if (!RandomSfx.empty()) {
        clip = RandomSfx[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(RandomSfx.size())))];
    }
    if (!clip) {
        Platform::Log::Error(m_Label + " on " + GetGameObject().GetName() +
                             " can't play in editor mode, you haven't set its Sfx.");
        return;
    }
    const float volume = Platform::Random::Range(MinVolume, MaxVolume);
    const float pitch = Platform::Random::Range(MinPitch, MaxPitch);
    GameObject& object = GameObject::Create("EditorTestAS_WillAutoDestroy");
    object.GetTransform().SetPosition(GetTransform().GetPosition());
    AudioSource& source = object.AddComponent<AudioSource>();
    // Lets TestStopSound reach the most recent preview.
    EditorAudioSource = &source;
    source.SetClip(clip);
    source.SetTimeSamples(0);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(false);
    source.Play();
    StartRoutine(DoDestroyAfter(object, static_cast<int>(clip->GetLength() * 1000.0f)), "DoDestroyAfter");
}

void KorvelFeedbackSound::TestStopSound() {
    // Stopping only silences the source; its object stays until DoDestroyAfter removes it.
    if (AudioSource* source = EditorAudioSource.Get()) {
        source->Stop();
    }
}

Platform::Routine KorvelFeedbackSound::DoDestroyAfter(GameObject& object, int milliseconds) {
    // The Ref is taken before the wait because the object may be destroyed in the meantime, when a
    // plain reference would dangle. A clip of 1.5 s arrives here as 1500 and waits 1.5 s.
    const Platform::Ref<GameObject> target = &object;
    co_await Platform::RealtimeSeconds(static_cast<float>(milliseconds) / 1000.0f);
    Platform::Object::Destroy(target.Get());
}

}  // namespace Korvel::Feedback

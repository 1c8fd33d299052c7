#include "platform/feedback/SoundEffectListener.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/SoundEffectEvent.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace Platform {

void SoundEffectListener::Awake() {
    for (int i = static_cast<int>(m_Sources.size()); i < m_PoolSize; ++i) {
        GameObject& voice = GameObject::Create("SoundEffectSource" + std::to_string(i), &GetTransform());
        m_Sources.emplace_back(voice.AddComponent<AudioSource>());
    }
}

void SoundEffectListener::OnEnable() {
    SoundEffectEvent::Register(*this);
}

void SoundEffectListener::OnDisable() {
    SoundEffectEvent::Unregister(*this);
}

void SoundEffectListener::OnSoundEffect(const std::shared_ptr<const AudioClip>& clip, AudioMixerGroup* group,
                                        float volume, float pitch) {
    if (!clip) {
        return;
    }
    AudioSource* source = FreeSource();
    if (source == nullptr) {
        if (!m_WarnedFull) {
            m_WarnedFull = true;
            Log::Warning("[SoundEffectListener] all " + std::to_string(m_Sources.size()) + " sources of '" +
                         GetGameObject().GetName() + "' are playing, so '" + clip->GetName() +
                         "' and later sounds are dropped while they are; raise m_PoolSize");
        }
        return;
    }
    source->SetClip(pitch < 0.0f ? clip->GetReversed() : clip);
    source->SetTimeSamples(0);
    source->SetVolume(volume);
    source->SetPitch(std::fabs(pitch));
    source->SetLoop(false);
    source->SetOutputAudioMixerGroup(group);
    source->Play();
}

AudioSource* SoundEffectListener::FreeSource() const {
    for (const Ref<AudioSource>& source : m_Sources) {
        if (AudioSource* live = source.Get(); live != nullptr && !live->IsPlaying()) {
            return live;
        }
    }
    return nullptr;
}

}  // namespace Platform

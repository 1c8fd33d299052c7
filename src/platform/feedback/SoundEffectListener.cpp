/*
 * Turns each broadcast sound into playback on a reused source. Waking builds the sources, and
 * being enabled or disabled joins or leaves the broadcast. For each sound SourceFor offers a
 * source or refuses, and the chosen one has its clip, position, volume, pitch, loop flag and group
 * set again before it plays, so those of its previous sound do not carry over.
 */
#include "platform/feedback/SoundEffectListener.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/SoundEffectEvent.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace Platform {

void SoundEffectListener::Awake() {
    // Counting from the present size means that waking again adds only what is lacking.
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
    AudioSource* source = SourceFor(*clip);
    if (source == nullptr) {
        // SourceFor also returns none for a clip at its limit; this test tells a full pool from
        // that case.
        if (!m_WarnedFull && std::ranges::all_of(m_Sources, [](const Ref<AudioSource>& s) { return s && s->IsPlaying(); })) {
            m_WarnedFull = true;
            Log::Warning("[SoundEffectListener] all " + std::to_string(m_Sources.size()) + " sources of '" +
                         GetGameObject().GetName() + "' are playing, so '" + clip->GetName() +
                         "' and later sounds are dropped while they are; raise m_PoolSize");
        }
        return;
    }
    // The clip carries the direction and the source gets the rate without its sign: a pitch of
    // -1.5 plays the reversed copy at 1.5.
    source->SetClip(pitch < 0.0f ? clip->GetReversed() : clip);
    source->SetTimeSamples(0);
    source->SetVolume(volume);
    source->SetPitch(std::fabs(pitch));
    source->SetLoop(false);
    source->SetOutputAudioMixerGroup(group);
    source->Play();
}

AudioSource* SoundEffectListener::SourceFor(const AudioClip& clip) const {
    AudioSource* free = nullptr;
    int plays = 0;
    for (const Ref<AudioSource>& source : m_Sources) {
        AudioSource* live = source.Get();
        if (live == nullptr) {
            continue;
        }
        // The scan goes on past the first free source because the clip's plays are counted over
        // the whole pool. With a limit of 6, five plays allow one more, and six refuse it even if
        // a source is free.
        if (!live->IsPlaying()) {
            free = free != nullptr ? free : live;
            continue;
        }
        // By name: a clip and its reversed copy are one sound.
        plays += live->GetClip()->GetName() == clip.GetName() ? 1 : 0;
    }
    return plays < m_MaxPlaysOfOneClip ? free : nullptr;
}

}  // namespace Platform

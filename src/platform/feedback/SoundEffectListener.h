#pragma once

#include <memory>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Platform {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// Plays the SoundEffectEvent broadcasts on a pool of m_PoolSize sources, children of its object
// made when it wakes. Each sound takes the first source that is not playing; when all are, the
// sound is dropped (with one warning for the listener's life: raise m_PoolSize). A clip already
// playing m_MaxPlaysOfOneClip times is not started again until one of them ends, so a stream of
// one sound (every gate of a full track chiming) never takes the sources the other moments need;
// in such a stream one more play is not missed, so this drop is silent. A reversed sound plays
// its clip's reversed copy. Sources are reused, so steady play takes nothing from the heap here.
class SoundEffectListener : public Component {
public:
    int m_PoolSize = 16;
    int m_MaxPlaysOfOneClip = 6;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSoundEffect(const std::shared_ptr<const AudioClip>& clip, AudioMixerGroup* group, float volume, float pitch);

    const std::vector<Ref<AudioSource>>& GetSources() const { return m_Sources; }

private:
    // The first source that is not playing, or none when every source is playing or the clip
    // already plays its most at once.
    AudioSource* SourceFor(const AudioClip& clip) const;

    std::vector<Ref<AudioSource>> m_Sources;
    bool m_WarnedFull = false;
};

}  // namespace Platform

#pragma once

#include <memory>

namespace Platform {

class AudioClip;
class AudioMixerGroup;
class SoundEffectListener;

// The broadcast through which feedback steps ask for a sound without holding a source: every
// enabled SoundEffectListener hears it. A negative pitch plays the clip backwards at that rate.
// With no listener the sound is not heard, and the first such sound of the run logs a warning.
class SoundEffectEvent {
public:
    static void Trigger(const std::shared_ptr<const AudioClip>& clip, AudioMixerGroup* group, float volume, float pitch);

    // Called by the listeners as they are enabled and disabled.
    static void Register(SoundEffectListener& listener);
    static void Unregister(SoundEffectListener& listener);
};

}  // namespace Platform

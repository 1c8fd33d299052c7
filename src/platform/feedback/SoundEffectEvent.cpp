/*
 * Keeps one list of enabled listeners for the whole process and passes each sound to them in the
 * order they registered. The list holds plain pointers and owns nothing, so a listener must
 * unregister before it is destroyed.
 */
#include "platform/feedback/SoundEffectEvent.h"

#include <algorithm>
#include <vector>

#include "platform/feedback/SoundEffectListener.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

struct Listeners {
    std::vector<SoundEffectListener*> enabled;
    bool warnedNoListener = false;
};

// Built on first use, so a listener can register however early it is enabled.
Listeners& Current() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

void SoundEffectEvent::Trigger(const std::shared_ptr<const AudioClip>& clip, AudioMixerGroup* group, float volume,
                               float pitch) {
    Listeners& listeners = Current();
    if (listeners.enabled.empty()) {
        if (!listeners.warnedNoListener) {
            listeners.warnedNoListener = true;
            Log::Warning("[SoundEffectEvent] no SoundEffectListener is enabled, so feedback sounds are not heard; "
                         "add one to a scene that stays loaded");
        }
        return;
    }
    // By index: a listener may be disabled by what it plays.
    for (std::size_t i = 0; i < listeners.enabled.size(); ++i) {
        listeners.enabled[i]->OnSoundEffect(clip, group, volume, pitch);
    }
}

void SoundEffectEvent::Register(SoundEffectListener& listener) {
    auto& enabled = Current().enabled;
    // Registering twice has no effect, so a sound does not reach the same listener twice and one
    // Unregister is enough.
    if (std::find(enabled.begin(), enabled.end(), &listener) == enabled.end()) {
        enabled.push_back(&listener);
    }
}

void SoundEffectEvent::Unregister(SoundEffectListener& listener) {
    std::erase(Current().enabled, &listener);
}

}  // namespace Platform

/*
 * Keeps a tree of volume groups and pushes each change down to the sources. SetVolume calls
 * Refresh, which walks this group and its children; each source then asks for its effective
 * volume, which is multiplied on the way up through the parents.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"

namespace Platform {

// Never destroyed: sources of an engine that outlives static destruction still detach safely.
AudioMixerGroup& AudioMixerGroup::Master() {
    static AudioMixerGroup* const master = new AudioMixerGroup("Master", nullptr);
    return *master;
}

AudioMixerGroup& AudioMixerGroup::Effects() {
    // Calling Master here creates the parent before the child that registers with it.
    static AudioMixerGroup* const effects = new AudioMixerGroup("Effects", &Master());
    return *effects;
}

AudioMixerGroup& AudioMixerGroup::Music() {
    static AudioMixerGroup* const music = new AudioMixerGroup("Music", &Master());
    return *music;
}

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent) : m_Name(std::move(name)), m_Parent(parent) {
    if (m_Parent != nullptr) {
        // The parent keeps this raw address, so the group has to live as long as the parent does.
        m_Parent->m_Children.push_back(this);
    }
}

void AudioMixerGroup::SetVolume(float volume) {
    if (std::isnan(volume)) {
        return;
    }
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

float AudioMixerGroup::GetEffectiveVolume() const {
    // With Master at 0.5 and this group at 0.8 the result is 0.4.
    return m_Parent != nullptr ? m_Volume * m_Parent->GetEffectiveVolume() : m_Volume;
}

void AudioMixerGroup::Attach(AudioSource& source) {
    m_Sources.push_back(&source);
}

void AudioMixerGroup::Detach(AudioSource& source) {
    std::erase(m_Sources, &source);
}

void AudioMixerGroup::Refresh() const {
    for (AudioSource* source : m_Sources) {
        source->RefreshGain();
    }
    for (const AudioMixerGroup* child : m_Children) {
        child->Refresh();
    }
}

}  // namespace Platform

#pragma once

#include <string>
#include <vector>

namespace Platform {

class AudioSource;

// An output group that sources are routed through: its volume multiplies theirs, and so does
// every group above it. The game's groups are Master, with Effects and Music under it; a source
// routed nowhere plays through Master. A group outlives its sources: the three are made once
// and kept for the whole run.
class AudioMixerGroup {
public:
    static AudioMixerGroup& Master();
    static AudioMixerGroup& Effects();
    static AudioMixerGroup& Music();

    AudioMixerGroup(std::string name, AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& GetName() const { return m_Name; }
    AudioMixerGroup* GetParent() const { return m_Parent; }
    // 0 to 1; clamped, and a value that is not a number leaves it as it was, as for sources.
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }
    // This group's volume times those of the groups above it.
    float GetEffectiveVolume() const;

    // Called by the sources routed here, so that a change of volume reaches them at once.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);

private:
    void Refresh() const;

    std::string m_Name;
    AudioMixerGroup* m_Parent;
    float m_Volume = 1.0f;
    std::vector<AudioMixerGroup*> m_Children;
    std::vector<AudioSource*> m_Sources;
};

}  // namespace Platform

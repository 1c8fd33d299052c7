#pragma once

#include <memory>

#include "platform/object/Component.h"

namespace Platform {

class AudioClip;
class AudioMixerGroup;

// Plays a clip on the engine's audio device. Its settings and its play are kept the same way
// whether or not a device exists, so a game without sound (headless runs, tests) behaves as one
// with sound, and IsPlaying tells what would be heard.
// - The device's voice exists while the source is enabled on an active object; disabling the
//   source or its object silences it. A looping play lasts through that and is heard again when
//   the source is enabled; a one-shot ends, and one asked for while silenced is dropped.
// - The play position runs in real time (a paused game's time scale does not hold it), at the
//   pitch's rate; a one-shot ends when it passes the clip's last sample.
// - Volume runs 0 to 1 and pitch kMinPitch to kMaxPitch (a rate: 2 is an octave up); values
//   outside are clamped and a value that is not a number leaves the setting as it was, because
//   they may come from tuning data and OpenAL must never see them.
// - Sounds are not placed in the world: every source plays at the listener.
// - The output group's volume (and those above it) multiplies the source's; a source routed
//   nowhere plays through the master group.
// - Every play that is heard, or would be without a device, counts in SoundStarts when it
//   becomes heard: at Play on an enabled source, or, for a loop asked for or kept through a
//   silence, when the source is enabled again.
class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip ends the play of the one before.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& GetClip() const { return m_Clip; }
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }
    void SetPitch(float pitch);
    float GetPitch() const { return m_Pitch; }
    void SetLoop(bool loop);
    bool GetLoop() const { return m_Loop; }
    // The sample the next Play starts from; kept within the clip when it plays.
    void SetTimeSamples(int sample);
    int GetTimeSamples() const { return m_TimeSamples; }
    // None routes the source to the master group.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);
    AudioMixerGroup* GetOutputAudioMixerGroup() const { return m_Output; }
    // The volume heard: the source's times its groups'.
    float GetEffectiveVolume() const;
    // Takes a new volume of its groups (they call it).
    void RefreshGain() const { ApplyGain(); }

    // Starts the clip from the start sample, cutting off a play in progress. Nothing without a
    // clip that has samples.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Whether the device plays this source now (false without a device).
    bool HasVoice() const { return m_Voice != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static double Now();
    // Where the play stands now, in samples from the clip's start (wrapped for a loop).
    double PlayedSamples() const;
    // Carries the play position over before its rate or its end changes.
    void Rebase();
    void ReleaseVoice();
    void ApplyAll() const;
    void ApplyGain() const;
    void ApplyPitch() const;
    void ApplyLoop() const;
    void StartVoice() const;

    AudioMixerGroup& Routed() const;

    std::shared_ptr<const AudioClip> m_Clip;
    AudioMixerGroup* m_Output = nullptr;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    int m_TimeSamples = 0;
    bool m_Playing = false;
    double m_StartedAt = 0.0;       // real seconds since start-up when the position was last taken
    double m_StartedSample = 0.0;   // the position then
    unsigned int m_Voice = 0;       // the OpenAL source; 0 while silent or without a device
};

}  // namespace Platform

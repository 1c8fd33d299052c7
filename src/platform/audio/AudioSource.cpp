/*
 * Keeps a play as plain state (clip, start sample, start time) and mirrors it to an OpenAL voice
 * while one exists. The position is worked out from the engine's real-time clock and not read back
 * from OpenAL, so it advances the same way without a device. Setters change the state first, then
 * push it through the Apply methods, which do nothing without a voice. OnEnable makes a voice and
 * brings it up to the kept state; OnDisable gives it back.
 */
#include "platform/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/SoundStarts.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"

namespace Platform {

namespace {

// NaN is tested first because std::clamp would pass it through. With a previous 0.8 and a range of
// 0 to 1, NaN gives 0.8 and 1.7 gives 1.
float Clamped(float value, float previous, float low, float high) {
    return std::isnan(value) ? previous : std::clamp(value, low, high);
}

AudioDevice* Device() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetAudio() : nullptr;
}

std::optional<double> OutputClock() {
    const AudioDevice* device = Device();
    return device != nullptr ? device->Clock() : std::nullopt;
}

}  // namespace

AudioSource::AudioSource() {
    Routed().Attach(*this);
}

AudioSource::~AudioSource() {
    Routed().Detach(*this);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    // Routed() reads m_Output, so the source must leave the old group before the field changes.
    Routed().Detach(*this);
    m_Output = group;
    Routed().Attach(*this);
    ApplyGain();
}

float AudioSource::GetEffectiveVolume() const {
    return m_Volume * Routed().GetEffectiveVolume();
}

AudioMixerGroup& AudioSource::Routed() const {
    return m_Output != nullptr ? *m_Output : AudioMixerGroup::Master();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // OpenAL refuses a new buffer on a playing source, so the play ends first.
    Stop();
    m_Clip = std::move(clip);
    if (AudioDevice* device = Device(); m_Voice != 0 && device != nullptr) {
        const ALuint buffer = m_Clip ? device->BufferOf(m_Clip) : 0;
        alSourcei(m_Voice, AL_BUFFER, static_cast<ALint>(buffer));
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamped(volume, m_Volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // Must run while m_Pitch is still the old rate. At 44100 Hz, two seconds at pitch 1 are banked
    // as 88200 samples; without that, a change to pitch 2 would recount them as 176400.
    Rebase();
    m_Pitch = Clamped(pitch, m_Pitch, kMinPitch, kMaxPitch);
    ApplyPitch();
}

void AudioSource::SetLoop(bool loop) {
    // Folds a loop's position while m_Loop is still set; otherwise turning looping off after
    // several rounds would read as already past the end.
    Rebase();
    m_Loop = loop;
    ApplyLoop();
}

void AudioSource::SetTimeSamples(int sample) {
    // The upper bound waits for Play, since the clip may change before then.
    m_TimeSamples = std::max(sample, 0);
}

void AudioSource::Play() {
    if (!m_Clip || m_Clip->GetSampleCount() == 0) {
        return;
    }
    if (!m_Loop && !IsActiveAndEnabled()) {
        m_Playing = false;
        return;
    }
    m_Playing = true;
    // A loop asked for while silenced is counted by OnEnable instead, so it is not counted twice.
    if (IsActiveAndEnabled()) {
        SoundStarts::Count(m_Clip->GetName(), OutputClock());
    }
    // StartVoice seeks to PlayedSamples(), so the start time and sample must both be set before it
    // runs.
    m_StartedAt = Now();
    m_StartedSample = std::min(m_TimeSamples, m_Clip->GetSampleCount() - 1);
    StartVoice();
}

void AudioSource::Stop() {
    m_Playing = false;
    if (m_Voice != 0) {
        alSourceStop(m_Voice);
    }
}

bool AudioSource::IsPlaying() const {
    if (!m_Playing || !IsActiveAndEnabled()) {
        return false;
    }
    // A one-shot that runs out leaves m_Playing set, so its end is found here from the position.
    // m_Playing implies a clip: Play demands one and SetClip stops first.
    return m_Loop || PlayedSamples() < m_Clip->GetSampleCount();
}

void AudioSource::OnEnable() {
    // A loop started or kept through a silence is heard from now on: it starts again for the ear.
    if (m_Playing && m_Clip) {
        SoundStarts::Count(m_Clip->GetName(), OutputClock());
    }
    AudioDevice* device = Device();
    if (device == nullptr) {
        return;
    }
    // Clears any older error, so the check below speaks for alGenSources alone.
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("the sound output has no voice left for '" + GetGameObject().GetName() +
                     "'; it plays silent");
        return;
    }
    m_Voice = voice;
    alSourcei(m_Voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_Voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (m_Clip) {
        alSourcei(m_Voice, AL_BUFFER, static_cast<ALint>(device->BufferOf(m_Clip)));
    }
    ApplyAll();
    if (m_Playing) {
        StartVoice();
    }
}

void AudioSource::OnDisable() {
    // A loop keeps its flag and start time, so its position runs on through the silence.
    if (!m_Loop) {
        m_Playing = false;
    }
    ReleaseVoice();
}

double AudioSource::Now() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetClock().realtimeSinceStartup : 0.0;
}

double AudioSource::PlayedSamples() const {
    const double count = m_Clip ? m_Clip->GetSampleCount() : 0.0;
    const double rate = m_Clip ? m_Clip->GetFrequency() : 0.0;
    // A 1000-sample clip at 1000 Hz, started at sample 200, stands at 3200 after 1.5 s at pitch 2:
    // a loop wraps that to 200, a one-shot has ended.
    const double position = m_StartedSample + (Now() - m_StartedAt) * rate * m_Pitch;
    return m_Loop && count > 0.0 ? std::fmod(position, count) : position;
}

void AudioSource::Rebase() {
    if (m_Playing) {
        m_StartedSample = PlayedSamples();
        m_StartedAt = Now();
    }
}

void AudioSource::ReleaseVoice() {
    if (m_Voice == 0) {
        return;
    }
    alSourceStop(m_Voice);
    alSourcei(m_Voice, AL_BUFFER, 0);
    alDeleteSources(1, &m_Voice);
    // Zero marks the source silent, so later Apply calls and a second release do nothing.
    m_Voice = 0;
}

void AudioSource::ApplyAll() const {
    ApplyGain();
    ApplyPitch();
    ApplyLoop();
}

void AudioSource::ApplyGain() const {
    if (m_Voice != 0) {
        alSourcef(m_Voice, AL_GAIN, GetEffectiveVolume());
    }
}

void AudioSource::ApplyPitch() const {
    if (m_Voice != 0) {
        alSourcef(m_Voice, AL_PITCH, m_Pitch);
    }
}

void AudioSource::ApplyLoop() const {
    if (m_Voice != 0) {
        alSourcei(m_Voice, AL_LOOPING, m_Loop ? AL_TRUE : AL_FALSE);
    }
}

// The voice starts where the play stands: a looping play heard again after a silence goes on
// from where it would have been. It is rewound, not stopped, before the seek: a stopped source
// (one that was stopped or that played to its end) breaks Emscripten's OpenAL when it seeks,
// and to OpenAL Soft both are the same.
void AudioSource::StartVoice() const {
    if (m_Voice == 0 || !m_Clip) {
        return;
    }
    alSourceRewind(m_Voice);
    alSourcei(m_Voice, AL_SAMPLE_OFFSET, static_cast<ALint>(PlayedSamples()));
    alSourcePlay(m_Voice);
}

}  // namespace Platform

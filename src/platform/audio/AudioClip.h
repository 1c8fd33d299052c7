#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {

// A sound held in memory: mono 16-bit PCM samples at a sample rate. The game makes its clips in
// code and shares each between the sources that play it; the audio device copies a clip's
// samples once, on its first play.
//
// A clip can also be made from a synthesiser that runs at the first GetSamples() only: a run
// without a sound output (headless, or no device) never pays for sounds no one hears, while
// lengths and positions, which play needs, are known from the start.
class AudioClip {
public:
    using Synthesiser = std::function<std::vector<std::int16_t>()>;

    // Throws std::invalid_argument for a rate that is not positive or more samples than a source
    // can address; clips are made by the game's own code, so either is a mistake to fix there.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    // The same checks; `synthesise` must make exactly `sampleCount` samples (std::logic_error
    // from GetSamples() otherwise).
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Synthesiser synthesise);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& GetName() const { return m_Name; }
    // Synthesised at the first call (thread-safe).
    const std::vector<std::int16_t>& GetSamples() const;
    int GetFrequency() const { return m_SampleRate; }
    int GetSampleCount() const { return static_cast<int>(m_SampleCount); }
    // Seconds at pitch 1.
    float GetLength() const;
    // The same sound played backwards, under the same name (OpenAL plays no negative pitch).
    // Made at the first call and kept with this clip.
    std::shared_ptr<const AudioClip> GetReversed() const;

private:
    void Check() const;

    std::string m_Name;
    std::size_t m_SampleCount;
    int m_SampleRate;
    mutable Synthesiser m_Synthesise;
    mutable std::once_flag m_Synthesised;
    mutable std::vector<std::int16_t> m_Samples;
    mutable std::shared_ptr<const AudioClip> m_Reversed;
};

}  // namespace Platform

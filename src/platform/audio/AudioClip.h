#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A sound held in memory: mono 16-bit PCM samples at a sample rate. The game makes its clips in
// code and shares each between the sources that play it; the audio device copies a clip's
// samples once, on its first play.
class AudioClip {
public:
    // Throws std::invalid_argument for a rate that is not positive or more samples than a source
    // can address; clips are made by the game's own code, so either is a mistake to fix there.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);

    const std::string& GetName() const { return m_Name; }
    const std::vector<std::int16_t>& GetSamples() const { return m_Samples; }
    int GetFrequency() const { return m_SampleRate; }
    int GetSampleCount() const { return static_cast<int>(m_Samples.size()); }
    // Seconds at pitch 1.
    float GetLength() const;
    // The same sound played backwards, under the same name (OpenAL plays no negative pitch).
    // Made at the first call and kept with this clip.
    std::shared_ptr<const AudioClip> GetReversed() const;

private:
    std::string m_Name;
    std::vector<std::int16_t> m_Samples;
    int m_SampleRate;
    mutable std::shared_ptr<const AudioClip> m_Reversed;
};

}  // namespace Platform

/*
 * Holds a sound whose samples are either handed over whole or made on first demand. Both
 * constructors fix the count and rate at once, so length and sample count are known without
 * running the synthesiser. GetSamples runs it and caches the result, and GetReversed builds on the
 * same synthesiser or on the finished samples.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Platform {

// Members initialise in declaration order, so the size is read before the samples are moved away.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : m_Name(std::move(name)), m_SampleCount(samples.size()), m_SampleRate(sampleRate), m_Samples(std::move(samples)) {
    Check();
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Synthesiser synthesise)
    : m_Name(std::move(name)), m_SampleCount(sampleCount), m_SampleRate(sampleRate), m_Synthesise(std::move(synthesise)) {
    Check();
}

void AudioClip::Check() const {
    if (m_SampleRate <= 0) {
        throw std::invalid_argument("audio clip '" + m_Name + "' needs a positive sample rate, not " +
                                    std::to_string(m_SampleRate));
    }
    // GetSampleCount narrows the count to int, so a larger one must not get in.
    if (m_SampleCount > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("audio clip '" + m_Name + "' is too long; split it into clips under " +
                                    std::to_string(std::numeric_limits<int>::max()) + " samples");
    }
}

const std::vector<std::int16_t>& AudioClip::GetSamples() const {
    std::call_once(m_Synthesised, [this] {
        if (!m_Synthesise) {
            return;
        }
        m_Samples = m_Synthesise();
        // Frees whatever the synthesiser captured; GetReversed reads null here as "the samples
        // exist".
        m_Synthesise = nullptr;
        if (m_Samples.size() != m_SampleCount) {
            throw std::logic_error("audio clip '" + m_Name + "' was made with " + std::to_string(m_Samples.size()) +
                                   " samples, not the " + std::to_string(m_SampleCount) + " it announced");
        }
    });
    return m_Samples;
}

float AudioClip::GetLength() const {
    // Divided as double because float holds every whole number only up to 16,777,216; 66150
    // samples at 44100 Hz give 1.5.
    return static_cast<float>(static_cast<double>(m_SampleCount) / m_SampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::GetReversed() const {
    if (!m_Reversed) {
        // A clip not made yet stays unmade backwards too: the reversed one runs the same synthesiser.
        Synthesiser forwards = m_Synthesise ? m_Synthesise : Synthesiser([samples = GetSamples()] { return samples; });
        // The closure owns a copy of the synthesiser or the samples, not this clip, so the
        // reversed clip can outlive it.
        m_Reversed = std::make_shared<const AudioClip>(m_Name, m_SampleCount, m_SampleRate, [forwards] {
            std::vector<std::int16_t> samples = forwards();
            std::reverse(samples.begin(), samples.end());
            return samples;
        });
    }
    return m_Reversed;
}

}  // namespace Platform

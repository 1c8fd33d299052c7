/*
 * Checks a clip's rate and size once, at construction, so the other methods can rely on them:
 * GetLength divides by the rate and GetSampleCount narrows the size to int.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : m_Name(std::move(name)), m_Samples(std::move(samples)), m_SampleRate(sampleRate) {
    if (m_SampleRate <= 0) {
        throw std::invalid_argument("audio clip '" + m_Name + "' needs a positive sample rate, not " +
                                    std::to_string(m_SampleRate));
    }
    if (m_Samples.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("audio clip '" + m_Name + "' is too long; split it into clips under " +
                                    std::to_string(std::numeric_limits<int>::max()) + " samples");
    }
}

float AudioClip::GetLength() const {
    // 22050 samples at a rate of 44100 give 0.5 seconds. Dividing as double keeps large sample
    // counts exact until the final rounding.
    return static_cast<float>(static_cast<double>(m_Samples.size()) / m_SampleRate);
}

// On a reversed clip this builds another forward copy; it does not lead back to the original.
std::shared_ptr<const AudioClip> AudioClip::GetReversed() const {
    if (!m_Reversed) {
        std::vector<std::int16_t> backwards(m_Samples.rbegin(), m_Samples.rend());
        m_Reversed = std::make_shared<const AudioClip>(m_Name, std::move(backwards), m_SampleRate);
    }
    return m_Reversed;
}

}  // namespace Platform

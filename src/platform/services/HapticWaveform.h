#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// A vibration as a list of segments: m_Timings[i] milliseconds at strengths [i]. A phone's
// waveform has one strength per segment (m_Amplitudes); a controller's has one per motor
// (m_LowFrequencyAmplitudes, m_HighFrequencyAmplitudes). Strengths run 0 to 1.
// Waveforms are authored assets, read by HapticPatternFile.
struct HapticWaveform {
    std::vector<std::int64_t> m_Timings;
    std::vector<float> m_Amplitudes;
    std::vector<float> m_LowFrequencyAmplitudes;
    std::vector<float> m_HighFrequencyAmplitudes;
};

}  // namespace Platform

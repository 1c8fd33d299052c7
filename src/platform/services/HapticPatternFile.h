#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/HapticWaveform.h"

namespace Platform {

// Reads the haptic pattern files, which are outside input: a waveform asset and Apple's pattern
// text (AHAP, JSON). Nothing here throws; a file that cannot be played comes back as none, with
// `error` saying what to fix.
class HapticPatternFile {
public:
    // Longer segments or lists are a mistake in the file, not a vibration anyone wants.
    static constexpr std::int64_t kMaxSegmentMilliseconds = 10000;
    static constexpr std::size_t kMaxSegments = 256;
    // An Apple pattern's event times and durations, in seconds, each at most this.
    static constexpr double kMaxEventSeconds = 60.0;

    struct AppleSummary {
        float duration = 0.0f;  // seconds, to the end of the last event
        float peakIntensity = 0.0f;
    };

    // {"m_Timings":[ms,...], "m_Amplitudes":[...]} for a phone, or with "m_LowFrequencyAmplitudes"
    // and "m_HighFrequencyAmplitudes" for a controller; each track as long as the timings.
    static std::optional<HapticWaveform> ParseWaveform(std::string_view text, std::string& error);
    // {"Pattern":[{"Event":{"Time":s,"EventType":"HapticTransient"|"HapticContinuous",
    //   "EventDuration":s,"EventParameters":[{"ParameterID":"HapticIntensity","ParameterValue":v}]}},
    //   {"ParameterCurve":{...}}, ...]}; entries other than events are accepted unread.
    static std::optional<AppleSummary> ParseApplePattern(std::string_view text, std::string& error);
    // Whether `timings` and one strength track can be played: as long as each other, not empty,
    // within the limits above, timings not negative, strengths finite in [0, 1].
    static bool CheckSegments(std::span<const std::int64_t> timings, std::span<const float> amplitudes,
                              std::string_view track, std::string& error);
};

}  // namespace Platform

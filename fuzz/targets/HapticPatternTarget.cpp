/*
 * Feeds one input to both haptic parsers and records what their results get wrong. Each check
 * parses the text, lets Answered compare the outcome with the error string, and goes on to the
 * parsed values only when there are some. The two checks are independent, so a text refused as a
 * waveform is still tried as an Apple pattern, and both add to the same Invariants.
 */
#include "targets/HapticPatternTarget.h"

#include <cmath>
#include <string>

#include "platform/services/HapticPatternFile.h"

namespace Fuzz {

namespace {

using Platform::HapticPatternFile;

// A read that fails says why, and one that succeeds says nothing. Whether the file was read.
bool Answered(bool read, const std::string& error, std::string_view what, Invariants& invariants) {
    if (read) {
        invariants.Require(error.empty(), std::string(what) + ": read, yet with an error: " + error);
    } else {
        invariants.Require(!error.empty(), std::string(what) + ": refused without saying why");
    }
    return read;
}

void CheckTrack(const Platform::HapticWaveform& waveform, const std::vector<float>& track, std::string_view name,
                Invariants& invariants) {
    std::string error;
    invariants.Require(HapticPatternFile::CheckSegments(waveform.m_Timings, track, name, error),
                       "waveform: the reader took a " + std::string(name) + " track that cannot play: " + error);
}

void CheckWaveform(std::string_view text, Invariants& invariants) {
    std::string error;
    const auto waveform = HapticPatternFile::ParseWaveform(text, error);
    if (!Answered(waveform.has_value(), error, "waveform", invariants)) {
        return;
    }
    const bool phone = !waveform->m_Amplitudes.empty();
    // One filled frequency track is enough to have both checked: with low filled and high empty,
    // the empty track is also held against the timings.
    const bool controller = !waveform->m_LowFrequencyAmplitudes.empty() || !waveform->m_HighFrequencyAmplitudes.empty();
    invariants.Require(phone || controller, "waveform: read with no strengths at all");
    if (phone) {
        CheckTrack(*waveform, waveform->m_Amplitudes, "m_Amplitudes", invariants);
    }
    if (controller) {
        CheckTrack(*waveform, waveform->m_LowFrequencyAmplitudes, "m_LowFrequencyAmplitudes", invariants);
        CheckTrack(*waveform, waveform->m_HighFrequencyAmplitudes, "m_HighFrequencyAmplitudes", invariants);
    }
}

void CheckApplePattern(std::string_view text, Invariants& invariants) {
    // A fresh string for each parse, since Answered would take text left by an earlier refusal for
    // an error of this one.
    std::string error;
    const auto summary = HapticPatternFile::ParseApplePattern(text, error);
    if (!Answered(summary.has_value(), error, "Apple pattern", invariants)) {
        return;
    }
    // The finite test is needed beside the lower bound, because infinity also passes ">= 0".
    invariants.Require(std::isfinite(summary->duration) && summary->duration >= 0.0f,
                       "Apple pattern: a duration of " + std::to_string(summary->duration) + " seconds");
    invariants.Require(std::isfinite(summary->peakIntensity) && summary->peakIntensity >= 0.0f &&
                           summary->peakIntensity <= 1.0f,
                       "Apple pattern: a peak of " + std::to_string(summary->peakIntensity));
}

}  // namespace

Invariants HapticPatternTarget::Run(std::string_view text) const {
    Invariants invariants;
    CheckWaveform(text, invariants);
    CheckApplePattern(text, invariants);
    return invariants;
}

}  // namespace Fuzz

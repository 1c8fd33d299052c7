/*
 * Turns the JSON text of haptic patterns into checked data, or into an error message and no value.
 * A waveform is read in two passes: ReadTimings and ReadTrack check the JSON types and copy the
 * numbers, then CheckSegments checks counts and ranges. An Apple pattern is not kept; its events
 * are only measured for total length and strongest intensity. CheckSegments is public so that
 * lists which did not come through ParseWaveform can be held to the same limits.
 */
#include "platform/services/HapticPatternFile.h"

#include <algorithm>
#include <cmath>

#include "platform/json/JsonText.h"

namespace Platform {

namespace {

// A missing track counts as success and leaves the list empty; ParseWaveform decides afterwards
// which tracks it needs. Ranges are not checked here either, that is left to CheckSegments.
bool ReadTrack(const nlohmann::json& file, const char* name, std::vector<float>& track, std::string& error) {
    const auto found = file.find(name);
    if (found == file.end()) {
        return true;
    }
    if (!found->is_array()) {
        error = std::string("\"") + name + "\" must be a list of strengths from 0 to 1";
        return false;
    }
    for (const nlohmann::json& value : *found) {
        if (!value.is_number()) {
            error = std::string("\"") + name + "\" holds " + value.dump() + ", which is not a number";
            return false;
        }
        track.push_back(value.get<float>());
    }
    return true;
}

bool ReadTimings(const nlohmann::json& file, std::vector<std::int64_t>& timings, std::string& error) {
    const auto found = file.find("m_Timings");
    if (found == file.end() || !found->is_array()) {
        error = "\"m_Timings\" must be a list of milliseconds";
        return false;
    }
    for (const nlohmann::json& value : *found) {
        // Stricter than the test for strengths: 20 is accepted, but 20.5 is refused and not
        // rounded.
        if (!value.is_number_integer()) {
            error = "\"m_Timings\" holds " + value.dump() + ", which is not a whole number of milliseconds";
            return false;
        }
        timings.push_back(value.get<std::int64_t>());
    }
    return true;
}

// Bounded before it becomes a float: a time past a float's range would not convert, and two
// huge ones would add up to no length at all.
std::optional<float> Seconds(const nlohmann::json& event, const char* name, float fallback, std::string& error) {
    const auto found = event.find(name);
    if (found == event.end()) {
        return fallback;
    }
    // A value that is not a number becomes -1, so it fails the range test below with the same
    // message as a negative time.
    const double seconds = found->is_number() ? found->get<double>() : -1.0;
    // Written as "not inside the range" so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0.0 && seconds <= HapticPatternFile::kMaxEventSeconds)) {
        error = std::string("an event's \"") + name + "\" must be 0 to " +
                std::to_string(static_cast<int>(HapticPatternFile::kMaxEventSeconds)) + " seconds, not " + found->dump();
        return std::nullopt;
    }
    return static_cast<float>(seconds);
}

// An event without a usable intensity counts as full strength, 1. The first HapticIntensity
// parameter decides, and its value is clamped, so 1.5 reads as 1.
float IntensityOf(const nlohmann::json& event) {
    const auto parameters = event.find("EventParameters");
    if (parameters == event.end() || !parameters->is_array()) {
        return 1.0f;
    }
    for (const nlohmann::json& parameter : *parameters) {
        // The object test has to come first, because value() throws on JSON of another type.
        if (parameter.is_object() && parameter.value("ParameterID", nlohmann::json()) == "HapticIntensity") {
            const nlohmann::json value = parameter.value("ParameterValue", nlohmann::json());
            return value.is_number() ? std::clamp(value.get<float>(), 0.0f, 1.0f) : 1.0f;
        }
    }
    return 1.0f;
}

}  // namespace

std::optional<HapticWaveform> HapticPatternFile::ParseWaveform(std::string_view text, std::string& error) {
    const JsonParseResult parsed = JsonText::Parse(text);
    if (!parsed.ok) {
        error = parsed.error;
        return std::nullopt;
    }
    if (!parsed.value.is_object()) {
        error = "a waveform must be a JSON object with \"m_Timings\" and its strengths";
        return std::nullopt;
    }
    HapticWaveform waveform;
    // The chain stops at the first reader that fails, so the error describes that list and is not
    // overwritten by a later one.
    if (!ReadTimings(parsed.value, waveform.m_Timings, error) ||
        !ReadTrack(parsed.value, "m_Amplitudes", waveform.m_Amplitudes, error) ||
        !ReadTrack(parsed.value, "m_LowFrequencyAmplitudes", waveform.m_LowFrequencyAmplitudes, error) ||
        !ReadTrack(parsed.value, "m_HighFrequencyAmplitudes", waveform.m_HighFrequencyAmplitudes, error)) {
        return std::nullopt;
    }
    const bool phone = !waveform.m_Amplitudes.empty();
    // One motor's list is enough to make this a controller waveform, and then both are checked
    // below. A file with only the low track is therefore refused: its high track has 0 strengths
    // for, say, 3 timings.
    const bool controller = !waveform.m_LowFrequencyAmplitudes.empty() || !waveform.m_HighFrequencyAmplitudes.empty();
    if (!phone && !controller) {
        error = "a waveform needs \"m_Amplitudes\", or \"m_LowFrequencyAmplitudes\" and \"m_HighFrequencyAmplitudes\"";
        return std::nullopt;
    }
    if ((phone && !CheckSegments(waveform.m_Timings, waveform.m_Amplitudes, "m_Amplitudes", error)) ||
        (controller && !CheckSegments(waveform.m_Timings, waveform.m_LowFrequencyAmplitudes, "m_LowFrequencyAmplitudes", error)) ||
        (controller && !CheckSegments(waveform.m_Timings, waveform.m_HighFrequencyAmplitudes, "m_HighFrequencyAmplitudes", error))) {
        return std::nullopt;
    }
    return waveform;
}

std::optional<HapticPatternFile::AppleSummary> HapticPatternFile::ParseApplePattern(std::string_view text, std::string& error) {
    const JsonParseResult parsed = JsonText::Parse(text);
    if (!parsed.ok) {
        error = parsed.error;
        return std::nullopt;
    }
    // The contains test guards the indexing, since reading a missing key from a const JSON object
    // is undefined.
    const nlohmann::json* pattern = parsed.value.is_object() && parsed.value.contains("Pattern") ? &parsed.value["Pattern"] : nullptr;
    if (pattern == nullptr || !pattern->is_array()) {
        error = "an Apple haptic pattern must be a JSON object with a \"Pattern\" list";
        return std::nullopt;
    }
    AppleSummary summary;
    bool anyEvent = false;
    for (const nlohmann::json& entry : *pattern) {
        if (!entry.is_object()) {
            error = "\"Pattern\" holds " + entry.dump() + ", which is not an object";
            return std::nullopt;
        }
        const auto found = entry.find("Event");
        if (found == entry.end()) {
            continue;
        }
        const nlohmann::json& event = *found;
        // An event that is not an object, or has no type, yields null here. Null equals none of
        // the four names, so it takes the same error path as an unknown type.
        const nlohmann::json type = event.is_object() ? event.value("EventType", nlohmann::json()) : nlohmann::json();
        if (type != "HapticTransient" && type != "HapticContinuous" && type != "AudioCustom" && type != "AudioContinuous") {
            error = "an event's \"EventType\" must be HapticTransient, HapticContinuous, AudioCustom or AudioContinuous, not " +
                    type.dump();
            return std::nullopt;
        }
        // The fallback is returned without a range check, so -1 marks a missing "Time" and stays
        // distinct from a real 0. A missing "EventDuration" is allowed and means 0, as for a
        // transient.
        const std::optional<float> time = Seconds(event, "Time", -1.0f, error);
        const std::optional<float> duration = Seconds(event, "EventDuration", 0.0f, error);
        if (!time || !duration || *time < 0.0f) {
            // Seconds has already written a message for a bad value; a missing "Time" writes none,
            // so it gets its own here.
            if (error.empty()) {
                error = "every event needs a \"Time\" in seconds";
            }
            return std::nullopt;
        }
        anyEvent = true;
        // Events may overlap and come in any order, so the length is the latest end and not a sum:
        // one at 0 s for 0.5 s and one at 0.2 s for 0.1 s give 0.5 s.
        summary.duration = std::max(summary.duration, *time + *duration);
        summary.peakIntensity = std::max(summary.peakIntensity, IntensityOf(event));
    }
    if (!anyEvent) {
        error = "the pattern has no event, so it would play nothing";
        return std::nullopt;
    }
    return summary;
}

bool HapticPatternFile::CheckSegments(std::span<const std::int64_t> timings, std::span<const float> amplitudes,
                                      std::string_view track, std::string& error) {
    const std::string name(track);
    // The count is checked before the values, so the scans below run over at most kMaxSegments
    // entries.
    if (timings.empty() || timings.size() > kMaxSegments) {
        error = "a waveform needs 1 to " + std::to_string(kMaxSegments) + " segments, not " + std::to_string(timings.size());
        return false;
    }
    if (amplitudes.size() != timings.size()) {
        error = name + " has " + std::to_string(amplitudes.size()) + " strengths for " + std::to_string(timings.size()) +
                " timings; give one per timing";
        return false;
    }
    // With both limits kept, a waveform lasts at most 256 x 10000 = 2,560,000 milliseconds, so its
    // total, and each timing, fits an int.
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0 || t > kMaxSegmentMilliseconds; })) {
        error = "every timing must be 0 to " + std::to_string(kMaxSegmentMilliseconds) + " milliseconds";
        return false;
    }
    // Negated for the same reason as in Seconds: a NaN strength must not pass.
    if (std::any_of(amplitudes.begin(), amplitudes.end(), [](float a) { return !(a >= 0.0f && a <= 1.0f); })) {
        error = name + " must hold strengths from 0 to 1";
        return false;
    }
    return true;
}

}  // namespace Platform

/*
 * Records each haptic call in one shared state and turns the controller part of it into rumbles on
 * the installed backend. The play, start, update and stop methods clean their numbers, call Record
 * and then the local Rumble, which is the one place that reaches the backend. Patterns are checked
 * first and then run as a routine that sends a segment, waits and sends the next. A generation
 * number in the shared state ties those routines to StopContinuous: each keeps the number it
 * started with and ends once the current one differs.
 */
#include "platform/services/HapticsService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <unordered_set>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/services/HapticPatternFile.h"

namespace Platform {

namespace {

struct Feel {
    float low;
    float high;
    int milliseconds;
};

// How each preset feels on a controller: impacts short, notifications longer, the heavier ones
// on the slow motor and the sharper ones on the fast motor. Indexed by HapticTypes.
constexpr std::array<Feel, 10> kPresetFeels = {{
    {0.10f, 0.35f, 20},   // selection
    {0.45f, 0.70f, 120},  // success
    {0.60f, 0.40f, 160},  // warning
    {0.80f, 0.30f, 240},  // failure
    {0.25f, 0.50f, 30},   // light impact
    {0.50f, 0.60f, 45},   // medium impact
    {0.90f, 0.50f, 70},   // heavy impact
    {0.40f, 1.00f, 25},   // rigid impact
    {0.60f, 0.20f, 60},   // soft impact
    {0.00f, 0.00f, 0},    // none
}};

// The single state behind the static methods, created at first use by Current(). `recent` is a
// ring: recentNext is the slot to write next and recentSize the number of valid entries.
// warnedFiles holds hashes, so no view of a caller's data is kept.
struct State {
    std::unique_ptr<IHapticsBackend> backend;
    std::array<int, kHapticCallKindCount> counts{};
    std::array<HapticCall, HapticsService::kRecentCalls> recent{};
    std::size_t recentNext = 0;
    std::size_t recentSize = 0;
    std::uint64_t patternGeneration = 0;  // a stop moves it on, which ends the patterns playing
    std::unordered_set<std::size_t> warnedFiles;
};

State& Current() {
    static State state;
    return state;
}

// Values come from authored scene data; the motors only ever see 0 to 1.
float Strength(float value) {
    // NaN is handled apart because clamp would hand it back unchanged.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void Record(HapticCall call) {
    State& state = Current();
    ++state.counts[static_cast<std::size_t>(call.kind)];
    state.recent[state.recentNext] = call;
    // Wraps from slot 63 to 0, after which each new call overwrites the oldest; the size stops
    // growing at 64.
    state.recentNext = (state.recentNext + 1) % state.recent.size();
    state.recentSize = std::min(state.recentSize + 1, state.recent.size());
}

// Does nothing when the call has rumble turned off or no backend is installed. A length of 0 is
// still passed on, because StopContinuous depends on it to silence the motors.
void Rumble(bool allowed, float low, float high, int milliseconds, int controller) {
    if (State& state = Current(); allowed && state.backend) {
        state.backend->Rumble(Strength(low), Strength(high), std::max(milliseconds, 0), controller);
    }
}

// One warning per bad file for the whole run: a tap that replays it must not flood the log.
void WarnOnce(std::string_view file, const std::string& error) {
    // insert() reports true only the first time a hash goes in, so repeats stay silent until
    // ResetRecord clears the set.
    if (Current().warnedFiles.insert(std::hash<std::string_view>{}(file)).second) {
        Log::Warning("[HapticsService] a haptic pattern is not played: " + error);
    }
}

// Lets a waveform, which has no text of its own here, be identified for WarnOnce by the raw bytes
// of its timings. The view borrows the span's memory.
std::string_view BytesOf(std::span<const std::int64_t> timings) {
    return {reinterpret_cast<const char*>(timings.data()), timings.size_bytes()};
}

float Peak(std::span<const float> track) {
    return track.empty() ? 0.0f : *std::max_element(track.begin(), track.end());
}

// Added up as whole milliseconds before the division, so 100, 250 and 150 give exactly 0.5.
float Seconds(std::span<const std::int64_t> timings) {
    return static_cast<float>(std::accumulate(timings.begin(), timings.end(), std::int64_t{0})) / 1000.0f;
}

// The reason the pattern cannot play, or empty when it can; `summary` gets the Apple pattern's.
std::string CheckPattern(const HapticsService::Pattern& call, HapticPatternFile::AppleSummary& summary,
                         std::string_view& badFile) {
    std::string error;
    // An empty part is skipped and not refused, so a pattern may carry just one of the three.
    if (!call.iosPattern.empty()) {
        const auto apple = HapticPatternFile::ParseApplePattern(call.iosPattern, error);
        if (!apple) {
            badFile = call.iosPattern;
            return "Apple pattern: " + error;
        }
        summary = *apple;
    }
    if (!call.androidTimings.empty() &&
        !HapticPatternFile::CheckSegments(call.androidTimings, call.androidAmplitudes, "m_Amplitudes", error)) {
        badFile = BytesOf(call.androidTimings);
        return "Android waveform: " + error;
    }
    if (!call.rumbleTimings.empty()) {
        // Set before the checks because all the failures in this block share it; the caller reads
        // it only when an error comes back.
        badFile = BytesOf(call.rumbleTimings);
        if (!HapticPatternFile::CheckSegments(call.rumbleTimings, call.rumbleLow, "m_LowFrequencyAmplitudes", error) ||
            !HapticPatternFile::CheckSegments(call.rumbleTimings, call.rumbleHigh, "m_HighFrequencyAmplitudes", error)) {
            return "rumble waveform: " + error;
        }
        // Keeps the index used by DoRumblePattern in range: with 4 segments, 0 to 3 are accepted
        // and 4 is refused. A negative number passes and means no repeat.
        if (call.rumbleRepeat >= static_cast<int>(call.rumbleTimings.size())) {
            return "rumble waveform: it repeats from segment " + std::to_string(call.rumbleRepeat) + " of " +
                   std::to_string(call.rumbleTimings.size()) + "; give -1 or a segment of the waveform";
        }
    }
    return {};
}

// The spans are kept across waits without copying the lists. CheckPattern must have passed them
// first, since nothing here checks that the lists are equally long and not empty.
Routine DoRumblePattern(std::span<const std::int64_t> timings, std::span<const float> low, std::span<const float> high,
                         int repeat, int controller, std::uint64_t generation) {
    std::size_t segment = 0;
    // Tested again after each wait, so a stop made during a segment keeps the next one from being
    // sent.
    while (Current().patternGeneration == generation) {
        if (segment == timings.size()) {
            if (repeat < 0) {
                co_return;
            }
            // With 3 segments and a repeat of 1, the order is 0, 1, 2, 1, 2 and so on until a
            // stop.
            segment = static_cast<std::size_t>(repeat);
        }
        const auto milliseconds = static_cast<int>(timings[segment]);
        Rumble(true, low[segment], high[segment], milliseconds, controller);
        ++segment;
        // A repeating waveform of empty segments must not spin within one frame.
        co_await (milliseconds > 0 ? RealtimeSeconds(static_cast<float>(milliseconds) / 1000.0f) : NextFrame());
    }
}

}  // namespace

void HapticsService::PlayPreset(HapticTypes type, bool, bool rumble, int controller, Component*) {
    if (static_cast<std::size_t>(type) >= kPresetFeels.size()) {
        type = HapticTypes::None;  // a number from authored data that names no preset
    }
    const Feel& feel = kPresetFeels[static_cast<std::size_t>(type)];
    Record({HapticCallKind::Preset, type, type == HapticTypes::None ? 0.0f : 1.0f, 0.0f,
            static_cast<float>(feel.milliseconds) / 1000.0f, controller});
    // None has a length of 0 and is only recorded. Sent on, it would be a zero rumble, which in
    // SDL cancels whatever is already rumbling.
    if (feel.milliseconds > 0) {
        Rumble(rumble, feel.low, feel.high, feel.milliseconds, controller);
    }
}

void HapticsService::PlayTransient(float intensity, float sharpness, bool rumble, int controller, Component*) {
    Record({HapticCallKind::Transient, HapticTypes::None, Strength(intensity), Strength(sharpness),
            static_cast<float>(kTransientMilliseconds) / 1000.0f, controller});
    // The slow motor takes the intensity and the fast one intensity times sharpness: 0.8 and 0.5
    // give 0.8 and 0.4. Both factors are clamped before multiplying, so an intensity of 2 counts
    // as 1 and does not double the fast motor.
    Rumble(rumble, intensity, Strength(intensity) * Strength(sharpness), kTransientMilliseconds, controller);
}

void HapticsService::PlayTransientPerPlatform(const PerPlatformTransient& call, Component*) {
    // The record has no fields for motors, so the low strength is stored as intensity and the high
    // one as sharpness.
    Record({HapticCallKind::TransientPerPlatform, HapticTypes::None, Strength(call.rumbleLow), Strength(call.rumbleHigh),
            static_cast<float>(kTransientMilliseconds) / 1000.0f, call.controller});
    Rumble(call.rumbleOn, call.rumbleLow, call.rumbleHigh, kTransientMilliseconds, call.controller);
}

void HapticsService::StartContinuous(float intensity, float sharpness, float duration, HapticTypes oldIosFallback,
                                     bool rumble, int controller, bool, bool, Component*) {
    // A NaN or infinite duration is recorded as 0. The duration goes only into the record; the
    // rumble below is held for the fixed time, so it lasts only while UpdateContinuous keeps
    // renewing it.
    const float seconds = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    Record({HapticCallKind::ContinuousStart, oldIosFallback, Strength(intensity), Strength(sharpness), seconds, controller});
    Rumble(rumble, intensity, Strength(intensity) * Strength(sharpness), kContinuousHoldMilliseconds, controller);
}

void HapticsService::UpdateContinuous(float intensity, float sharpness, bool rumble, int controller, bool) {
    Record({HapticCallKind::ContinuousUpdate, HapticTypes::None, Strength(intensity), Strength(sharpness), 0.0f, controller});
    Rumble(rumble, intensity, Strength(intensity) * Strength(sharpness), kContinuousHoldMilliseconds, controller);
}

void HapticsService::StopContinuous(bool rumble) {
    Record({HapticCallKind::ContinuousStop, HapticTypes::None, 0.0f, 0.0f, 0.0f, -1});
    // Moved on even when `rumble` is false, so patterns end whether or not the motors are silenced
    // here.
    ++Current().patternGeneration;
    Rumble(rumble, 0.0f, 0.0f, 0, -1);
}

// Each call is recorded exactly once, on the refused path or after the checks, and always before
// it is known whether anything will rumble.
void HapticsService::PlayPattern(const Pattern& call, Component* host) {
    HapticPatternFile::AppleSummary apple;
    std::string_view badFile;
    if (const std::string error = CheckPattern(call, apple, badFile); !error.empty()) {
        WarnOnce(badFile, error);
        Record({HapticCallKind::Pattern, call.oldIosFallback, 0.0f, 0.0f, 0.0f, call.controller});
        return;
    }
    // The strongest and the longest of the parts describe the call; a missing part counts as 0. An
    // Apple peak of 0.6 with a low track peaking at 0.9 is recorded as 0.9.
    const float intensity = std::max({apple.peakIntensity, Peak(call.androidAmplitudes), Peak(call.rumbleLow), Peak(call.rumbleHigh)});
    const float duration = std::max({apple.duration, Seconds(call.androidTimings), Seconds(call.rumbleTimings)});
    Record({HapticCallKind::Pattern, call.oldIosFallback, intensity, 0.0f, duration, call.controller});
    if (!call.rumbleOn || call.rumbleTimings.empty() || !Current().backend) {
        return;
    }
    if (host == nullptr) {
        // Without a host there is no routine to wait between segments, so one steady rumble stands
        // in, with each motor at its own peak even if the peaks lie in different segments.
        Rumble(true, Peak(call.rumbleLow), Peak(call.rumbleHigh), static_cast<int>(duration * 1000.0f), call.controller);
        return;
    }
    // Takes the generation as it is now, so earlier stops do not matter and the next one ends this
    // pattern along with the others playing.
    host->StartRoutine(DoRumblePattern(call.rumbleTimings, call.rumbleLow, call.rumbleHigh, call.rumbleRepeat,
                                        call.controller, Current().patternGeneration),
                       "DoRumblePattern");
}

int HapticsService::CallCount(HapticCallKind kind) {
    return Current().counts[static_cast<std::size_t>(kind)];
}

std::vector<HapticCall> HapticsService::RecentCalls() {
    const State& state = Current();
    std::vector<HapticCall> calls;
    // Finds the oldest entry. Adding the ring's size before subtracting keeps the unsigned sum
    // from wrapping: after 3 calls it is (3 + 64 - 3) % 64 = 0, and in a full ring with recentNext
    // at 3 it is 3.
    const std::size_t first = (state.recentNext + state.recent.size() - state.recentSize) % state.recent.size();
    for (std::size_t i = 0; i < state.recentSize; ++i) {
        calls.push_back(state.recent[(first + i) % state.recent.size()]);
    }
    return calls;
}

// The backend and the pattern generation are left alone, so patterns already playing go on. The
// old entries need no clearing, since a size of 0 hides them.
void HapticsService::ResetRecord() {
    State& state = Current();
    state.counts = {};
    state.recentNext = 0;
    state.recentSize = 0;
    state.warnedFiles.clear();
}

// The previous backend is destroyed here. A pattern that is playing looks the backend up at each
// segment, so it carries on with the new one, or silently after a null.
void HapticsService::Install(std::unique_ptr<IHapticsBackend> backend) {
    Current().backend = std::move(backend);
}

}  // namespace Platform

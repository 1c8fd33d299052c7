#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/services/HapticCall.h"
#include "platform/services/HapticTypes.h"
#include "platform/services/IHapticsBackend.h"

namespace Platform {

class Component;

// Static front of the haptics. Every call is recorded (counted per kind since the run began, the
// last kRecentCalls kept in full), whether or not anything can vibrate; the installed backend
// then turns what a call asks for into motor strengths (the desktop rumbles a game controller).
// Until a backend is installed, and after Install(nullptr), calls are only recorded.
// What this front does on every target:
// - presets, transients and continuous vibrations become rumbles of a fixed feel per kind;
// - a pattern plays its controller waveform segment by segment, as a routine on `host` (without
//   a host: its strongest segment for its whole length), so the waveform's lists must live as
//   long as the host does (a step's own asset does);
// - a pattern whose files cannot be played plays nothing and logs one warning per bad file.
// What it leaves to the phone backends (Android's VibrationEffect, iOS Core Haptics): the phone
// waveform, Apple's pattern text, the "vibrate without support" fallbacks and threaded calls.
class HapticsService {
public:
    static constexpr std::size_t kRecentCalls = 64;
    // A continuous vibration is kept up by its updates; each holds the motors this long, so a
    // slow frame does not let them drop, and a missed stop does not leave them running.
    static constexpr int kContinuousHoldMilliseconds = 100;
    static constexpr int kTransientMilliseconds = 40;

    struct PerPlatformTransient {
        bool iosOn = true;
        float iosIntensity = 1.0f;
        float iosSharpness = 1.0f;
        bool androidOn = true;
        float androidIntensity = 1.0f;
        float androidSharpness = 1.0f;
        bool androidWithoutSupport = false;
        bool rumbleOn = true;
        float rumbleLow = 1.0f;
        float rumbleHigh = 1.0f;
        int controller = -1;
        bool threaded = true;
    };

    // Empty lists stand for a file that is not there.
    struct Pattern {
        bool iosOn = true;
        std::string_view iosPattern;
        bool androidOn = true;
        std::span<const std::int64_t> androidTimings;
        std::span<const float> androidAmplitudes;
        int androidRepeat = -1;
        bool androidWithoutSupport = false;
        bool rumbleOn = true;
        std::span<const std::int64_t> rumbleTimings;
        std::span<const float> rumbleLow;
        std::span<const float> rumbleHigh;
        int rumbleRepeat = -1;  // the segment a waveform starts again from once it ends; -1 plays it once
        HapticTypes oldIosFallback = HapticTypes::Selection;
        int controller = -1;
        bool threaded = false;
    };

    static void PlayPreset(HapticTypes type, bool vibrateIfUnsupported, bool rumble, int controller, Component* host);
    static void PlayTransient(float intensity, float sharpness, bool rumble, int controller, Component* host);
    static void PlayTransientPerPlatform(const PerPlatformTransient& call, Component* host);
    static void StartContinuous(float intensity, float sharpness, float duration, HapticTypes oldIosFallback, bool rumble,
                                int controller, bool threaded, bool fullIntensity, Component* host);
    static void UpdateContinuous(float intensity, float sharpness, bool rumble, int controller, bool threaded);
    // Also ends the patterns that are playing.
    static void StopContinuous(bool rumble);
    static void PlayPattern(const Pattern& call, Component* host);

    static int CallCount(HapticCallKind kind);
    // Oldest first.
    static std::vector<HapticCall> RecentCalls();
    // A new run: counts and recent calls start again (tests).
    static void ResetRecord();

    static void Install(std::unique_ptr<IHapticsBackend> backend);
};

}  // namespace Platform

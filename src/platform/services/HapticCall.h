#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/services/HapticTypes.h"

namespace Platform {

// What the game asked of the haptics service, one entry per call.
enum class HapticCallKind : std::uint8_t {
    Preset,
    Transient,
    TransientPerPlatform,
    ContinuousStart,
    ContinuousUpdate,
    ContinuousStop,
    Pattern,
};

inline constexpr std::size_t kHapticCallKindCount = 7;

// The names the dump and the scripts use.
inline constexpr std::array<std::string_view, kHapticCallKindCount> kHapticCallKindNames = {
    "preset", "transient", "transientPerPlatform", "continuousStart", "continuousUpdate", "continuousStop", "pattern",
};

constexpr std::string_view ToString(HapticCallKind kind) {
    return kHapticCallKindNames[static_cast<std::size_t>(kind)];
}

// Intensity and sharpness run 0 to 1; duration is in seconds (0 for a call that only changes or
// ends what is playing). A pattern that was refused is recorded with intensity and duration 0.
struct HapticCall {
    HapticCallKind kind = HapticCallKind::Preset;
    HapticTypes preset = HapticTypes::None;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;
    int controller = -1;
};

}  // namespace Platform

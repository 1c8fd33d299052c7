#pragma once

#include <cstdint>

namespace Platform {

// The phone's ready-made haptic kinds, in the order their numbers are authored in the scenes.
enum class HapticTypes : std::uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

}  // namespace Platform

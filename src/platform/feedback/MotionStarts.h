#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Platform {

// The kinds of motion a feedback step shows the player.
enum class MotionKind : std::uint8_t { Position, Scale, Spawn };
inline constexpr std::size_t kMotionKindCount = 3;
inline constexpr std::array<std::string_view, kMotionKindCount> kMotionKindNames{"position", "scale", "spawn"};

// How many motions of each kind have started since the run began: a movement or a scaling that
// set off, an object that was spawned. A play that moves nothing (no target, an empty pool, a
// movement already running that does not take another) does not count.
class MotionStarts {
public:
    static void Count(MotionKind kind);
    static int Of(MotionKind kind);
    // A new run (tests).
    static void Reset();
};

}  // namespace Platform

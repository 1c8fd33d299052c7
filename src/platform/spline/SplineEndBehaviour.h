#pragma once

#include <cstdint>

namespace Platform {

// What a follower does when its motion carries it past either end of its path.
// Loop: continues from the other end with the overshoot kept (the coins' endless ride).
// PingPong: turns round at the end, the overshoot carried back the other way.
// Stop: stays at the end it reached until its speed points back into the path.
enum class SplineEndBehaviour : std::uint8_t { Loop, PingPong, Stop };

}  // namespace Platform

#pragma once

#include <cstdint>

namespace Platform {

// Which way a feedback sequence runs: Normal from its first step to its last, each movement from
// its start to its end; Reversed from the last step back to the first, each movement backwards.
enum class PlayDirection : std::uint8_t { Normal, Reversed };

}  // namespace Platform

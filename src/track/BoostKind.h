#pragma once

#include <cstddef>

namespace Korvel::Track {

// The three boosts a rewarded advertisement buys, in the order the game screen lists them.
enum class BoostKind : std::size_t { Speed, Income, SpecialCoin };

inline constexpr std::size_t kBoostKindCount = 3;

}  // namespace Korvel::Track

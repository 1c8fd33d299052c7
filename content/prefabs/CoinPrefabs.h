#pragma once

#include <string_view>

namespace Platform {
class PrefabRegistry;
}

namespace Content {

inline constexpr std::string_view kCoinPrefab = "Coin";
inline constexpr std::string_view kSpecialCoinPrefab = "SpecialCoin";
inline constexpr std::string_view kIncomeTextPrefab = "IncomeText";
inline constexpr std::string_view kIncomeGatePrefab = "IncomeGate";
// The layer of every coin's body: coins meet gates and platform edges, never each other.
inline constexpr int kCoinLayer = 8;

// The templates the coin track copies: a coin with its ten level models, the special coin, the
// floating amount over a gate, and a gate slot.
void RegisterTrackPrefabs(Platform::PrefabRegistry& prefabs);

}  // namespace Content

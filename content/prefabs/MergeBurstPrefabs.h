#pragma once

#include <string_view>

namespace Platform {
class FeedbackPlayer;
class PrefabRegistry;
}  // namespace Platform

namespace Content {

inline constexpr std::string_view kMergeBurstPrefab = "MergeBurst";
inline constexpr std::string_view kMergeSparkPrefab = "MergeSpark";
// From a burst's spawn until its sparks have flown and it has switched itself off.
inline constexpr float kMergeBurstSeconds = 0.6f;

// The burst a merge ends in: a handful of pooled sparks flying out from where the new coin
// appears and fading as they go.
void RegisterMergeBurstPrefabs(Platform::PrefabRegistry& prefabs);

// Adds to `player` the step that spawns a burst at the player's object, from a few bursts shared
// by every coin, each handing out its sparks.
void AddMergeBurst(Platform::FeedbackPlayer& player);

}  // namespace Content

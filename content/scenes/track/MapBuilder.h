#pragma once

#include <cstdint>

namespace Korvel::Track {
class MapController;
}

namespace Content::MapBuilder {

inline constexpr int kMapCount = 3;
inline constexpr int kGateSlots = 12;  // the largest "Income" value
inline constexpr int kStages = 2;      // gate counts 1-11 and 12
inline constexpr float kCoinDefaultSpeed = 5.0f;

// Map `index` (0-based) of the game: its platform stages, the stock path and the spiral, the
// gate slots, the camera holder with its camera, and the track that runs it all. Inactive.
Korvel::Track::MapController& BuildMap(int index);

}  // namespace Content::MapBuilder

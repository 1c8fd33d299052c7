#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplinePath.h"

namespace Korvel::Track {

class CoinController;

// The stock lane of a track: new coins are made from the coin template and wait on the stock
// path, one place behind another, until the head is let onto the spiral's entry. It works on
// the track's coin lists and paths, handed in; when to let a coin on is the track's.
class StockQueue {
public:
    static constexpr float kNoRidingCoinGap = 999.0f;
    static constexpr float kStockRunSpeed = 9.0f;
    // The most coins one track holds: far more than play puts on a map (m_MaxCoins, 80 by
    // default, and a few rewarded ones past it), few enough that a save or a remote value
    // edited far beyond them cannot stall the game.
    static constexpr std::int32_t kMostCoins = 1000;

    using Coins = std::vector<Platform::Ref<CoinController>>;
    struct Parts {
        Coins& waiting;
        Coins& riding;
        Platform::Ref<Platform::SplinePath>& stock;
        Platform::Ref<Platform::SplinePath>& spiral;
        Platform::Ref<Platform::GameObject>& holder;  // the parent of the track's coins
        std::string& coinTemplate;
        float& stockPos;   // where the first waiting coin stands
        float& stockEnd;   // where the stock path ends
        float& entry;      // where a coin enters the spiral
    };

    explicit StockQueue(Parts _parts);

    // The save is outside input: a count edited far beyond play would build coins until the
    // game stalls. A track builds at most `kMostCoins`, lowest levels first; `_counts` keeps the
    // counts it builds, which are returned.
    static std::vector<std::int32_t> BuildableCounts(std::vector<std::int32_t>& _counts, std::int32_t _mapIndex);
    // Adds `_delta` to the saved count of `_level` (from 1), the list growing to hold that level.
    static void Count(std::vector<std::int32_t>& _counts, std::int32_t _level, std::int32_t _delta);

    // A coin of the template under `_parent`, not yet on any list; none when the template
    // makes no coin.
    CoinController* MakeCoin(const Platform::Ref<Platform::GameObject>& _parent) const;
    // A new coin of `_level` at the end of the queue; the caller lists it.
    CoinController* Enqueue(std::int32_t _level);
    // How near the spiral's entry the nearest riding coin is.
    float GapAtEntry() const;
    // Whether a waiting coin can still get on, the entry needing `_minGap` clear each side. The
    // riders go round together and keep their spacing, so one gets on only where two of them
    // stand further apart than that stretch.
    bool SpiralHasRoom(float _minGap) const;
    // The head of the queue runs to the end of the stock path, the others moving up behind it,
    // and rides the spiral from its entry at `_speed`.
    Platform::Ref<CoinController> PlaceHead(float _speed);

private:
    void SpaceOut();

    Parts m_Parts;
};

}  // namespace Korvel::Track

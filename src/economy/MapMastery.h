#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/local/IncrementalData.h"
#include "data/remote/PrestigeData.h"
#include "economy/IncrementalProperty.h"

namespace Korvel::Economy {

// What the upgrades of every unlocked map earn together, so an old map keeps counting once the
// player has moved on: each upgrade of each map adds m_MasteryBonus to all income for every
// m_MasteryLevels levels bought, and once more when it reaches its last level. The bonus is in
// every coin's value, so the gates, the rates shown, the maps not shown and the time away pay it
// alike.
class MapMastery {
public:
    // One upgrade of one map and what its level gives.
    struct Share {
        std::int32_t map = 0;
        std::size_t property = 0;
        std::int64_t level = 0;  // the level index bought
        bool last = false;       // the table's last level
        std::int64_t steps = 0;
    };
    // The shares of the saved levels of maps 0 to `_lastMap` (the last unlocked), against the
    // tables of `_properties`; a save and a table that do not fit are read as far as both go.
    static std::vector<Share> SharesOf(const std::vector<Data::Local::IncrementalData::MapData>& _maps,
                                       const std::vector<IncrementalProperty>& _properties, std::int32_t _lastMap,
                                       const Data::Remote::PrestigeData& _tuning);
    // The steps of those shares together.
    static std::int64_t StepsOf(const std::vector<Data::Local::IncrementalData::MapData>& _maps,
                                const std::vector<IncrementalProperty>& _properties, std::int32_t _lastMap,
                                const Data::Remote::PrestigeData& _tuning);
    // The first share of `_after` that gained a step since `_before` by a purchase: its upgrade's
    // level rose on the same map. Steps a new tuning or another save gives are no purchase, and
    // a start over only takes steps away.
    static std::optional<Share> StepBought(const std::vector<Share>& _before, const std::vector<Share>& _after);
    // The steps of `_shares` together.
    static std::int64_t Sum(const std::vector<Share>& _shares);
    // 1 + steps x m_MasteryBonus: the factor on all income; 1 for unusable tuning.
    static double BonusFor(std::int64_t _steps, const Data::Remote::PrestigeData& _tuning);
    // The factor of the game as it stands: 1 before the save and the remote texts are in.
    static double Current();
    // The steps of the game as it stands: 0 before the save and the remote texts are in.
    static std::int64_t CurrentSteps();
    // The shares of the game as it stands: none before the save and the remote texts are in.
    static std::vector<Share> CurrentShares();
};

}  // namespace Korvel::Economy

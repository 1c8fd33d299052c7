#pragma once

#include <cstdint>

#include "data/local/GameData.h"
#include "data/remote/Parameters.h"
#include "economy/IncrementalManager.h"

namespace Korvel::Track {

// The unlocked maps beside the shown one: whether one of them has something worth going back
// for, an upgrade the balance pays for now and the map has use for (room for a coin, three coins
// of a level to merge, a gate still to open).
class OldMaps {
public:
    struct Worth {
        bool back = false;  // a map before the shown one
        bool on = false;    // an unlocked map after it
    };

    static Worth WorthBuying(const Data::Local::GameData& _record, const Economy::IncrementalManager& _incremental,
                             const Data::Remote::Parameters& _tuning);
    static bool WorthBuyingOn(const Data::Local::GameData& _record, std::int32_t _mapIndex,
                              const Economy::IncrementalManager& _incremental, const Data::Remote::Parameters& _tuning);
};

}  // namespace Korvel::Track

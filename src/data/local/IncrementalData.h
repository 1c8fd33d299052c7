#pragma once

#include <vector>

#include "core/LocalData.h"
#include "data/local/IncrementalProperty.h"

namespace Korvel::Data::Local {

// Per map, the level of each upgrade property, in the order of the remote property list.
struct IncrementalData : Core::LocalData<IncrementalData> {
    // One map's saved levels. A new map holds three pairs with no id at level 0 until the first
    // purchase there writes one pair per property.
    struct MapData : Core::LocalData<MapData> {
        std::vector<IncrementalProperty> m_Data = std::vector<IncrementalProperty>(3);

        template <class V>
        void Fields(V& v) {
            v("m_Data", m_Data);
        }
    };

    std::vector<MapData> m_Maps = std::vector<MapData>(3);

    template <class V>
    void Fields(V& v) {
        v("m_Maps", m_Maps);
    }
};

}  // namespace Korvel::Data::Local

#pragma once

#include <cstdint>
#include <string>

#include "core/LocalData.h"

namespace Korvel::Data::Local {

// The level the player owns of one upgrade property on one map. Not the economy's tunable
// property of the same name: this is only the saved pair.
struct IncrementalProperty : Core::LocalData<IncrementalProperty> {
    std::string m_Id;
    std::int32_t m_LevelIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("m_Id", m_Id);
        v("m_LevelIndex", m_LevelIndex);
    }
};

}  // namespace Korvel::Data::Local

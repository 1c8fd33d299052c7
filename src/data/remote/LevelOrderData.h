#pragma once

#include <string>
#include <vector>

#include "core/RemoteData.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// The level scenes in play order.
struct LevelOrderData : Core::RemoteData {
    std::vector<std::string> m_LevelList;

    template <class V>
    void Fields(V& v) {
        v("m_LevelList", m_LevelList);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote

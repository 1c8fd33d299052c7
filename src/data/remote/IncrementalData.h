#pragma once

#include <cstddef>
#include <vector>

#include "core/RemoteData.h"
#include "economy/IncrementalProperty.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// The upgrade properties with their tables of levels. Order matters: saved per-map levels are
// matched to it by position, and the track reads entry 2 as the income property.
struct IncrementalData : Core::RemoteData {
    // Add coin, merge and income: the track reaches the income property at index 2.
    static constexpr std::size_t kMinimumPropertyCount = 3;

    std::vector<Economy::IncrementalProperty> m_List;

    template <class V>
    void Fields(V& v) {
        v("m_List", m_List);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote

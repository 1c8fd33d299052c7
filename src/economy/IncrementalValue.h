#pragma once

#include <cstdint>

namespace Korvel::Economy {

// One level of an upgrade property: its base price (before the map factor) and what it gives.
struct IncrementalValue {
    std::int64_t m_Cost = 0;
    float m_Value = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("m_Cost", m_Cost);
        v("m_Value", m_Value);
    }
};

}  // namespace Korvel::Economy

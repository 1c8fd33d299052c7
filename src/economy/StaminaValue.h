#pragma once

#include "economy/IncrementalValue.h"

namespace Korvel::Economy {

// A level that also carries a stamina cap; part of the economy's vocabulary, unused in play.
struct StaminaValue : IncrementalValue {
    float m_MaxStamina = 0.0f;

    template <class V>
    void Fields(V& v) {
        IncrementalValue::Fields(v);
        v("m_MaxStamina", m_MaxStamina);
    }
};

}  // namespace Korvel::Economy

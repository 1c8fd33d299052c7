#pragma once

#include <cstdint>
#include <string>

#include "core/LocalData.h"

namespace Korvel::Data::Local {

// An amount of money. m_MaxValue is carried in the file but is no cap: nothing sets or reads it.
struct Currency : Core::LocalData<Currency> {
    std::int64_t m_Value = 0;
    std::int32_t m_MaxValue = 0;
    std::string m_Title = "Coin";  // for display only, not saved

    template <class V>
    void Fields(V& v) {
        v("m_Value", m_Value);
        v("m_MaxValue", m_MaxValue);
    }
};

}  // namespace Korvel::Data::Local

#pragma once

#include "core/LocalData.h"

namespace Korvel::Data::Local {

// The player's sound and haptics switches.
struct SettingsData : Core::LocalData<SettingsData> {
    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;

    template <class V>
    void Fields(V& v) {
        v("m_IsSoundOn", m_IsSoundOn);
        v("m_IsHapticOn", m_IsHapticOn);
    }
};

}  // namespace Korvel::Data::Local

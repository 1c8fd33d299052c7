#pragma once

#include <cstdint>
#include <vector>

#include "core/LocalData.h"
#include "data/local/CurrencyData.h"
#include "data/local/IncrementalData.h"
#include "data/local/MapData.h"
#include "data/local/SettingsData.h"

namespace Korvel::Data::Local {

// Everything the player keeps from one run of the app to the next: the save file's root.
// Level and map indices are zero-based; the player sees them plus one.
struct GameData : Core::LocalData<GameData> {
    std::int32_t m_CurrentLevelIndex = 0;
    std::int32_t m_ActiveMapIndex = 0;
    std::int32_t m_LastMapIndex = 0;
    SettingsData m_Settings;
    CurrencyData m_Currencies{"Currency"};
    CurrencyData m_InGameCurrencies{"In Game Currency"};
    IncrementalData m_IncrementalData;
    std::vector<MapData> m_MapsData = std::vector<MapData>(3);
    std::int32_t m_MergeLevelIndex = 2;  // carried in the file; the per-map value is the one in use
    std::int32_t m_CurrentInterPopUpRankIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("m_CurrentLevelIndex", m_CurrentLevelIndex);
        v("m_ActiveMapIndex", m_ActiveMapIndex);
        v("m_LastMapIndex", m_LastMapIndex);
        v("m_Settings", m_Settings);
        v("m_Currencies", m_Currencies);
        v("m_InGameCurrencies", m_InGameCurrencies);
        v("m_IncrementalData", m_IncrementalData);
        v("m_MapsData", m_MapsData);
        v("m_MergeLevelIndex", m_MergeLevelIndex);
        v("m_CurrentInterPopUpRankIndex", m_CurrentInterPopUpRankIndex);
    }
};

}  // namespace Korvel::Data::Local

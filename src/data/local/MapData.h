#pragma once

#include <cstdint>
#include <vector>

#include "core/LocalData.h"

namespace Korvel::Data::Local {

// What the player keeps of one map: the coins on its track and its income per second.
struct MapData : Core::LocalData<MapData> {
    // Entry k counts the coins of level k + 1; a new map starts with one level-1 coin.
    std::vector<std::int32_t> m_CoinListWithCount = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t m_IncomeFlag = 1;  // carried in the file; nothing reads it
    float m_SecCoinValue = 0.0f;
    std::int32_t m_MaxCoins = 80;
    std::int32_t m_MergeLevelIndex = 2;

    template <class V>
    void Fields(V& v) {
        v("m_CoinListWithCount", m_CoinListWithCount);
        v("m_IncomeFlag", m_IncomeFlag);
        v("m_SecCoinValue", m_SecCoinValue);
        v("m_MaxCoins", m_MaxCoins);
        v("m_MergeLevelIndex", m_MergeLevelIndex);
    }
};

}  // namespace Korvel::Data::Local

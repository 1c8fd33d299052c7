#include "app/BaseRates.h"

#include "data/PlayerData.h"
#include "track/MapController.h"
#include "track/CoinController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"

std::vector<double> BaseRatesOfMaps() {
    std::vector<double> rates;
    const auto* maps = Korvel::Track::MapManager::Instance();
    const auto* player = Korvel::Data::PlayerData::Instance();
    if (maps == nullptr || player == nullptr) {
        return rates;
    }
    for (std::size_t index = 0; index < maps->m_MapList.size() && static_cast<int>(index) <= player->m_Data.m_LastMapIndex; ++index) {
        const Korvel::Track::MapController* map = maps->m_MapList[index].Get();
        const Korvel::Track::PlatformController* track = map != nullptr ? map->m_PlatformController.Get() : nullptr;
        double rate = 0.0;
        if (track != nullptr && track->m_TourTime > 0.0f) {
            double riding = 0.0;
            for (const auto& coin : track->m_ActiveCoins) {
                if (const auto* shown = coin.Get()) {
                    riding += static_cast<double>(shown->m_CoinAmount);
                }
            }
            rate = riding * static_cast<double>(track->GateCount()) / static_cast<double>(track->m_TourTime);
        }
        rates.push_back(rate);
    }
    return rates;
}

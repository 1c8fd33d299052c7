/*
 * Collects the base earning rate of each unlocked map, in map order, from the live tracks or else
 * from the player's record.
 */
#include "app/BaseRates.h"

#include "data/PlayerData.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"

std::vector<double> BaseRatesOfMaps() {
    std::vector<double> rates;
    const auto* maps = Korvel::Track::MapManager::Instance();
    const auto* player = Korvel::Data::PlayerData::Instance();
    // Without both managers the list is empty, which a caller has to tell apart from rates of
    // zero.
    if (maps == nullptr || player == nullptr) {
        return rates;
    }
    const auto& record = player->m_Data;
    // The last index is included: m_LastMapIndex 2 gives up to three rates. A map without a track
    // still adds its stored rate, which keeps entry k on map k.
    for (std::size_t index = 0; index < maps->m_MapList.size() && index < record.m_MapsData.size() &&
                                static_cast<int>(index) <= record.m_LastMapIndex;
         ++index) {
        const Korvel::Track::MapController* map = maps->m_MapList[index].Get();
        const Korvel::Track::PlatformController* track = map != nullptr ? map->m_PlatformController.Get() : nullptr;
        // A track that has not computed its rate in this run earns its stored one in the background.
        const std::optional<float> base = track != nullptr ? track->BaseCoinPerSec() : std::nullopt;
        rates.push_back(base.value_or(record.m_MapsData[index].m_SecCoinValue));
    }
    return rates;
}

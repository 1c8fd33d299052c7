#include "economy/MapMastery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PlayerData.h"
#include "data/RemoteVariables.h"

namespace Korvel::Economy {

std::int64_t MapMastery::StepsOf(const std::vector<Data::Local::IncrementalData::MapData>& _maps,
                                 const std::vector<IncrementalProperty>& _properties, std::int32_t _lastMap,
                                 const Data::Remote::PrestigeData& _tuning) {
    if (_tuning.m_MasteryLevels < 1 || _lastMap < 0) {
        return 0;
    }
    const std::size_t maps = std::min(_maps.size(), static_cast<std::size_t>(_lastMap) + 1);
    std::int64_t steps = 0;
    for (std::size_t map = 0; map < maps; ++map) {
        const auto& levels = _maps[map].m_Data;
        for (std::size_t property = 0; property < std::min(levels.size(), _properties.size()); ++property) {
            const auto size = static_cast<std::int64_t>(_properties[property].m_Values.size());
            if (size == 0) {
                continue;
            }
            const std::int64_t level = std::clamp<std::int64_t>(levels[property].m_LevelIndex, 0, size - 1);
            steps += level / _tuning.m_MasteryLevels + (size > 1 && level == size - 1 ? 1 : 0);
        }
    }
    return steps;
}

double MapMastery::BonusFor(std::int64_t _steps, const Data::Remote::PrestigeData& _tuning) {
    const double perStep = static_cast<double>(_tuning.m_MasteryBonus);
    if (_steps <= 0 || !std::isfinite(perStep) || perStep <= 0.0) {
        return 1.0;
    }
    return std::min(1.0 + static_cast<double>(_steps) * perStep, static_cast<double>(std::numeric_limits<float>::max()));
}

std::int64_t MapMastery::CurrentSteps() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (player == nullptr || remote == nullptr) {
        return 0;
    }
    return StepsOf(player->m_Data.m_IncrementalData.m_Maps, remote->m_IncrementalData.m_List, player->m_Data.m_LastMapIndex,
                   remote->m_PrestigeData);
}

double MapMastery::Current() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? BonusFor(CurrentSteps(), remote->m_PrestigeData) : 1.0;
}

}  // namespace Korvel::Economy

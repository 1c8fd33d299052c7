/*
 * Turns the saved upgrade levels of the unlocked maps into a number of steps, and that number into
 * a factor. SharesOf walks the saves against the property tables and yields one share for each
 * pair it can read, Sum adds up their steps, and BonusFor does the final conversion. The Current
 * methods run this chain on the live player record and remote variables at every call, so no
 * result is stored that could go stale. StepBought works on two lists from SharesOf, taken before
 * and after a change.
 */
#include "economy/MapMastery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PlayerData.h"
#include "data/RemoteVariables.h"

namespace Korvel::Economy {

std::vector<MapMastery::Share> MapMastery::SharesOf(const std::vector<Data::Local::IncrementalData::MapData>& _maps,
                                                   const std::vector<IncrementalProperty>& _properties, std::int32_t _lastMap,
                                                   const Data::Remote::PrestigeData& _tuning) {
    std::vector<Share> shares;
    // m_MasteryLevels is the divisor below, so 0 must not get past here. A _lastMap of -2 would
    // wrap to a huge size_t in the cast and let in every saved map.
    if (_tuning.m_MasteryLevels < 1 || _lastMap < 0) {
        return shares;
    }
    // _lastMap is an index, hence the + 1: with 5 saved maps and _lastMap 2, maps 0 to 2 are read.
    const std::size_t maps = std::min(_maps.size(), static_cast<std::size_t>(_lastMap) + 1);
    for (std::size_t map = 0; map < maps; ++map) {
        const auto& levels = _maps[map].m_Data;
        for (std::size_t property = 0; property < std::min(levels.size(), _properties.size()); ++property) {
            const auto size = static_cast<std::int64_t>(_properties[property].m_Values.size());
            if (size == 0) {
                continue;
            }
            const std::int64_t level = std::clamp<std::int64_t>(levels[property].m_LevelIndex, 0, size - 1);
            // A table with a single level is at its end before anything is bought, so it earns no
            // extra step.
            const bool last = size > 1 && level == size - 1;
            // The division drops the remainder: with m_MasteryLevels 10 and a table of 30 levels,
            // index 28 gives 2 steps and index 29 gives 2 + 1 = 3.
            shares.push_back({static_cast<std::int32_t>(map), property, level, last,
                              level / _tuning.m_MasteryLevels + (last ? 1 : 0)});
        }
    }
    return shares;
}

std::int64_t MapMastery::StepsOf(const std::vector<Data::Local::IncrementalData::MapData>& _maps,
                                 const std::vector<IncrementalProperty>& _properties, std::int32_t _lastMap,
                                 const Data::Remote::PrestigeData& _tuning) {
    return Sum(SharesOf(_maps, _properties, _lastMap, _tuning));
}

std::int64_t MapMastery::Sum(const std::vector<Share>& _shares) {
    std::int64_t steps = 0;
    for (const Share& share : _shares) {
        steps += share.steps;
    }
    return steps;
}

std::optional<MapMastery::Share> MapMastery::StepBought(const std::vector<Share>& _before, const std::vector<Share>& _after) {
    for (const Share& now : _after) {
        // Matched by map and property, not by position, because SharesOf leaves out empty tables
        // and a newly unlocked map lengthens the list. A share without an earlier counterpart is
        // passed over.
        const auto was = std::ranges::find_if(_before, [&now](const Share& share) {
            return share.map == now.map && share.property == now.property;
        });
        if (was != _before.end() && now.level > was->level && now.steps > was->steps) {
            return now;
        }
    }
    return std::nullopt;
}

double MapMastery::BonusFor(std::int64_t _steps, const Data::Remote::PrestigeData& _tuning) {
    const double perStep = static_cast<double>(_tuning.m_MasteryBonus);
    // NaN fails every comparison, so the sign test alone would let it through.
    if (_steps <= 0 || !std::isfinite(perStep) || perStep <= 0.0) {
        return 1.0;
    }
    // 12 steps at 0.25 give 4. The cap keeps the factor finite when it is narrowed to a float.
    return std::min(1.0 + static_cast<double>(_steps) * perStep, static_cast<double>(std::numeric_limits<float>::max()));
}

std::int64_t MapMastery::CurrentSteps() { return Sum(CurrentShares()); }

std::vector<MapMastery::Share> MapMastery::CurrentShares() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (player == nullptr || remote == nullptr) {
        return {};
    }
    // The limit is m_LastMapIndex, not the active map, so which map is being played does not
    // decide which maps count.
    return SharesOf(player->m_Data.m_IncrementalData.m_Maps, remote->m_IncrementalData.m_List, player->m_Data.m_LastMapIndex,
                    remote->m_PrestigeData);
}

double MapMastery::Current() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    // Without a player record CurrentSteps answers 0, which BonusFor turns into 1, so only the
    // remote variables need a check here.
    return remote != nullptr ? BonusFor(CurrentSteps(), remote->m_PrestigeData) : 1.0;
}

}  // namespace Korvel::Economy

/*
 * Scans the saved record, not live tracks, so a map can be judged without its track being built.
 * Each unlocked map except the shown one is tested upgrade by upgrade: first the price against the
 * coin balance, then whether the map's stored coin counts leave a use for it. Nothing is changed
 * or kept between calls.
 */
#include "track/OldMaps.h"

#include <algorithm>
#include <numeric>

#include "core/MoneyAmount.h"
#include "track/CoinController.h"

namespace Korvel::Track {

namespace {

bool HasRoomForACoin(const Data::Local::MapData& _map, std::int32_t _mapIndex, const Data::Remote::Parameters& _tuning) {
    const auto& most = _tuning.m_MaxCoinsInMaps;
    if (_mapIndex < 0 || static_cast<std::size_t>(_mapIndex) >= most.size()) {
        return false;
    }
    const auto& counts = _map.m_CoinListWithCount;
    // Negative counts add nothing, and the 64-bit sum keeps large 32-bit counts from overflowing.
    const std::int64_t coins = std::accumulate(counts.begin(), counts.end(), std::int64_t{0},
                                               [](std::int64_t sum, std::int32_t count) { return sum + std::max(count, 0); });
    return coins < most[static_cast<std::size_t>(_mapIndex)];
}

bool HasThreeToMerge(const Data::Local::MapData& _map) {
    const auto& counts = _map.m_CoinListWithCount;
    // Entry 0 holds level 1, so leaving out entry kMaxLevel - 1 skips the top level, which has no
    // next level to merge into.
    const std::size_t mergeable = std::min<std::size_t>(counts.size(), CoinController::kMaxLevel - 1);
    return std::any_of(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(mergeable),
                       [](std::int32_t count) { return count >= 3; });
}

}  // namespace

bool OldMaps::WorthBuyingOn(const Data::Local::GameData& _record, std::int32_t _mapIndex,
                            const Economy::IncrementalManager& _incremental, const Data::Remote::Parameters& _tuning) {
    // The size check also covers a record whose m_LastMapIndex runs past its list of maps.
    if (_mapIndex < 0 || _mapIndex > _record.m_LastMapIndex || static_cast<std::size_t>(_mapIndex) >= _record.m_MapsData.size()) {
        return false;
    }
    const Data::Local::MapData& map = _record.m_MapsData[static_cast<std::size_t>(_mapIndex)];
    const auto& properties = _incremental.m_IncrementalProperties();
    for (std::size_t index = 0; index < properties.size(); ++index) {
        const std::optional<std::int64_t> price = _incremental.PriceOfNextOn(_mapIndex, index);
        if (!price || !Core::MoneyAmount::CanPay(_record.m_Currencies.m_Coin.m_Value, *price)) {
            continue;
        }
        const std::string& id = properties[index].m_Id;
        // Ids other than these two need only be affordable.
        const bool usable = id == "AddCoin" ? HasRoomForACoin(map, _mapIndex, _tuning) : id == "Merge" ? HasThreeToMerge(map) : true;
        if (usable) {
            return true;
        }
    }
    return false;
}

OldMaps::Worth OldMaps::WorthBuying(const Data::Local::GameData& _record, const Economy::IncrementalManager& _incremental,
                                    const Data::Remote::Parameters& _tuning) {
    Worth worth;
    const std::int32_t shown = _record.m_ActiveMapIndex;
    // With map 2 shown and 4 the last, maps 0 and 1 can set back, 3 and 4 on.
    for (std::int32_t index = 0; index <= _record.m_LastMapIndex; ++index) {
        if (index != shown && WorthBuyingOn(_record, index, _incremental, _tuning)) {
            (index < shown ? worth.back : worth.on) = true;
        }
    }
    return worth;
}

}  // namespace Korvel::Track

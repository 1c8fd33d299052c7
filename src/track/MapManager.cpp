/*
 * Moves the player between maps, sells the next one and pays each second what the maps not shown
 * earn. The player record is the shared state: its active index says which map is shown and its
 * last index how far maps are unlocked. NextMap and PreviousMap change the record first and then
 * refresh the buttons, the track and the old-map offers through MapBtnChecker. The CoinPerSec
 * routine, started on enabling, repeats the old-map and mastery check before each payment. Saved
 * rates follow the mastery bonus by being rescaled whenever it changes.
 */
#include "track/MapManager.h"

#include <algorithm>

#include "ads/AnalyticsReporter.h"
#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "economy/MapMastery.h"
#include "economy/PrestigeOffer.h"
#include "platform/log/Log.h"
#include "track/MapController.h"
#include "track/OldMaps.h"
#include "track/PlatformController.h"
#include "track/TapSpeed.h"
#include "track/TrackListener.h"

namespace Korvel::Track {

namespace {

Data::Local::GameData* Record() {
    auto* player = Data::PlayerData::Instance();
    return player != nullptr ? &player->m_Data : nullptr;
}

TrackListener* Hud() { return TrackListener::Current(); }

void ShowRateLabel(std::int32_t index) {
    if (TrackListener* hud = Hud()) {
        hud->RateLabelUnlocked(index);
    }
}

void PlayUnlockFeedbacks() {
    if (TrackListener* hud = Hud()) {
        hud->MapBought();
    }
}

void SimulateTap() {
    if (TapSpeed* tapper = TapSpeed::Current()) {
        tapper->Tap();
    }
}

}  // namespace

void MapManager::OnEnable() {
    for (std::size_t i = 0; i < m_MapList.size(); ++i) {
        if (MapController* map = m_MapList[i].Get(); map != nullptr && map->m_PlatformController) {
            // A track's index is its place in the list, the same one the record uses; empty slots
            // are passed over but still count.
            map->m_PlatformController->m_MapIndex = static_cast<std::int32_t>(i);
        }
    }
    Data::Local::GameData* record = Record();
    if (record == nullptr) {
        Platform::Log::Error("[MapManager] No player record; no map is shown");
        return;
    }
    // The stored rates were saved at the bonus the saved levels are worth.
    m_MasteryBonus = Economy::MapMastery::Current();
    for (std::int32_t i = 0; i <= record->m_LastMapIndex && static_cast<std::size_t>(i) < m_MapList.size(); ++i) {
        ShowRateLabel(i);
        if (MapController* map = m_MapList[static_cast<std::size_t>(i)].Get(); map != nullptr && map->m_PlatformController) {
            map->m_PlatformController->CoinPerSecWrite();
        }
    }
    SetMap(record->m_ActiveMapIndex);
    KeepUnlockedMapsInReach(*record);
    if (TrackListener* hud = Hud()) {
        hud->MapsShown(*this, true);
    }
    StartRoutine(CoinPerSec(), "CoinPerSec");
}

void MapManager::OnDisable() {
    if (TrackListener* hud = Hud()) {
        hud->MapsShown(*this, false);
    }
}

// The save is outside input: the highest unlocked map is at least the first and the shown one,
// or the next map would open for nothing.
void MapManager::KeepUnlockedMapsInReach(Data::Local::GameData& record) {
    // With map 3 shown and a last index of 1, the last index becomes 3; with both negative it
    // becomes 0.
    const std::int32_t least = std::max(record.m_ActiveMapIndex, 0);
    if (record.m_LastMapIndex < least) {
        Platform::Log::Error("[MapManager] The save's m_LastMapIndex " + std::to_string(record.m_LastMapIndex) +
                             " is below the shown map " + std::to_string(least) + "; it is taken as " + std::to_string(least));
        record.m_LastMapIndex = least;
    }
}

MapController* MapManager::MapAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_MapList.size()) {
        return nullptr;
    }
    return m_MapList[static_cast<std::size_t>(index)].Get();
}

// Shows a map but neither hides the others nor writes the record. A caller changing maps hides
// them and sets m_ActiveMapIndex beforehand, because MapBtnChecker reads the shown map from the
// record.
void MapManager::SetMap(std::int32_t _mapIndex) {
    MapController* map = MapAt(_mapIndex);
    if (map == nullptr) {
        Platform::Log::Error("[MapManager] No map " + std::to_string(_mapIndex) + "; map 0 is shown");
        _mapIndex = 0;
        map = MapAt(0);
        if (map == nullptr) {
            return;
        }
    }
    // Comes before MapBtnChecker, which reads the income property of whichever map the manager is
    // set to.
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->SetMap(_mapIndex);
    }
    map->GetGameObject().SetActive(true);
    MapBtnChecker();
}

MapController* MapManager::GetMap() const {
    const Data::Local::GameData* record = Record();
    return record != nullptr ? MapAt(record->m_ActiveMapIndex) : nullptr;
}

// An infinite cost stands for a map that can't be bought; it is also the answer while the remote
// values are not there.
float MapManager::CostOfMap(std::int32_t index) {
    auto* remote = Data::RemoteVariables::Instance();
    if (remote == nullptr || index < 0) {
        return std::numeric_limits<float>::infinity();
    }
    const auto& costs = remote->m_Parameters.m_MapCostValues;
    // A table without the entry sells nothing: the map stays out of reach.
    if (static_cast<std::size_t>(index) >= costs.size()) {
        return std::numeric_limits<float>::infinity();
    }
    // Nor is a map sold at a price below zero, which would pay the player for taking it.
    const float cost = costs[static_cast<std::size_t>(index)];
    // Written as a negated comparison so that NaN, which fails every comparison, is turned away
    // along with negative prices.
    if (!(cost >= 0.0f)) {
        return std::numeric_limits<float>::infinity();
    }
    return Core::MoneyAmount::UsableAmount(cost * static_cast<float>(Economy::PrestigeOffer::CurrentPriceFactor()));
}

PlatformController* MapManager::ShownTrack() {
    const MapManager* maps = Instance();
    const MapController* shown = maps != nullptr ? maps->GetMap() : nullptr;
    return shown != nullptr ? shown->m_PlatformController.Get() : nullptr;
}

void MapManager::HideAllMaps() const {
    for (const auto& entry : m_MapList) {
        if (MapController* map = entry.Get()) {
            map->GetGameObject().SetActive(false);
        }
    }
}

// Moves one map on, paying for it if it is still locked. The checks come before the first change,
// so a refused move leaves the money, the record and the shown map as they were.
void MapManager::NextMap() {
    Data::Local::GameData* record = Record();
    if (record == nullptr) {
        return;
    }
    const std::int32_t active = record->m_ActiveMapIndex;
    if (static_cast<std::size_t>(active) + 1 >= m_MapList.size()) {
        return;
    }
    const std::int32_t next = active + 1;
    // Only a step beyond the highest unlocked map costs money. With the last index at 2, going on
    // from map 2 buys map 3, while going from map 1 to map 2 is free.
    const bool unlocking = active == record->m_LastMapIndex;
    if (unlocking) {
        const float cost = CostOfMap(next);
        if (!Core::MoneyAmount::CanPay(record->m_Currencies.m_Coin.m_Value, cost)) {
            return;
        }
        // Whole units of the price, however large the remote table makes it: a price beyond
        // the 32-bit range must not wrap round into a gift.
        Data::PlayerData::Instance()->DecreaseCoin(Core::MoneyAmount::TruncateToInt64(cost));
        // Reported counting from one: index 3 is sent as 4.
        Ads::AnalyticsReporter::SendCustomEvent("unlock_new_map", next + 1);
        // The unlock's own save (made by the map change below) already holds the new map.
        record->m_LastMapIndex = next;
    }
    HideAllMaps();
    // Set before SetMap, whose refresh would otherwise still work on the map just left.
    record->m_ActiveMapIndex = next;
    SetMap(next);
    if (unlocking) {
        ShowRateLabel(next);
        PlayUnlockFeedbacks();
    }
    PlayMapChangeFeedbacks();
    SimulateTap();
    MapBtnChecker();
}

void MapManager::PlayMapChangeFeedbacks() const {
    if (Platform::FeedbackPlayer* feedback = m_MapChangeFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

// Going back is free and leaves m_LastMapIndex alone, so the way forward again costs nothing
// either. At map 0 nothing happens.
void MapManager::PreviousMap() {
    Data::Local::GameData* record = Record();
    if (record == nullptr || record->m_ActiveMapIndex <= 0) {
        return;
    }
    HideAllMaps();
    record->m_ActiveMapIndex -= 1;
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->SetMap(record->m_ActiveMapIndex);
    }
    if (MapController* map = MapAt(record->m_ActiveMapIndex)) {
        map->GetGameObject().SetActive(true);
    }
    PlayMapChangeFeedbacks();
    SimulateTap();
    MapBtnChecker();
}

// Brings the HUD and the shown track in line with the record after a map change. Without a HUD or
// a record it returns at once, skipping the track and old-map checks too.
void MapManager::MapBtnChecker() {
    TrackListener* hud = Hud();
    const Data::Local::GameData* record = Record();
    if (hud == nullptr || record == nullptr) {
        return;
    }
    hud->MapChanged();
    MapController* shown = GetMap();
    PlatformController* track = shown != nullptr ? shown->m_PlatformController.Get() : nullptr;
    if (auto* incremental = Economy::IncrementalManager::Instance(); incremental != nullptr && track != nullptr) {
        auto& properties = incremental->m_IncrementalProperties();
        // The income property is read by a fixed position, so a shorter list must not be indexed.
        if (properties.size() > PlatformController::kIncomePropertyIndex) {
            track->CheckIncome(properties[PlatformController::kIncomePropertyIndex].GetCurrentValue());
        }
    }
    const bool lastMap = static_cast<std::size_t>(record->m_ActiveMapIndex) + 1 >= m_MapList.size();
    // Tells in turn whether there is an earlier map, whether there is a later one, and whether the
    // shown map is the highest unlocked, where NextMap would charge. With four maps, index 3 is
    // the last.
    hud->MapButtonsChecked(record->m_ActiveMapIndex != 0, !lastMap, record->m_ActiveMapIndex == record->m_LastMapIndex);
    if (track != nullptr) {
        track->MaxCoinsChecker();
    }
    OldMapsChecker();
}

void MapManager::OldMapsChecker() {
    Data::Local::GameData* record = Record();
    if (record == nullptr) {
        return;
    }
    // Runs before the HUD is looked for, so the saved rates keep up with the bonus even without
    // one, and the bonus handed on below is the current one.
    MasteryChecker(*record);
    const auto* incremental = Economy::IncrementalManager::Instance();
    const auto* remote = Data::RemoteVariables::Instance();
    TrackListener* hud = Hud();
    if (hud == nullptr || incremental == nullptr || remote == nullptr) {
        return;
    }
    const OldMaps::Worth worth = OldMaps::WorthBuying(*record, *incremental, remote->m_Parameters);
    hud->OldMapsChecked(m_MasteryBonus, worth.back, worth.on);
}

void MapManager::MasteryChecker(Data::Local::GameData& record) {
    const double bonus = Economy::MapMastery::Current();
    if (bonus == m_MasteryBonus) {
        return;
    }
    // Saved rates already contain the old bonus, so they are scaled by the ratio alone: from 1.0
    // to 1.1, a rate of 200 becomes 220. The shown map is left out here, as its track is told to
    // refresh its coin values instead.
    const double change = bonus / m_MasteryBonus;
    for (std::size_t i = 0; i < record.m_MapsData.size(); ++i) {
        if (static_cast<std::int32_t>(i) != record.m_ActiveMapIndex) {
            float& rate = record.m_MapsData[i].m_SecCoinValue;
            rate = Core::MoneyAmount::UsableAmount(static_cast<float>(change * static_cast<double>(rate)));
        }
    }
    // Stored before the refresh, so that a check reached from there would find no change and could
    // not scale the rates a second time.
    m_MasteryBonus = bonus;
    if (PlatformController* track = ShownTrack()) {
        track->RefreshCoinValues();
    }
}

// Waits before it pays, so the first payment comes a second after enabling. The record is fetched
// anew each round, and a round without one is skipped without ending the routine.
Platform::Routine MapManager::CoinPerSec() {
    for (;;) {
        co_await Platform::Seconds(1.0f);
        Data::Local::GameData* record = Record();
        if (record == nullptr) {
            continue;
        }
        // Goes first so that a changed bonus is already in the rates paid below.
        OldMapsChecker();
        const Rates rates = RatesOf(*record, m_MapList.size());
        // The sum is truncated, not each rate: 0.6 and 0.7 make 1.3 and pay 1. The remaining
        // fraction is not carried over. The shown map is not in this sum, since its coins pay at
        // the gates.
        Data::PlayerData::Instance()->IncreaseCoin(Core::MoneyAmount::TruncateToInt64(rates.background));
        m_AllMapCoinPerSec = rates.all;
    }
}

MapManager::Rates MapManager::RatesOf(const Data::Local::GameData& record, std::size_t mapCount) {
    return Weigh(record, mapCount, [&record](std::size_t i) { return record.m_MapsData[i].m_SecCoinValue; });
}

// Takes a track's own base rate where it has one and the saved rate otherwise, weighed as in
// RatesOf, so the shown map counts half here as well.
float MapManager::BaseRateOfAllMaps() const {
    const Data::Local::GameData* record = Record();
    if (record == nullptr) {
        return 0.0f;
    }
    return Weigh(*record, m_MapList.size(), [&](std::size_t i) {
        const MapController* map = m_MapList[i].Get();
        const PlatformController* track = map != nullptr ? map->m_PlatformController.Get() : nullptr;
        const std::optional<float> base = track != nullptr ? track->BaseCoinPerSec() : std::nullopt;
        return base.value_or(record->m_MapsData[i].m_SecCoinValue);
    }).all;
}

// Sums the rates in two ways: background leaves the shown map out, all counts it at half. With
// rates 10, 20 and 40 and map 2 shown, background is 30 and all is 50.
template <class RateOf>
MapManager::Rates MapManager::Weigh(const Data::Local::GameData& record, std::size_t mapCount, RateOf rateOf) {
    Rates rates;
    // The scene and the save may hold different numbers of maps; stopping at the smaller keeps the
    // index within both lists, which the callers' rate functions rely on.
    const std::size_t maps = std::min(mapCount, record.m_MapsData.size());
    for (std::size_t i = 0; i < maps; ++i) {
        // The rates are paid out: none of them may take money.
        const float rate = Core::MoneyAmount::UsableAmount(rateOf(i));
        if (static_cast<std::int32_t>(i) == record.m_ActiveMapIndex) {
            rates.all += rate * 0.5f;
        } else {
            rates.background += rate;
            rates.all += rate;
        }
    }
    return rates;
}

}  // namespace Korvel::Track

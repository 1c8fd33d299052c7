/*
 * Keeps the upgrade levels of the active map, raises them and prices the next one. The working
 * level of a property is m_CurrentValueIndex in the remote property list and stands for the active
 * map alone, while the player record holds one list of levels per map, matched to the properties
 * by position. Init leads to SetMap, which copies a map's saved levels into the properties; a
 * raise goes the other way, from the property to the record, and then saves. Lookups that take a
 * map index read the record instead, so they also serve maps that are not active.
 */
#include "economy/IncrementalManager.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/PrestigeOffer.h"
#include "platform/log/Log.h"

namespace Korvel::Economy {

namespace {

using Data::PlayerData;
using Data::RemoteVariables;
using MapLevels = Data::Local::IncrementalData::MapData;

Data::Local::IncrementalProperty SavedPair(std::string _id, std::int32_t _levelIndex) {
    Data::Local::IncrementalProperty pair;
    pair.m_Id = std::move(_id);
    pair.m_LevelIndex = _levelIndex;
    return pair;
}

}  // namespace

std::vector<IncrementalProperty>& IncrementalManager::m_IncrementalProperties() const {
    return RemoteVariables::Instance()->m_IncrementalData.m_List;
}

std::vector<MapLevels>& IncrementalManager::m_PlayerMapsData() const {
    return PlayerData::Instance()->m_Data.m_IncrementalData.m_Maps;
}

// Returns a reference into the player record, so assigning to it, as SetMap and ActiveMapLevels
// do, changes what the next save writes.
std::int32_t& IncrementalManager::m_ActiveMapIndex() const { return PlayerData::Instance()->m_Data.m_ActiveMapIndex; }

void IncrementalManager::Init() {
    for (IncrementalProperty& property : m_IncrementalProperties()) {
        property.m_CurrentValueIndex = 0;
    }
    // A new record already holds three maps, so the defaults are built only when the list itself
    // is empty. This has to come before SetMap, which reads the levels of the active map.
    if (m_PlayerMapsData().empty()) {
        SetPlayerData(true);
    }
    SetMap(m_ActiveMapIndex());
}

void IncrementalManager::SetMap(std::int32_t _mapIndex) {
    // The index goes first because GetPlayerData finds its levels through it. The save goes last
    // so that an index or level corrected on the way is written too.
    m_ActiveMapIndex() = _mapIndex;
    GetPlayerData();
    PlayerData::Instance()->SaveData();
}

void IncrementalManager::SetPlayerData(bool _isDefaultValues) {
    // Without defaults, the active map's list is rebuilt from the working levels, one pair per
    // property in list order. That order is what GetPlayerData and SavedLevel later match by
    // position.
    if (!_isDefaultValues) {
        MapLevels& levels = ActiveMapLevels();
        levels.m_Data.clear();
        for (const IncrementalProperty& property : m_IncrementalProperties()) {
            levels.m_Data.push_back(SavedPair(property.m_Id, property.m_CurrentValueIndex));
        }
        return;
    }
    std::vector<MapLevels>& maps = m_PlayerMapsData();
    maps.clear();
    for (std::int32_t map = 0; map < m_MapCount; ++map) {
        PlayerData::Instance()->m_Data.m_MapsData.emplace_back();  // the maps already recorded stay
        maps.push_back(NewMapLevels(static_cast<std::size_t>(map)));
    }
}

void IncrementalManager::GetPlayerData() {
    MapLevels* levels = &ActiveMapLevels();
    std::vector<IncrementalProperty>& properties = m_IncrementalProperties();
    // Levels matched by position to a list they no longer fit would give one property another's level.
    if (levels->m_Data.size() > properties.size()) {
        Core::Logger::LogWarning(Tag(), "map " + std::to_string(m_ActiveMapIndex()) + " has " +
                                            std::to_string(levels->m_Data.size()) + " saved upgrade levels for " +
                                            std::to_string(properties.size()) +
                                            " properties; its levels start again from the property list");
        *levels = NewMapLevels(static_cast<std::size_t>(m_ActiveMapIndex()));
    }
    // The saved list is no longer than the property list here, which keeps properties[i] in range.
    for (std::size_t i = 0; i < levels->m_Data.size(); ++i) {
        ApplyLevel(properties[i], levels->m_Data[i]);
    }
}

void IncrementalManager::IncrementValue(const std::string& _propertyId) { RaiseLevel(_propertyId, true); }

// Takes the same path as a purchase with the payment switched off, so a granted level is also
// recorded, announced and saved.
void IncrementalManager::GrantValue(const std::string& _propertyId) { RaiseLevel(_propertyId, false); }

void IncrementalManager::RaiseLevel(const std::string& _propertyId, bool _charge) {
    IncrementalProperty* property = GetProperty(_propertyId);
    if (property == nullptr) {
        return;
    }
    PlayerData& player = *PlayerData::Instance();
    // The price is a float, the balance a count: compared exactly, so that a balance above 2^24
    // is never taken for a rounding more than it holds and charged below zero.
    const std::int64_t balance = player.m_Data.m_Currencies.m_Coin.m_Value;
    // Read before the level moves: the price belongs to the level about to be reached. At the top
    // level there is none, and the method leaves without charging, announcing or saving.
    const std::optional<IncrementalValue> next = property->GetNextValue();
    if (!next) {
        Platform::Log::Info("Max Level (" + _propertyId + ")");
        return;
    }
    const std::int64_t cost = Cost(*next, m_ActiveMapIndex());
    if (_charge && Core::MoneyAmount::CanPay(balance, cost)) {
        player.DecreaseCoin(cost);
    }
    property->IncrementValue();
    // The record is updated before the listeners run, so they find the new level in both places.
    // Saving after them also keeps what they change in the player record.
    SetPlayerData(false);
    onPropertyUpgraded.Invoke(_propertyId, property->GetCurrentValue());
    PlayerData::Instance()->SaveData();
}

// Looks the property up without logging. An unknown id and a property at its top level both give
// no price.
std::optional<std::int64_t> IncrementalManager::PriceOfNext(std::string_view _propertyId) const {
    const IncrementalProperty* property = FindProperty(_propertyId);
    const std::optional<IncrementalValue> next = property != nullptr ? property->GetNextValue() : std::nullopt;
    return next ? std::optional(Cost(*next, m_ActiveMapIndex())) : std::nullopt;
}

std::optional<std::int64_t> IncrementalManager::PriceOfNextOn(std::int32_t _mapIndex, std::size_t _propertyIndex) const {
    const std::optional<std::size_t> level = SavedLevel(_mapIndex, _propertyIndex);
    if (!level) {
        return std::nullopt;
    }
    const auto& table = m_IncrementalProperties()[_propertyIndex].m_Values;
    // The price of a level is the cost in its own table entry. With 5 entries, saved level 3 gives
    // the cost of entry 4, and saved level 4 gives none.
    return *level + 1 < table.size() ? std::optional(Cost(table[*level + 1], _mapIndex)) : std::nullopt;
}

std::optional<std::size_t> IncrementalManager::SavedLevel(std::int32_t _mapIndex, std::size_t _propertyIndex) const {
    // The instance is tested first because m_PlayerMapsData dereferences it.
    if (PlayerData::Instance() == nullptr || _mapIndex < 0) {
        return std::nullopt;
    }
    const auto& maps = m_PlayerMapsData();
    const auto& properties = m_IncrementalProperties();
    if (static_cast<std::size_t>(_mapIndex) >= maps.size() || _propertyIndex >= properties.size()) {
        return std::nullopt;
    }
    const auto& levels = maps[static_cast<std::size_t>(_mapIndex)].m_Data;
    const auto& table = properties[_propertyIndex].m_Values;
    // An empty table must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound of 0.
    if (_propertyIndex >= levels.size() || table.empty()) {
        return std::nullopt;
    }
    // Limits only the returned value; the record stays as it is, unlike in ApplyLevel.
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(levels[_propertyIndex].m_LevelIndex, 0, static_cast<std::int64_t>(table.size()) - 1));
}

float IncrementalManager::SavedValue(std::int32_t _mapIndex, std::size_t _propertyIndex) const {
    const std::optional<std::size_t> level = SavedLevel(_mapIndex, _propertyIndex);
    return level ? m_IncrementalProperties()[_propertyIndex].m_Values[*level].m_Value : 0.0f;
}

IncrementalProperty* IncrementalManager::GetProperty(std::string_view _propertyId) const {
    IncrementalProperty* property = FindProperty(_propertyId);
    if (property == nullptr) {
        Core::Logger::LogError(Tag(), "Property Not Found (" + std::string(_propertyId) + ")");
    }
    return property;
}

void IncrementalManager::SetMapSettings() {}

IncrementalProperty* IncrementalManager::FindProperty(std::string_view _propertyId) const {
    std::vector<IncrementalProperty>& properties = m_IncrementalProperties();
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [_propertyId](const IncrementalProperty& property) { return property.m_Id == _propertyId; });
    // The pointer leads into the remote list itself, so it holds only until that list is replaced
    // or resized.
    return found != properties.end() ? &*found : nullptr;
}

MapLevels& IncrementalManager::ActiveMapLevels() {
    std::vector<MapLevels>& maps = m_PlayerMapsData();
    std::int32_t& active = m_ActiveMapIndex();
    // Counting at least one map keeps index 0 acceptable, which the correction below relies on.
    const std::int64_t mapCount = std::max<std::int64_t>({m_MapCount, static_cast<std::int64_t>(maps.size()), 1});
    if (active < 0 || active >= mapCount) {
        Core::Logger::LogError(Tag(), "the active map index " + std::to_string(active) + " names none of the " +
                                          std::to_string(mapCount) + " maps; map 0 is made the active map");
        active = 0;
    }
    if (static_cast<std::size_t>(active) >= maps.size()) {
        Core::Logger::LogWarning(Tag(), "the player record has no upgrade levels for map " + std::to_string(active) +
                                            "; they start from the property list");
        // Fills the gap up to the active map. With one saved map and active index 2, maps 1 and 2
        // are appended. Growing the list can move it, so earlier references to its entries must
        // not be kept.
        while (maps.size() <= static_cast<std::size_t>(active)) {
            maps.push_back(NewMapLevels(maps.size()));
        }
    }
    return maps[static_cast<std::size_t>(active)];
}

MapLevels IncrementalManager::NewMapLevels(std::size_t _mapIndex) const {
    MapLevels levels;
    // A new MapData comes with three pairs that have no id; they would shift the positions if left
    // in.
    levels.m_Data.clear();
    for (const IncrementalProperty& property : m_IncrementalProperties()) {
        // Map 0 starts at level index 0, later maps one level up. A property with a single level
        // is brought back to 0 by ApplyLevel.
        levels.m_Data.push_back(SavedPair(property.m_Id, _mapIndex == 0 ? 0 : 1));
    }
    return levels;
}

void IncrementalManager::ApplyLevel(IncrementalProperty& _property, Data::Local::IncrementalProperty& _saved) const {
    const auto levels = static_cast<std::int64_t>(_property.m_Values.size());
    // The inner max keeps the upper bound at 0 for an empty table. With 5 levels, a saved 7
    // becomes 4 and a saved -1 becomes 0.
    const std::int64_t usable = std::clamp<std::int64_t>(_saved.m_LevelIndex, 0, std::max<std::int64_t>(levels - 1, 0));
    if (usable != _saved.m_LevelIndex) {
        Core::Logger::LogWarning(Tag(), "the saved level index " + std::to_string(_saved.m_LevelIndex) + " of '" +
                                            _property.m_Id + "' on map " + std::to_string(m_ActiveMapIndex()) +
                                            " is outside its " + std::to_string(levels) + " levels; level index " +
                                            std::to_string(usable) + " is used");
        // Corrected in the record too, so the warning does not return once this is saved.
        _saved.m_LevelIndex = static_cast<std::int32_t>(usable);
    }
    _property.m_CurrentValueIndex = _saved.m_LevelIndex;
}

std::int64_t IncrementalManager::Cost(const IncrementalValue& _level, std::int32_t _mapIndex) const {
    // A factor or cost below zero would pay the buyer: neither goes below zero.
    float factor = Core::MoneyAmount::UsableAmount(RemoteVariables::Instance()->m_Parameters.m_MapMultiply *
                                                static_cast<float>(_mapIndex));
    // With a multiplier of 5, map 0 gets factor 1, map 1 gets 5 and map 2 gets 10. A multiplier of
    // 0 gives the base price on every map.
    if (factor == 0.0f) {
        factor = 1.0f;  // map 0 always sells at the base price
    }
    factor = Core::MoneyAmount::UsableAmount(factor * static_cast<float>(PrestigeOffer::CurrentPriceFactor()));
    // Toward zero like the game's conversion; a price beyond the 64-bit range saturates.
    return Core::MoneyAmount::TruncateToInt64(Core::MoneyAmount::UsableAmount(factor * static_cast<float>(_level.m_Cost)));
}

const std::string& IncrementalManager::Tag() const { return GetGameObject().GetName(); }

}  // namespace Korvel::Economy

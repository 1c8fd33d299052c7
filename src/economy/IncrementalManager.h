#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "data/local/IncrementalData.h"
#include "economy/IncrementalProperty.h"
#include "economy/PropertyUpgradedCallbacks.h"

namespace Korvel::Economy {

// Sells upgrades: applies the active map's saved levels to the remote property list, sells the
// next level of a property, writes the levels back to the player record, saves and announces
// the sale. It keeps no copy of either list: every access reads through PlayerData and
// RemoteVariables, which must both be in "Programming/Assets" (the game manager waits for them
// before Init).
//
// A save and a remote table that no longer fit each other are mended, never read past, each
// with a logged line: an active map index that names no map makes map 0 active; a map without
// saved levels, or with more saved levels than there are properties, gets the levels a first
// visit has; a saved level index outside its property's table is moved to the nearest level.
class IncrementalManager : public Core::SingletonComponent<IncrementalManager> {
public:
    // Told (property id, its new current level) after each sale, before the save.
    PropertyUpgradedCallbacks onPropertyUpgraded;
    std::int32_t m_MapCount = 3;

    // RemoteVariables' m_IncrementalData.m_List, read and written in place.
    std::vector<IncrementalProperty>& m_IncrementalProperties() const;
    // The player record's m_IncrementalData.m_Maps, read and written in place.
    std::vector<Data::Local::IncrementalData::MapData>& m_PlayerMapsData() const;
    // The player record's m_ActiveMapIndex, read and written in place.
    std::int32_t& m_ActiveMapIndex() const;

    // The value of a property at the level map `_mapIndex` has saved for it, whichever map is
    // active; a level outside the table is read as its nearest end. 0 without a save, a saved
    // level or a table.
    float SavedValue(std::int32_t _mapIndex, std::size_t _propertyIndex) const;

    // Start-up, once, after the save is loaded and the remote texts are taken; saves once.
    void Init();
    // Makes `_mapIndex` the active map, applies its saved levels and saves.
    void SetMap(std::int32_t _mapIndex);
    // true: one per-map entry for each of m_MapCount maps (a new map record for each, too);
    // false: the active map's entry becomes one pair per property with its current level.
    void SetPlayerData(bool _isDefaultValues);
    // Sells the next level of the property. The level rises even when the balance does not
    // cover the price: callers that must not give it away check the price first.
    void IncrementValue(const std::string& _propertyId);
    // Gives the next level of the property for a watched rewarded advertisement: nothing is
    // charged, whatever the balance has become while the advertisement played.
    void GrantValue(const std::string& _propertyId);
    // What the next level of the property costs on the active map; none at the last level or
    // for an id without a property.
    std::optional<std::int64_t> PriceOfNext(std::string_view _propertyId) const;
    // The first property with that id; none (logged as an error) when there is none.
    IncrementalProperty* GetProperty(std::string_view _propertyId) const;
    void SetMapSettings();

private:
    void GetPlayerData();
    IncrementalProperty* FindProperty(std::string_view _propertyId) const;
    // The active map's saved levels, repaired first when the record cannot give them.
    Data::Local::IncrementalData::MapData& ActiveMapLevels();
    // A map's levels as a first visit has them: every property at level index 0 on map 0, 1 elsewhere.
    Data::Local::IncrementalData::MapData NewMapLevels(std::size_t _mapIndex) const;
    void ApplyLevel(IncrementalProperty& _property, Data::Local::IncrementalProperty& _saved) const;
    // The price of a level on the active map, in single precision as the game always priced it.
    std::int64_t Cost(const IncrementalValue& _level) const;
    const std::string& Tag() const;
    // Raises the property's level, charging the price only when `_charge` and the balance covers it.
    void RaiseLevel(const std::string& _propertyId, bool _charge);
};

}  // namespace Korvel::Economy

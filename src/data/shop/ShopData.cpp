/*
 * Answers catalogue queries by walking the items in their authored order and skipping entries that
 * resolve to no item. Nothing is cached or sorted, so each query sees the list as it stands.
 */
#include "data/shop/ShopData.h"

#include "core/AssetFields.h"

namespace Korvel::Data {

namespace {

// The level number the player sees, widened so that no index can overflow it.
std::int64_t LevelNumber(std::int32_t levelIndex) { return std::int64_t{levelIndex} + 1; }

}  // namespace

// A template can be defined here because it is private and its callers are in this source file.
template <class Pick>
ShopItem* ShopData::FirstItem(Pick pick) const {
    for (const auto& entry : m_Items) {
        if (ShopItem* item = entry.Get(); item != nullptr && pick(*item)) {
            return item;
        }
    }
    return nullptr;
}

std::vector<ShopItem*> ShopData::GetCategoryItems(std::string_view _category) const {
    std::vector<ShopItem*> items;
    for (const auto& entry : m_Items) {
        if (ShopItem* item = entry.Get(); item != nullptr && item->m_StaticData.m_CategoryId == _category) {
            items.push_back(item);
        }
    }
    return items;
}

ShopItem* ShopData::GetNextLockedItem(std::int32_t _currentLevelIndex, std::string_view _category) const {
    return FirstItem([&](const ShopItem& item) {
        // Strictly greater: at level index 4 the player sees level 5, so an item with unlock level
        // 5 is passed over and one with 6 matches. The first match in catalogue order wins, even
        // if a later item has a lower unlock level.
        return item.m_DynamicData.m_UnlockLevel > LevelNumber(_currentLevelIndex) && item.m_StaticData.m_CategoryId == _category;
    });
}

ShopItem* ShopData::GetNextLockedItem(std::int32_t _currentLevelIndex) const {
    return FirstItem([&](const ShopItem& item) { return item.m_DynamicData.m_UnlockLevel > LevelNumber(_currentLevelIndex); });
}

void ShopData::Load(const nlohmann::json& data, Platform::AssetRegistry& assets) {
    // The base reads the item list; the second call adds the members named in Fields from the same
    // data.
    Database::Load(data, assets);
    Core::ReadAssetFields(data, *this);
}

}  // namespace Korvel::Data

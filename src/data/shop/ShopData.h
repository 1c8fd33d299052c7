#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Database.h"
#include "data/shop/ShopItem.h"

namespace Korvel::Data {

// The shop catalogue: the authored items in order, their categories, and the callbacks that
// announce every change of an item's state, whichever item changes. Item states live in memory
// only; the save file does not hold them.
class ShopData : public Core::Database<ShopData, ShopItem> {
public:
    std::function<void(ShopItem&)> onItemLocked;
    std::function<void(ShopItem&)> onItemUnlocked;
    std::function<void(ShopItem&, std::int32_t)> onItemPayout;
    std::function<void(ShopItem&)> onItemPurchased;
    std::vector<std::string> m_Categories;

    // Every item of the category, in catalogue order.
    std::vector<ShopItem*> GetCategoryItems(std::string_view _category) const;
    // The first item that progression unlocks after the level number currentLevelIndex + 1
    // (in the category, or in any); none when there is none. Item states are not looked at.
    ShopItem* GetNextLockedItem(std::int32_t _currentLevelIndex, std::string_view _category) const;
    ShopItem* GetNextLockedItem(std::int32_t _currentLevelIndex) const;

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    // What the asset authors besides the database's item list.
    template <class V>
    void Fields(V& v) {
        v("m_Categories", m_Categories);
    }

private:
    template <class Pick>
    ShopItem* FirstItem(Pick pick) const;
};

}  // namespace Korvel::Data

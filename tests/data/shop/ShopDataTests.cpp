/*
 * Checks the shop catalogue in two ways: with items made in code, and with the content the game
 * ships. The fixture registers a ShopData whose callbacks append to a journal, so a test can
 * compare both what was announced and in which order. Items are added through Item(), then paid,
 * locked or unlocked on the item itself, and the announcements arrive at the shop's callbacks. The
 * last test builds its own engine and reads the authored catalogue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content.h"
#include "core/SingletonScriptableObject.h"
#include "data/shop/ShopData.h"
#include "data/shop/ShopItem.h"
#include "platform/asset/AssetRegistry.h"
#include "support/EngineFixture.h"

using Korvel::Data::ShopData;
using Korvel::Data::ShopItem;

namespace {

// A catalogue of items made in code, with every callback journalled in order.
class ShopDataTest : public TestSupport::EngineTest {
protected:
    ShopDataTest() {
        shop = &Add<ShopData>("ShopData");
        shop->onItemLocked = [this](ShopItem& item) { journal.push_back("locked " + item.GetName()); };
        shop->onItemUnlocked = [this](ShopItem& item) { journal.push_back("unlocked " + item.GetName()); };
        shop->onItemPayout = [this](ShopItem& item, std::int32_t amount) {
            journal.push_back("payout " + item.GetName() + " " + std::to_string(amount));
        };
        shop->onItemPurchased = [this](ShopItem& item) { journal.push_back("purchased " + item.GetName()); };
    }

    // Names the asset and hands it to the registry, which owns it from then on. The returned
    // reference stays usable because the object lives on the heap and only its pointer is moved.
    template <class T>
    T& Add(std::string name) {
        auto asset = std::make_unique<T>();
        asset->SetName(std::move(name));
        return static_cast<T&>(engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
    }

    // Uses one name for the asset and both ids, as the shipped items do. The state is left at its
    // default, and items join the catalogue in the order of the calls.
    ShopItem& Item(std::string name, std::string category, std::int32_t price, std::int32_t unlockLevel) {
        ShopItem& item = Add<ShopItem>(name);
        item.m_StaticData = {name, std::move(category), ShopItem::PayoutMethod::Coin, price};
        item.m_DynamicData.m_Id = name;
        item.m_DynamicData.m_UnlockLevel = unlockLevel;
        shop->m_Items.emplace_back(&item);
        return item;
    }

    ShopData* shop = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(ShopDataTest, APayoutThatReachesThePricePurchasesAfterThePayoutIsAnnounced) {
    ShopItem& item = Item("Gold", "Skins", 100, 1);

    item.Payout(60);
    // 60 + 40 reaches the price of 100, so this call announces the payout first and the purchase
    // second.
    item.Payout(40);

    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Purchased);
    EXPECT_EQ(item.m_DynamicData.m_PaidAmount, 100);
    EXPECT_EQ(journal, (std::vector<std::string>{"payout Gold 60", "payout Gold 40", "purchased Gold"}));
}

TEST_F(ShopDataTest, APayoutPastThePriceLeavesExactlyThePricePaid) {
    ShopItem& item = Item("Gold", "Skins", 100, 1);

    // 250 against a price of 100: the paid amount stops at 100 and the surplus is not stored.
    item.Payout(250);

    EXPECT_EQ(item.m_DynamicData.m_PaidAmount, 100);
    EXPECT_EQ(journal.back(), "purchased Gold");
}

TEST_F(ShopDataTest, LockAndUnlockSetTheStateAndAnnounceIt) {
    ShopItem& item = Item("Gold", "Skins", 100, 1);

    item.Unlock();
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Unlocked);
    item.Lock();
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Locked);
    EXPECT_EQ(journal, (std::vector<std::string>{"unlocked Gold", "locked Gold"}));
}

TEST_F(ShopDataTest, CallbacksAreOptional) {
    ShopItem& item = Item("Gold", "Skins", 10, 1);
    // Calling an empty std::function throws std::bad_function_call, so the item has to test each
    // callback before using it.
    shop->onItemPayout = nullptr;
    shop->onItemPurchased = nullptr;

    item.Payout(10);

    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Purchased);
}

TEST_F(ShopDataTest, NextLockedItemComparesUnlockLevelsWithTheLevelNumber) {
    // Its unlock level equals the level number of the first query, which shows that the comparison
    // is strict: at level 5 this item no longer counts as locked.
    Item("Five", "Skins", 10, 5);
    ShopItem& six = Item("Six", "Skins", 10, 6);
    ShopItem& sevenTrail = Item("SevenTrail", "Trails", 10, 7);
    six.Purchase();  // states are not looked at

    EXPECT_EQ(shop->GetNextLockedItem(4), &six) << "level index 4 is level 5";
    EXPECT_EQ(shop->GetNextLockedItem(4, "Trails"), &sevenTrail);
    // Index 6 is level 7, and no unlock level here lies above 7, so there is no next item.
    EXPECT_EQ(shop->GetNextLockedItem(6), nullptr);
    EXPECT_EQ(shop->GetNextLockedItem(4, "Hats"), nullptr);
}

TEST_F(ShopDataTest, CategoryItemsKeepCatalogueOrder) {
    ShopItem& a = Item("A", "Skins", 1, 1);
    Item("B", "Trails", 1, 1);
    ShopItem& c = Item("C", "Skins", 1, 1);

    // Compares pointers, so the result must refer to the catalogue's own items and not to copies,
    // with the Trails item between them skipped.
    EXPECT_EQ(shop->GetCategoryItems("Skins"), (std::vector<ShopItem*>{&a, &c}));
    EXPECT_TRUE(shop->GetCategoryItems("Hats").empty());
}

// The catalogue the game ships with.
TEST(AuthoredShopDataTest, ListsEveryItemOfBothCategories) {
    Platform::EngineConfig config;
    config.logEcho = false;
    Platform::Engine engine(config);
    // Must exist before the content is registered, or messages logged while loading would be
    // missed and the checks below would pass without proof.
    TestSupport::LogCapture log(engine.GetLog());
    Content::Register(engine);

    ShopData* shop = ShopData::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_Categories, (std::vector<std::string>{"Skins", "Trails"}));
    EXPECT_FALSE(log.Contains("ShopData")) << "every listed item is a ShopItem asset";
    for (const std::string& category : shop->m_Categories) {
        EXPECT_GE(shop->GetCategoryItems(category).size(), 3u) << category;
    }
    for (const auto& entry : shop->m_Items) {
        // Stops here on an entry that did not resolve, since the lines below go through it.
        ASSERT_NE(entry.Get(), nullptr);
        // The quotes keep one item's name from matching inside a longer one.
        EXPECT_FALSE(log.Contains("'" + entry->GetName() + "'")) << "the item's file reads cleanly";
        EXPECT_EQ(entry->m_StaticData.m_Id, entry->GetName());
        EXPECT_EQ(entry->m_DynamicData.m_Id, entry->GetName());
    }
    EXPECT_NE(shop->GetItem("TrailRainbow"), nullptr);
}

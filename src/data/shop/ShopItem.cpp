/*
 * Moves a shop item between its states and adds up what was paid for it, writing the item's own
 * data first and then telling the catalogue's listener, if there is one.
 */
#include "data/shop/ShopItem.h"

#include "core/AssetFields.h"
#include "data/shop/ShopData.h"

namespace Korvel::Data {

namespace {

// The catalogue's callback, when there is a catalogue and someone listens.
template <class Callback, class... Args>
void Announce(Callback ShopData::*callback, Args&&... args) {
    // Without a catalogue or a listener the item still changes, silently.
    if (ShopData* shop = ShopData::Instance(); shop != nullptr && shop->*callback) {
        (shop->*callback)(std::forward<Args>(args)...);
    }
}

}  // namespace

void ShopItem::Lock() {
    m_DynamicData.m_State = State::Locked;
    Announce(&ShopData::onItemLocked, *this);
}

void ShopItem::Unlock() {
    m_DynamicData.m_State = State::Unlocked;
    Announce(&ShopData::onItemUnlocked, *this);
}

void ShopItem::Payout(std::int32_t _amount) {
    m_DynamicData.m_PaidAmount += _amount;
    // The listener sees the uncut sum: 80 paid towards a price of 100 plus 50 reads 130 here,
    // until Purchase sets it to 100.
    Announce(&ShopData::onItemPayout, *this, _amount);
    if (m_DynamicData.m_PaidAmount >= m_StaticData.m_Price) {
        Purchase();
    }
}

void ShopItem::Purchase() {
    m_DynamicData.m_PaidAmount = m_StaticData.m_Price;
    m_DynamicData.m_State = State::Purchased;
    Announce(&ShopData::onItemPurchased, *this);
}

void ShopItem::Load(const nlohmann::json& data, Platform::AssetRegistry&) { Core::ReadAssetFields(data, *this); }

}  // namespace Korvel::Data

#pragma once

#include <cstdint>
#include <string>

#include "platform/asset/ScriptableObject.h"

namespace Korvel::Data {

// One item of the shop catalogue: its authored price and category, and its state in this run.
// Every change of state is announced through the catalogue's (ShopData's) callbacks.
class ShopItem : public Platform::ScriptableObject {
public:
    enum class State { Locked = 1, Unlocked = 2, Purchased = 3 };
    enum class UnlockMethod { Shop = 1, Progressive = 2, SpecialOffer = 3, Prize = 4 };
    enum class PayoutMethod { Coin = 1, Key = 2, Ads = 3 };

    struct StaticData {
        std::string m_Id;
        std::string m_CategoryId;
        PayoutMethod m_PayoutMethod = PayoutMethod::Coin;
        std::int32_t m_Price = 0;

        template <class V>
        void Fields(V& v) {
            v("m_Id", m_Id);
            v("m_CategoryId", m_CategoryId);
            v("m_PayoutMethod", m_PayoutMethod);
            v("m_Price", m_Price);
        }
    };

    struct DynamicData {
        std::string m_Id;
        State m_State = State::Locked;
        UnlockMethod m_UnlockMethod = UnlockMethod::Shop;
        std::int32_t m_PaidAmount = 0;
        std::int32_t m_UnlockLevel = 0;  // the level number from which progression unlocks it

        template <class V>
        void Fields(V& v) {
            v("m_Id", m_Id);
            v("m_State", m_State);
            v("m_UnlockMethod", m_UnlockMethod);
            v("m_PaidAmount", m_PaidAmount);
            v("m_UnlockLevel", m_UnlockLevel);
        }
    };

    std::string m_Icon;    // name of the image shown for the item
    std::string m_Prefab;  // name of the template copied to show the item
    StaticData m_StaticData;
    DynamicData m_DynamicData;

    void Lock();
    void Unlock();
    // Pays towards the price; reaching it purchases the item.
    void Payout(std::int32_t _amount);
    void Purchase();

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_Icon", m_Icon);
        v("m_Prefab", m_Prefab);
        v("m_StaticData", m_StaticData);
        v("m_DynamicData", m_DynamicData);
    }
};

}  // namespace Korvel::Data

#include "ui/UpgradeButton.h"

#include <optional>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"

namespace Korvel::UI {

bool UpgradeButton::Sell(bool _rewarded) const {
    Economy::IncrementalManager* manager = Economy::IncrementalManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    if (_rewarded) {
        manager->GrantValue(m_PropertyId);
        return true;
    }
    // The sale raises the level whatever the balance: a click on a face drawn for a balance that
    // has since fallen below the price buys nothing.
    const Data::PlayerData* player = Data::PlayerData::Instance();
    const std::optional<std::int64_t> price = manager->PriceOfNext(m_PropertyId);
    if (player == nullptr || (price && !Core::MoneyAmount::CanPay(player->m_Data.m_Currencies.m_Coin.m_Value, *price))) {
        return false;
    }
    manager->IncrementValue(m_PropertyId);
    return true;
}

}  // namespace Korvel::UI

/*
 * Keeps the next-map button in step with the coin balance. Lock and UnLock switch the two looks,
 * while LateUpdate refreshes the overlay and bar each frame. The price text is rewritten only by
 * Lock or on a notation change, so a new active map needs Lock again.
 */
#include "ui/NextMapBtn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

float NextMapBtn::NextCost() {
    const auto* player = Data::PlayerData::Instance();
    // Without player data the price is infinite, which WriteCost shows as "-".
    return player != nullptr ? Track::MapManager::CostOfMap(player->m_Data.m_ActiveMapIndex + 1)
                             : std::numeric_limits<float>::infinity();
}

void NextMapBtn::Lock() {
    SetActive(m_Lock, true);
    SetActive(m_UnLock, false);
    WriteCost();
}

void NextMapBtn::WriteCost() {
    // Noted even when there is no label, or LateUpdate would call this again every frame.
    m_CostNotation = DisplayNumbers::CurrentNotation();
    if (Platform::Text* label = m_CostTxt.Get()) {
        const float cost = NextCost();
        // On the last map there is nothing left to buy.
        label->m_Text = std::isfinite(cost)
                            ? UI::DisplayNumbers::Amount(static_cast<double>(Core::MoneyAmount::TruncateToInt64(cost)))
                            : "-";
    }
}

void NextMapBtn::UnLock() {
    SetActive(m_Lock, false);
    SetActive(m_UnLock, true);
    // An empty notation stops LateUpdate from rewriting the price while unlocked.
    m_CostNotation.reset();
}

void NextMapBtn::LateUpdate() {
    CheckBuyable();
    if (m_CostNotation && *m_CostNotation != DisplayNumbers::CurrentNotation()) {
        WriteCost();
    }
}

void NextMapBtn::CheckBuyable() {
    const auto* player = Data::PlayerData::Instance();
    if (player == nullptr) {
        return;
    }
    SetActive(m_FullLocked, !Core::MoneyAmount::CanPay(player->m_Data.m_Currencies.m_Coin.m_Value, NextCost()));
    if (Platform::Image* bar = m_ProgressBar.Get()) {
        bar->m_FillAmount = Progress();
    }
}

float NextMapBtn::Progress() {
    const auto* player = Data::PlayerData::Instance();
    const float cost = NextCost();
    if (player == nullptr) {
        return 0.0f;
    }
    // Handled before the division: an infinite price would give an empty bar, a zero one no usable
    // ratio.
    if (!std::isfinite(cost) || cost <= 0.0f) {
        return 1.0f;
    }
    // In doubles: a balance of many millions is exact there, and a full bar means a map that sells.
    const std::int64_t money = player->m_Data.m_Currencies.m_Coin.m_Value;
    if (Core::MoneyAmount::CanPay(money, cost)) {
        return 1.0f;
    }
    // Capped below full while the price can't be paid: 999,999 of 1,000,000 gives 0.999, not
    // 0.999999.
    return static_cast<float>(std::clamp(static_cast<double>(money) / static_cast<double>(cost), 0.0, 0.999));
}

}  // namespace Korvel::UI

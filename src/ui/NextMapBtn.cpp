#include "ui/NextMapBtn.h"

#include <cmath>
#include <limits>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

namespace {

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

float NextMapBtn::NextCost() {
    const auto* player = Data::PlayerData::Instance();
    return player != nullptr ? Track::MapManager::CostOfMap(player->m_Data.m_ActiveMapIndex + 1)
                             : std::numeric_limits<float>::infinity();
}

void NextMapBtn::Lock() {
    SetActive(m_Lock, true);
    SetActive(m_UnLock, false);
    WriteCost();
}

void NextMapBtn::WriteCost() {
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
}

}  // namespace Korvel::UI

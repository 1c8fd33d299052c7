#include "ui/PropertyBtn_new.h"

#include <optional>
#include <string>

#include "ads/AnalyticsReporter.h"
#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

using UI::SetActive;
using UI::SetText;

namespace {

constexpr const char* kUpgradeEventPrefix = "upgrade_";

}  // namespace

void PropertyBtn_new::UpdateState() {
    Economy::IncrementalManager* manager = Economy::IncrementalManager::Instance();
    const Data::PlayerData* player = Data::PlayerData::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (manager == nullptr || player == nullptr || remote == nullptr) {
        return;  // the economy is not there yet: nothing to show
    }
    const Economy::IncrementalProperty* property = manager->GetProperty(m_PropertyId);
    if (property == nullptr) {
        return;
    }
    // The price shown and checked is the one the sale charges (the map's factor and the start
    // over's share included): a balance between a lower shown price and the charged one would
    // otherwise let the click through and raise the level for nothing.
    const std::optional<Economy::IncrementalValue> next = property->GetNextValue();
    const std::optional<std::int64_t> price = manager->PriceOfNext(m_PropertyId);
    if (next && price) {
        ShowNextLevel(*next, *price, player->m_Data.m_Currencies.m_Coin.m_Value);
    } else {
        ShowLastLevel();
    }
    SetText(m_LevelText, "LEVEL " + std::to_string(static_cast<std::int64_t>(property->m_CurrentValueIndex) + 1));
}

void PropertyBtn_new::OnClick() { IncrementValue(IsRewardedFaceShown()); }

void PropertyBtn_new::GrantRewarded() { IncrementValue(true); }

void PropertyBtn_new::IncrementValue(bool isRewarded) {
    const Economy::IncrementalManager* manager = Economy::IncrementalManager::Instance();
    // A rewarded upgrade is free and reported by the game screen with the offer's own event. At
    // the last level a click buys nothing, and nothing should sound like a sale.
    const bool buys = !isRewarded && manager != nullptr && manager->PriceOfNext(m_PropertyId).has_value();
    if (!Sell(isRewarded)) {
        return;
    }
    if (!isRewarded) {
        Ads::AnalyticsReporter::SendCustomEvent(kUpgradeEventPrefix + m_PropertyId);
        if (auto* feedback = m_PurchaseFeedbacks.Get(); feedback != nullptr && buys) {
            feedback->PlayFeedbacks();
        }
    }
    UpdateState();
}

void PropertyBtn_new::ShowNextLevel(const Economy::IncrementalValue& _next, std::int64_t _price, std::int64_t _balance) {
    if (Core::MoneyAmount::CanPay(_balance, _price)) {
        if (m_isInteractable) {
            SetInteractable(true);
        }
        if (!m_isMax) {
            ShowPayFace();
        }
    } else if (m_isMax) {
        SetActive(m_FreeBG, false);
    } else {
        ShowRewardedFace();
        SetInteractable(true);
    }
    const ShownNumbers shown{_price, _next.m_Value, m_isInteractable, DisplayNumbers::CurrentNotation()};
    const bool costIntact = !m_isInteractable || !m_CostText || m_CostText->m_Text == m_ShownCost;
    if (m_Shown == shown && costIntact) {
        return;
    }
    m_Shown = shown;
    // At the cap the level manager has written "MAX", which stays.
    if (m_isInteractable) {
        m_ShownCost = "$" + UI::DisplayNumbers::Amount(static_cast<double>(_price));
        SetText(m_CostText, m_ShownCost);
    }
    SetText(m_ValueText, "+" + UI::DisplayNumbers::GeneralForm(_next.m_Value));
}

void PropertyBtn_new::ShowLastLevel() {
    m_Shown.reset();
    ShowPayFace();
    SetText(m_CostText, "COMING SOON");
    if (m_isInteractable) {
        SetInteractable(false);
    }
    SetText(m_ValueText, "");
}

void PropertyBtn_new::ShowPayFace() {
    SetActive(m_RewardedContainer, false);
    SetActive(m_CostContainer, true);
    SetActive(m_FreeBG, false);
    ShowValueFor(false);
}

void PropertyBtn_new::ShowRewardedFace() {
    SetActive(m_RewardedContainer, true);
    SetActive(m_CostContainer, false);
    SetActive(m_FreeBG, true);
    ShowValueFor(true);
}

void PropertyBtn_new::ShowValueFor(bool _rewarded) const {
    if (Platform::Text* value = m_ValueText.Get()) {
        value->GetGameObject().SetActive(!(_rewarded && m_RewardedValueText));
    }
}

void PropertyBtn_new::SetInteractable(bool _interactable) const {
    if (m_Btn) {
        m_Btn->SetInteractable(_interactable);
    }
}

}  // namespace Korvel::UI

#include "ui/PropertyBtn.h"

#include <optional>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "core/Logger.h"
#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

namespace {

constexpr std::string_view kTag = "PropertyBtn";

}  // namespace

void PropertyBtn::UpdateState() {
    const Economy::IncrementalManager* manager = Economy::IncrementalManager::Instance();
    const Data::PlayerData* player = Data::PlayerData::Instance();
    if (manager == nullptr || player == nullptr) {
        return;  // the economy is not there yet: nothing to show
    }
    const Economy::IncrementalProperty* property = manager->GetProperty(m_PropertyId);
    if (property == nullptr) {
        return;
    }
    if (const std::optional<Economy::IncrementalValue> next = property->GetNextValue()) {
        ShowNextLevel(*next, player->m_Data.m_Currencies.m_Coin.m_Value);
    } else {
        ShowLastLevel();
    }
    SetText(m_LevelText, "LEVEL " + std::to_string(static_cast<std::int64_t>(property->m_CurrentValueIndex) + 1));
}

void PropertyBtn::OnClick() {
    if (!(m_RewardedContainer && m_RewardedContainer->IsActiveSelf())) {
        IncrementValue(false);
        return;
    }
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr) {
        Core::Logger::LogError(kTag, "no rewarded upgrade without an AdsManager: add one to the first scene");
        return;
    }
    // The ads manager keeps the callback after use, so it must find the button gone safely.
    const Platform::Ref<PropertyBtn> self = this;
    ads->ShowRewarded([self] {
        if (PropertyBtn* button = self.Get()) {
            button->IncrementValue(true);
        }
    });
}

void PropertyBtn::IncrementValue(bool isRewarded) {
    // A watched advertisement pays for the level, whatever the balance has become meanwhile.
    if (!Sell(isRewarded)) {
        return;
    }
    Ads::AnalyticsReporter::SendCustomEvent((isRewarded ? "rw_upgrade_" : "upgrade_") + m_PropertyId);
    UpdateState();
}

// The table price, on every map: what the sale charges on the active map is the manager's.
void PropertyBtn::ShowNextLevel(const Economy::IncrementalValue& _next, std::int64_t _balance) {
    const bool canPay = Core::MoneyAmount::CanPay(_balance, _next.m_Cost);
    ShowFaces(!canPay, canPay);
    SetText(m_CostText, std::to_string(_next.m_Cost));
    SetText(m_ValueText, "+" + DisplayNumbers::GeneralForm(_next.m_Value));
}

void PropertyBtn::ShowLastLevel() {
    ShowFaces(false, false);
    SetText(m_CostText, std::string(kComingSoon));
    SetText(m_ValueText, "");
}

void PropertyBtn::ShowFaces(bool _rewarded, bool _interactable) {
    if (m_Btn) {
        m_Btn->SetInteractable(_interactable);
    }
    SetActive(m_RewardedContainer, _rewarded);
    SetActive(m_CostContainer, !_rewarded);
}

}  // namespace Korvel::UI

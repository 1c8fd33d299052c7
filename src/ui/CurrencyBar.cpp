#include "ui/CurrencyBar.h"

#include <algorithm>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "platform/loop/Time.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

void CurrencyBar::UpdateCurrency(bool _lerp) {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    if (player == nullptr) {
        return;
    }
    const Data::Local::CurrencyData& purse =
        m_DataType == Data::PlayerDataType::TempData ? player->m_Data.m_InGameCurrencies : player->m_Data.m_Currencies;
    const auto target = static_cast<float>(purse.m_Coin.m_Value);
    if (_lerp) {
        // A rising counter aims one above the money, so its truncated number reaches the money
        // instead of creeping toward it for ever; once past, it settles back from above.
        const float aim = Currency > target ? target : target + 1.0f;
        Currency += (aim - Currency) * std::clamp(m_IncreaseSpeed * Platform::Time::DeltaTime(), 0.0f, 1.0f);
    } else {
        Currency = target;
    }
    const std::int64_t shown = Core::MoneyAmount::TruncateToInt64(Currency);
    const auto notation = DisplayNumbers::CurrentNotation();
    Platform::Text* label = m_CurrencyText.Get();
    if (label == nullptr || (m_ShownNumber == shown && m_ShownNotation == notation)) {
        return;
    }
    label->m_Text = DisplayNumbers::Amount(static_cast<double>(shown), notation);
    m_ShownNumber = shown;
    m_ShownNotation = notation;
    // The label holds five characters ("1.23M") on its line; the scientific form's longer ones
    // ("1.23e18") shrink to fit rather than break across two lines.
    constexpr std::size_t kFullSizeCharacters = 5;
    const float full = m_FullFontSize.value_or(label->m_FontSize);
    m_FullFontSize = full;
    const std::size_t length = label->m_Text.size();
    label->m_FontSize = length > kFullSizeCharacters ? full * static_cast<float>(kFullSizeCharacters) / static_cast<float>(length) : full;
}

void CurrencyBar::OnEnable() {
    if (!m_AutoUpdate) {
        UpdateCurrency(false);
    }
}

void CurrencyBar::Update() {
    if (m_AutoUpdate && Data::PlayerData::Instance() != nullptr) {
        UpdateCurrency(true);
    }
}

void CurrencyBar::OnDisable() {
    if (m_ShowFeedback) {
        m_ShowFeedback->ResetFeedbacks();
    }
}

}  // namespace Korvel::UI

/*
 * An interstitial that comes due opens the pop-up through the event bus, and one of the two button
 * handlers closes it again. Show and Hide are counterparts: they flip m_isActive, which holds off
 * further events, and the game screen's time multiplier. Show also fixes the offer in m_Income,
 * which is both printed and later paid, and has Customise dress the pop-up with the saved rank and
 * move that rank on. Each button hides the pop-up before it turns to AdsManager, so the pop-up
 * closes even when there is none.
 */
#include "ads/AdsPopUp.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/GameScreen.h"
#include "ui/OptionalUi.h"

namespace Korvel::Ads {

namespace {

using UI::SetText;

// 0 while the pop-up waits: the boost offers and the interstitial timer stand still.
void SetTimeMultiplier(float _multiplier) {
    if (UI::GameScreen* screen = UI::GameScreen::Instance()) {
        screen->m_TimeMultiplier = _multiplier;
    }
}

// The income of the maps times the remote multiplier: 12.5 with a multiplier of 3 offers 37.50.
// Without a MapManager the income counts as 0, and without RemoteVariables the multiplier comes
// from default-constructed parameters.
float OfferedIncome() {
    const Track::MapManager* maps = Track::MapManager::Instance();
    const float income = maps != nullptr ? maps->m_AllMapCoinPerSec : 0.0f;
    static const Data::Remote::Parameters defaults;
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    const std::int32_t multiplier = (remote != nullptr ? remote->m_Parameters : defaults).m_InterIncomeMultiplier;
    // The offer is paid as it is shown: never below zero, never beyond what money can hold.
    return Core::MoneyAmount::UsableAmount(income * static_cast<float>(multiplier));
}

std::string UpperCase(std::string _text) {
    // toupper takes only values that fit an unsigned char (or EOF), so a negative char must be
    // converted first.
    std::ranges::transform(_text, _text.begin(), [](unsigned char _c) { return static_cast<char>(std::toupper(_c)); });
    return _text;
}

void SetImage(const Platform::Ref<Platform::Image>& _image, const std::string& _sprite) {
    if (_image) {
        _image->m_Sprite = _sprite;
    }
}

}  // namespace

void AdsPopUp::OnEnable() {
    Core::EventManager::StartListening(AdsManager::kInterstitialReadyEvent, this, &AdsPopUp::OnInterstitialReady);
}

void AdsPopUp::OnDisable() {
    Core::EventManager::StopListening(AdsManager::kInterstitialReadyEvent, this, &AdsPopUp::OnInterstitialReady);
}

void AdsPopUp::OnInterstitialReady(const Core::EventParams&) {
    if (!m_isActive) {
        Show();
    }
}

void AdsPopUp::Show() {
    m_isActive = true;
    SetTimeMultiplier(0.0f);
    m_Income = OfferedIncome();
    SetText(m_IncomeText, UI::DisplayNumbers::FixedForm(m_Income, 2) + m_TextPrefix);
    Customise();
    if (m_ShowFeedbacks) {
        m_ShowFeedbacks->PlayFeedbacks();
    }
}

void AdsPopUp::Hide() {
    m_isActive = false;
    SetTimeMultiplier(1.0f);
    if (m_HideFeedbacks) {
        m_HideFeedbacks->PlayFeedbacks();
    }
}

void AdsPopUp::Customise() {
    if (m_Ranks.empty()) {
        return;
    }
    Data::PlayerData* player = Data::PlayerData::Instance();
    // With four ranks, a saved 1 shows m_Ranks[1] and stores 2, while a saved 3 shows the last
    // rank and stores 3 again. Without player data the first rank is shown and nothing is stored.
    const std::size_t index = UsableRankIndex(player != nullptr ? player->m_Data.m_CurrentInterPopUpRankIndex : 0);
    const Rank& rank = m_Ranks[index];
    SetText(m_TitleText, UpperCase(rank.m_Title));
    SetText(m_ContentText, "You are now " + rank.m_Title + "!\nCollect your reward!");
    SetImage(m_MainIcon, rank.m_MainIcon);
    SetImage(m_RankIcon, rank.m_RankIcon);
    if (m_Shine) {
        m_Shine->m_Color = rank.m_Color;
    }
    for (const Platform::Ref<Platform::Text>& label : m_Texts) {
        if (label) {
            label->m_Color = rank.m_Color;
        }
    }
    // Saved with the next save of the player record.
    if (player != nullptr) {
        player->m_Data.m_CurrentInterPopUpRankIndex = static_cast<std::int32_t>(std::min(index + 1, m_Ranks.size() - 1));
    }
}

std::size_t AdsPopUp::UsableRankIndex(std::int32_t _stored) const {
    // m_Ranks must not be empty, which Customise checks first: last would be -1, and clamp needs a
    // lower bound no higher than its upper one. With five ranks, 9 becomes 4 and -2 becomes 0.
    const std::int32_t last = static_cast<std::int32_t>(m_Ranks.size()) - 1;
    const std::int32_t usable = std::clamp(_stored, 0, last);
    if (usable != _stored) {
        Core::Logger::LogWarning(kTag, "the saved rank " + std::to_string(_stored) + " is not one of the " +
                                           std::to_string(m_Ranks.size()) + " ranks; showing rank " +
                                           std::to_string(usable) + " and saving from there");
    }
    return static_cast<std::size_t>(usable);
}

void AdsPopUp::OnClickButtonYes() {
    Hide();
    AdsManager* ads = AdsManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The player watches this advertisement instead of the interstitial that came due, so the
    // interstitial's wait starts over.
    ads->m_InterstitialTimer = 0.0f;
    // Captured by value in the success callback, so a later showing that changes m_Income cannot
    // alter this payment. The fraction is dropped: an offer of 37.50 pays 37.
    const std::int32_t reward = Core::MoneyAmount::TruncateToInt32(m_Income);
    ads->ShowRewarded(
        [reward] {
            if (Data::PlayerData* player = Data::PlayerData::Instance()) {
                player->IncreaseCoin(reward);
            }
            AnalyticsReporter::SendCustomEvent("interstitial_rewarded_success", AnalyticsReporter::ConsoleLine::Omit);
        },
        [] { AnalyticsReporter::SendCustomEvent("interstitial_rewarded_skip", AnalyticsReporter::ConsoleLine::Omit); },
        [] { AnalyticsReporter::SendCustomEvent("interstitial_rewarded_fail", AnalyticsReporter::ConsoleLine::Omit); });
}

void AdsPopUp::OnClickButtonNo() {
    Hide();
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowInterstitialForAndroid();
    }
}

}  // namespace Korvel::Ads

#include "ui/GameScreen.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"

namespace Korvel::UI {

void GameScreen::Show() {
    EventScreen<GameScreen>::Show();
    if (Platform::Text* label = m_AddCoinValueTxt.Get()) {
        if (auto* remote = Data::RemoteVariables::Instance()) {
            label->m_Text = "X" + std::to_string(remote->m_Parameters.m_RewardedAddCoinAmount);
        }
    }
}

void GameScreen::Sell(const Platform::Ref<Economy::PropertyBtn_new>& button, const OfferEvents& events) {
    if (!button) {
        return;
    }
    if (!button->IsRewardedFaceShown()) {
        button->OnClick();
        return;
    }
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The button may be gone by the time the advertisement ends.
    ads->ShowRewarded(
        [button, success = events.success] {
            if (button) {
                button->OnClick();
            }
            Ads::AnalyticsReporter::SendCustomEvent(success);
        },
        [skip = events.skip] { Ads::AnalyticsReporter::SendCustomEvent(skip); },
        [fail = events.fail] { Ads::AnalyticsReporter::SendCustomEvent(fail); });
}

void GameScreen::AddCoin() {
    Sell(m_AddCoinProperty, {"rw_unlock_add_coin", "rw_unlock_add_coin_skip", "rw_unlock_add_coin_fail"});
}

void GameScreen::Merge() {
    Sell(m_MergeProperty, {"rw_unlock_merge", "rw_unlock_merge_skip", "rw_unlock_merge_fail"});
}

void GameScreen::Income() {
    Sell(m_IncomeProperty, {"rw_unlock_income", "rw_unlock_income_skip", "rw_unlock_income_fail"});
}

void GameScreen::OnClickIncreaseCoin() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->IncreaseInGameCoin(kDebugCoinStep);
    }
}

void GameScreen::OnClickDecreaseCoin() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->DecreaseInGameCoin(kDebugCoinStep);
    }
}

}  // namespace Korvel::UI

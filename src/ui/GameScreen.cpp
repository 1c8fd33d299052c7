#include "ui/GameScreen.h"

#include <string>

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

void GameScreen::SellIfPaid(Economy::PropertyBtn_new* button) {
    // While the rewarded face shows, the player cannot pay: the offer goes through an advertisement.
    if (button != nullptr && !button->IsRewardedFaceShown()) {
        button->OnClick();
    }
}

void GameScreen::AddCoin() { SellIfPaid(m_AddCoinProperty.Get()); }
void GameScreen::Merge() { SellIfPaid(m_MergeProperty.Get()); }
void GameScreen::Income() { SellIfPaid(m_IncomeProperty.Get()); }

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

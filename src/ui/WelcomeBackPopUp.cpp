/*
 * Opens the pop-up and pays the doubled amount at most once per Show. m_DoubleLeft carries the
 * state: Show sets it, the reward callback pays it out and Hide clears it, so a callback that
 * finds 0 pays nothing.
 */
#include "ui/WelcomeBackPopUp.h"

#include "ads/AdsManager.h"
#include "data/PlayerData.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

void WelcomeBackPopUp::Show(double _seconds, std::int64_t _amount) {
    m_DoubleLeft = _amount;
    if (Platform::Text* time = m_TimeText.Get()) {
        time->m_Text = "You were away " + DisplayNumbers::Duration(_seconds);
    }
    if (Platform::Text* amount = m_AmountText.Get()) {
        amount->m_Text = "+$" + DisplayNumbers::Amount(static_cast<double>(_amount));
    }
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(true);
    }
    if (Platform::FeedbackPlayer* feedback = m_ShowFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

bool WelcomeBackPopUp::IsShown() const {
    const Platform::GameObject* body = m_Container.Get();
    return body != nullptr && body->IsActiveSelf();
}

void WelcomeBackPopUp::OnClickCollect() { Hide(); }

void WelcomeBackPopUp::OnClickDouble() {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    // With no ads manager or nothing left to double, the button acts like Collect.
    if (ads == nullptr || m_DoubleLeft <= 0) {
        Hide();
        return;
    }
    // The advertisement service keeps a success callback after use: the pay it doubles is taken
    // out of the pop-up, so a later advertisement cannot pay it again.
    Platform::Ref<WelcomeBackPopUp> self(this);
    ads->ShowRewarded([self] {
        // The callback can outlive the pop-up, so it holds a Ref and looks the object up anew
        // instead of using a captured this.
        WelcomeBackPopUp* popUp = self.Get();
        if (popUp == nullptr || popUp->m_DoubleLeft <= 0) {
            return;
        }
        if (Data::PlayerData* player = Data::PlayerData::Instance()) {
            player->IncreaseCoin(popUp->m_DoubleLeft);
            player->SaveData();
        }
        // Must follow the pay: Hide zeroes m_DoubleLeft, and IncreaseCoin would then add 0.
        popUp->Hide();
    });
}

void WelcomeBackPopUp::Hide() {
    m_DoubleLeft = 0;
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(false);
    }
}

}  // namespace Korvel::UI

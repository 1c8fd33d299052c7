/*
 * Writes one income label and colours its background by selection. The last rate is kept so that
 * LateUpdate can format it again after a notation change.
 */
#include "ui/CoinSec.h"

#include "flow/GameManager.h"
#include "platform/object/GameObject.h"

namespace Korvel::UI {

void CoinSec::SetCoinTxt(const std::string& _value) {
    if (Platform::Text* label = m_CoinSecTxt.Get()) {
        label->m_Text = _value;
    }
}

void CoinSec::SetRate(float _rate) {
    m_Rate = _rate;
    WriteRate();
}

void CoinSec::LateUpdate() {
    // The notation is empty until SetRate has run, so text placed by other means stays untouched
    // until then.
    if (m_RateNotation && *m_RateNotation != DisplayNumbers::CurrentNotation()) {
        WriteRate();
    }
}

void CoinSec::WriteRate() {
    m_RateNotation = DisplayNumbers::CurrentNotation();
    SetCoinTxt("$" + DisplayNumbers::Rate(m_Rate) + "/S");
}

// Feedback plays only during play and on an active label; the colour changes in Select and
// DeSelect do not depend on this.
void CoinSec::PlayWhilePlaying(const Platform::Ref<Platform::FeedbackPlayer>& feedback) const {
    const auto* game = Flow::GameManager::Instance();
    if (game != nullptr && game->m_State == Flow::GameManager::State::Playing && GetGameObject().IsActiveInHierarchy() &&
        feedback) {
        feedback->PlayFeedbacks();
    }
}

void CoinSec::Select() {
    if (Platform::Image* background = m_Bg.Get()) {
        background->m_Color = m_SelectColor;
    }
    PlayWhilePlaying(m_SelectFeedback);
}

void CoinSec::DeSelect() {
    if (Flow::GameManager::Instance() == nullptr) {
        return;
    }
    if (Platform::Image* background = m_Bg.Get()) {
        // All four components at 1 make opaque white.
        background->m_Color = glm::vec4(1.0f);
    }
    PlayWhilePlaying(m_DeSelectFeedback);
}

}  // namespace Korvel::UI

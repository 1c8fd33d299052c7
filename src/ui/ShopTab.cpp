/*
 * Opens and closes a tab by switching its container and playing the matching feedback, skipping
 * whichever of them is not set.
 */
#include "ui/ShopTab.h"

namespace Korvel::UI {

namespace {

void Play(const Platform::Ref<Platform::FeedbackPlayer>& _feedback) {
    if (_feedback) {
        _feedback->PlayFeedbacks();
    }
}

}  // namespace

bool ShopTab::m_IsActive() const { return m_Container && m_Container->IsActiveSelf(); }

void ShopTab::Show() {
    if (m_Container) {
        m_Container->SetActive(true);
    }
    Play(m_BtnShowFeedback);
}

void ShopTab::Hide() {
    if (m_Container) {
        m_Container->SetActive(false);
    }
    // Plays even for a tab already hidden, as when Reopen hides the whole list.
    Play(m_BtnHideFeedback);
}

}  // namespace Korvel::UI

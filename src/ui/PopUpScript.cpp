/*
 * Opens and closes an offer, holding the game screen's time multiplier at 0 while it is open. Both
 * answers close it and set the multiplier back to 1.
 */
#include "ui/PopUpScript.h"

#include "ui/GameScreen.h"

namespace Korvel::UI {

namespace {

void SetTimeMultiplier(float value) {
    if (auto* screen = UI::GameScreen::Instance()) {
        screen->m_TimeMultiplier = value;
    }
}

}  // namespace

void PopUpScript::ShowUnlock() {
    if (auto* feedback = m_ShowFeedback.Get()) {
        feedback->PlayFeedbacks();
    }
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(true);
    }
    SetTimeMultiplier(0.0f);
}

// Leaves the multiplier alone: a caller other than the two click handlers must restore it.
void PopUpScript::HideUnlock() {
    if (auto* feedback = m_HideFeedback.Get()) {
        feedback->PlayFeedbacks();
    }
    if (Platform::GameObject* body = m_Container.Get()) {
        body->SetActive(false);
    }
}

void PopUpScript::OnClickYes() {
    HideUnlock();
    SetTimeMultiplier(1.0f);
}

void PopUpScript::OnClickNo() {
    HideUnlock();
    SetTimeMultiplier(1.0f);
}

}  // namespace Korvel::UI

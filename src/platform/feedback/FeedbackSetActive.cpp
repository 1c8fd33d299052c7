/*
 * Applies the chosen state to the target when played, and puts back on reset the flag read at
 * preparation; without a target each of these does nothing.
 */
#include "platform/feedback/FeedbackSetActive.h"

namespace Platform {

void FeedbackSetActive::CustomInitialization(GameObject&) {
    if (GameObject* target = m_Target.Get()) {
        m_InitialActive = target->IsActiveSelf();
    }
}

void FeedbackSetActive::CustomPlayFeedback(glm::vec3, float) {
    GameObject* target = m_Target.Get();
    if (target == nullptr) {
        return;
    }
    switch (m_State) {
        case States::Active: target->SetActive(NormalPlayDirection()); break;
        case States::Inactive: target->SetActive(!NormalPlayDirection()); break;
        // Toggle does not look at the direction: a second play undoes the first either way.
        case States::Toggle: target->SetActive(!target->IsActiveSelf()); break;
    }
}

void FeedbackSetActive::CustomReset() {
    if (GameObject* target = m_Target.Get()) {
        target->SetActive(m_InitialActive);
    }
}

}  // namespace Platform

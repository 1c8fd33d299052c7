#include "feedback/TouchRipple.h"

#include "platform/object/GameObject.h"

namespace Korvel::Feedback {

void TouchRipple::OnEnable() {
    if (Platform::TouchArea* area = Area()) {
        m_Listener = area->m_OnFingerEnter.AddListener([this](const Platform::Gesture& gesture) { Show(gesture.screenPosition); });
    }
}

void TouchRipple::OnDisable() {
    if (Platform::TouchArea* area = Area()) {
        area->m_OnFingerEnter.RemoveListener(m_Listener);
    }
}

void TouchRipple::Show(glm::vec2 screenPosition) {
    Platform::RectTransform* ripple = m_Ripple.Get();
    const auto* field = GetGameObject().GetComponent<Platform::RectTransform>();
    if (ripple == nullptr || field == nullptr) {
        return;
    }
    // Anchored at the finger's place as a fraction of the field, so no canvas scale comes into it;
    // the screen's y runs down, the layout's up.
    const Platform::Rect screen = field->GetScreenRect();
    if (screen.size.x <= 0.0f || screen.size.y <= 0.0f) {
        return;
    }
    const glm::vec2 fraction = (screenPosition - screen.min) / screen.size;
    ripple->SetAnchors({fraction.x, 1.0f - fraction.y});
    ripple->SetAnchoredPosition(glm::vec2(0.0f));
    ripple->GetGameObject().SetActive(true);
    if (Platform::FeedbackPlayer* feedbacks = m_Feedbacks.Get()) {
        feedbacks->PlayFeedbacks();
    }
}

}  // namespace Korvel::Feedback

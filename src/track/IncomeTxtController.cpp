/*
 * Writes an amount into a floating label sized to fit it, and on enabling turns the label to the
 * camera and schedules its follow-up effect.
 */
#include "track/IncomeTxtController.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Utilities.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Korvel::Track {

namespace {

// The font's digits and "$" are about 0.64 of its size wide; half a size more is the margin.
constexpr float kCharacterWidth = 0.64f;
constexpr float kMargin = 0.5f;

}  // namespace

void IncomeTxtController::Show(const std::string& _amount) {
    Platform::Text* text = m_TextMesh.Get();
    if (text == nullptr) {
        return;
    }
    text->m_Text = _amount;
    if (auto* rect = text->GetGameObject().GetComponent<Platform::RectTransform>()) {
        // Five characters give 5 x 0.64 + 0.5 = 3.7 font sizes, so 37 units at size 10. The height
        // is left as it was.
        const float width = (static_cast<float>(_amount.size()) * kCharacterWidth + kMargin) * text->m_FontSize;
        rect->SetSizeDelta({width, rect->GetSizeDelta().y});
    }
}

void IncomeTxtController::OnEnable() {
    if (Platform::GameObject* canvas = m_Canvas.Get()) {
        if (const Platform::Camera* camera = Platform::Camera::Main()) {
            Platform::Transform& transform = canvas->GetTransform();
            const glm::vec3 toCamera = camera->GetTransform().GetPosition() - transform.GetPosition();
            // A camera exactly at the canvas has no direction, and normalizing a zero vector would
            // give NaN.
            if (glm::length(toCamera) > 0.0f) {
                transform.SetRotation(glm::quatLookAt(-glm::normalize(toCamera), glm::vec3(0.0f, 1.0f, 0.0f)));
            }
        }
    }
    if (m_Feedback) {
        // The delayed call captures its own reference rather than this component, which may be
        // destroyed before the half second is over; the effect is looked up again when the call
        // runs.
        Platform::Ref<Platform::GameObject> feedback = m_Feedback;
        Core::Utilities::DelayedCall(kFeedbackDelay, [feedback] {
            if (Platform::GameObject* effect = feedback.Get()) {
                effect->SetActive(true);
            }
        });
    }
}

}  // namespace Korvel::Track

#include "track/IncomeTxtController.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Utilities.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"

namespace Korvel::Track {

void IncomeTxtController::OnEnable() {
    if (Platform::GameObject* canvas = m_Canvas.Get()) {
        if (const Platform::Camera* camera = Platform::Camera::Main()) {
            Platform::Transform& transform = canvas->GetTransform();
            const glm::vec3 toCamera = camera->GetTransform().GetPosition() - transform.GetPosition();
            if (glm::length(toCamera) > 0.0f) {
                transform.SetRotation(glm::quatLookAt(-glm::normalize(toCamera), glm::vec3(0.0f, 1.0f, 0.0f)));
            }
        }
    }
    if (m_Feedback) {
        Platform::Ref<Platform::GameObject> feedback = m_Feedback;
        Core::Utilities::DelayedCall(kFeedbackDelay, [feedback] {
            if (Platform::GameObject* effect = feedback.Get()) {
                effect->SetActive(true);
            }
        });
    }
}

}  // namespace Korvel::Track

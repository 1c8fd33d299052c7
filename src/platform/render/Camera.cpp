#include "platform/render/Camera.h"

#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"

namespace Platform {

Camera* Camera::Main() {
    for (GameObject* object : Find::AllByTag("MainCamera")) {
        if (auto* camera = object->GetComponent<Camera>(); camera && camera->IsEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::GetAspect() const {
    if (m_Aspect > 0.0f) {
        return m_Aspect;
    }
    const int height = Screen::Height();
    return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

void Camera::NotifyPreRender() {
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (component->IsEnabled()) {
            component->OnPreRender();
        }
    }
}

void Camera::NotifyPostRender() {
    for (const auto& component : GetGameObject().GetAllComponents()) {
        if (component->IsEnabled()) {
            component->OnPostRender();
        }
    }
}

}  // namespace Platform

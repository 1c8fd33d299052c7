#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace

// The renderer asks every frame: the walk stops at the first match (the main scene builds its
// camera first) and keeps nothing, so asking allocates nothing.
Camera* Camera::Main() {
    Camera* found = nullptr;
    Engine::Current().GetSceneManager().Visit([&found](GameObject& object) {
        if (object.IsActiveInHierarchy() && object.CompareTag(kMainCameraTag)) {
            if (auto* camera = object.GetComponent<Camera>(); camera && camera->IsEnabled()) {
                found = camera;
            }
        }
        return found == nullptr;
    });
    return found;
}

float Camera::GetAspect() const {
    if (m_Aspect > 0.0f) {
        return m_Aspect;
    }
    const int height = Screen::Height();
    return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

glm::mat4 Camera::GetWorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(transform.GetRotation()));
    const glm::mat4 view = inverseRotation * glm::translate(glm::mat4(1.0f), -transform.GetPosition());
    // From the world's forward +Z to GL's -Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * view;
}

glm::mat4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (m_Orthographic) {
        const float halfWidth = m_OrthographicSize * aspect;
        return glm::ortho(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize, m_NearClip, m_FarClip);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_NearClip, m_FarClip);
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

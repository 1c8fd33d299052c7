#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace

// The renderer asks every frame: the walk stops at the first match (the main scene builds its
// camera first) and keeps nothing, so asking allocates nothing.
namespace {

// The last answer of Main, good until a camera is enabled or disabled somewhere, or the answer
// itself stops qualifying: the search walks every loaded scene, and Main is asked every frame.
Ref<Camera> s_MainCache;
std::uint64_t s_CameraChanges = 0;
std::uint64_t s_CachedAt = ~std::uint64_t{0};
std::uint64_t s_TagsAt = 0;

}  // namespace

void Camera::OnEnable() { ++s_CameraChanges; }

void Camera::OnDisable() { ++s_CameraChanges; }

Camera* Camera::Main() {
    if (Camera* cached = s_MainCache.Get(); cached != nullptr && s_CachedAt == s_CameraChanges && cached->IsActiveAndEnabled()) {
        // While no tag was given anywhere, the one found still carries the main one.
        if (s_TagsAt == GameObject::TagGeneration()) {
            return cached;
        }
        if (cached->CompareTag(kMainCameraTag)) {
            s_TagsAt = GameObject::TagGeneration();
            return cached;
        }
    }
    Camera* found = nullptr;
    Engine::Current().GetSceneManager().Visit([&found](GameObject& object) {
        if (object.IsActiveInHierarchy() && object.CompareTag(kMainCameraTag)) {
            if (auto* camera = object.GetComponent<Camera>(); camera && camera->IsEnabled()) {
                found = camera;
            }
        }
        return found == nullptr;
    });
    s_MainCache = found;
    s_CachedAt = s_CameraChanges;
    s_TagsAt = GameObject::TagGeneration();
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
    return glm::perspective(GetVerticalFieldOfView(aspect), aspect, m_NearClip, m_FarClip);
}

float Camera::GetVerticalFieldOfView(float aspect) const {
    const float vertical = glm::radians(m_FieldOfView);
    const float across = glm::radians(m_MinHorizontalFieldOfView);
    // Below a half turn: a wider view is no projection. NaN and 0 ask for nothing.
    if (!(across > 0.0f && across < glm::pi<float>() && aspect > 0.0f)) {
        return vertical;
    }
    const float needed = 2.0f * std::atan(std::tan(across / 2.0f) / aspect);
    return std::max(vertical, std::min(needed, glm::radians(179.0f)));
}

const glm::mat4& Camera::GetWorldToClipMatrix() const {
    const Lens lens{m_Orthographic, m_OrthographicSize, m_FieldOfView, m_MinHorizontalFieldOfView, m_NearClip, m_FarClip, GetAspect()};
    const Transform& transform = GetTransform();
    const std::uint64_t stamp = transform.GetWorldStamp();
    if (stamp == 0 || stamp != m_ClipStamp || !(lens == m_ClipLens)) {
        m_WorldToClip = GetProjectionMatrix() * GetWorldToCameraMatrix();
        m_ClipStamp = transform.GetWorldStamp();  // the matrix above has worked the pose out
        m_ClipLens = lens;
    }
    return m_WorldToClip;
}

std::optional<glm::vec2> Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = GetWorldToClipMatrix() * glm::vec4(world, 1.0f);
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(clip.x, clip.y) / clip.w * 0.5f + 0.5f;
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

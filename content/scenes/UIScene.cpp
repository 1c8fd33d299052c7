#include "scenes/UIScene.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

namespace Content {

void BuildUIScene(Platform::Scene&) {
    Platform::GameObject& uiCamera = Platform::GameObject::Create("UICamera");
    uiCamera.SetTag("UICamera");
    auto& camera = uiCamera.AddComponent<Platform::Camera>();
    camera.m_Orthographic = true;
}

}  // namespace Content

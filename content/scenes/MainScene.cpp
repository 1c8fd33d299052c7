#include "scenes/MainScene.h"

#include "core/EventManager.h"
#include "core/Logger.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

namespace Content {

namespace {

constexpr float kCameraHeight = 12.0f;
constexpr float kCameraDistance = -14.0f;
constexpr float kCameraPitch = 40.0f;

}  // namespace

void BuildMainScene(Platform::Scene&) {
    Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetLocalPosition({0.0f, kCameraHeight, kCameraDistance});
    camera.GetTransform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    camera.AddComponent<Platform::Camera>();

    Platform::GameObject& managers = Platform::GameObject::Create("Managers");
    managers.AddComponent<Korvel::Managers::EventManager>();
    managers.AddComponent<Korvel::Core::Logger>();
}

}  // namespace Content

/*
 * Sets up a tagged camera for the interface, then has one builder per screen or bar add its part,
 * handing none of them the scene or the camera.
 */
#include "scenes/UIScene.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/ui/AdsPopUpLayout.h"
#include "scenes/ui/CompletedLayout.h"
#include "scenes/ui/UISceneParts.h"

namespace Content {

void BuildUIScene(Platform::Scene&) {
    Platform::GameObject& uiCamera = Platform::GameObject::Create("UICamera");
    uiCamera.SetTag("UICamera");
    // Without perspective, what this camera draws keeps its size at any depth.
    uiCamera.AddComponent<Platform::Camera>().m_Orthographic = true;

    UIScene::BuildFlowScreens();
    UIScene::BuildGameScreen();
    UIScene::BuildHud();
    UIScene::BuildShopScreen();
    UIScene::BuildCompletedScreen();
    UIScene::BuildAdsPopUp();
    UIScene::BuildWelcomeBack();
    UIScene::BuildPrestige();
}

}  // namespace Content

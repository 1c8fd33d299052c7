#include "scenes/LevelScene.h"

#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"

namespace Content {

void BuildLevelScene(Platform::Scene& scene) {
    Platform::GameObject& root = Platform::GameObject::Create(scene.GetName() + " Root");
    root.SetTag("Level");
}

}  // namespace Content

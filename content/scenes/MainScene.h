#pragma once

namespace Platform {
class Scene;
}

namespace Content {

// The first scene: the camera and the game's managers.
void BuildMainScene(Platform::Scene& scene);

}  // namespace Content

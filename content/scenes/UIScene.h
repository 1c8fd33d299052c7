#pragma once

namespace Platform {
class Scene;
}

namespace Content {

// "UIScene": the screens, the bars and the UI camera, loaded additively at start-up.
void BuildUIScene(Platform::Scene& scene);

}  // namespace Content

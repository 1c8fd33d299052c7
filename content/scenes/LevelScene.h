#pragma once

#include <array>
#include <string_view>

namespace Platform {
class Scene;
}

namespace Content {

// The level scenes of the authored level order, and the stand-in scene of debug mode.
inline constexpr std::array<std::string_view, 6> kLevelScenes = {"Level1", "Level2", "Level3",
                                                                 "Level4", "Level5", "Level6"};
inline constexpr std::string_view kTestLevelScene = "TestLevelScene";

// A level scene: the level's root, which the play of that level hangs from.
void BuildLevelScene(Platform::Scene& scene);

}  // namespace Content

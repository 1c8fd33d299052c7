#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {
class Engine;
}

namespace Content {

// The scene the game boots into.
inline constexpr std::string_view kFirstScene = "MainScene";

// Registers every authored scene, prefab and asset type with the engine.
void Register(Platform::Engine& engine);

// The folder that holds "Programming/Assets": in content/ next to the executable (in the build
// tree a link to the source tree's), or in the data folder of the prefix it is installed in.
std::filesystem::path AssetRoot();

}  // namespace Content

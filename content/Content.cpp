#include "Content.h"

#include <unistd.h>

#include <system_error>

#include "ads/AdsSettings.h"
#include "core/AssetTypes.h"
#include "data/AssetTypes.h"
#include "flow/AssetTypes.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/loop/Engine.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneManager.h"
#include "prefabs/CoinPrefabs.h"
#include "scenes/LevelScene.h"
#include "scenes/MainScene.h"
#include "scenes/UIScene.h"

namespace Content {

std::filesystem::path AssetRoot() {
    // An installed game carries its content next to the executable.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = executable.parent_path() / "content" / "assets";
        if (std::filesystem::is_directory(beside, error)) {
            return beside;
        }
    }
    return std::filesystem::path(SPIRAL_CONTENT_DIR) / "assets";
}

void Register(Platform::Engine& engine) {
    Platform::AssetRegistry& assets = engine.GetAssets();
    if (assets.GetRoot().empty()) {
        assets.SetRoot(AssetRoot());
    }
    assets.RegisterType<Platform::Material>("Material");
    Korvel::Core::RegisterAssetTypes(assets);
    Korvel::Data::RegisterAssetTypes(assets);
    Korvel::Flow::RegisterAssetTypes(assets);
    assets.RegisterType<Korvel::Ads::AdsSettings>("AdsSettings");

    RegisterTrackPrefabs(engine.GetPrefabs());

    Platform::SceneManager& scenes = engine.GetSceneManager();
    scenes.Register(std::string(kFirstScene), BuildMainScene);
    scenes.Register("UIScene", BuildUIScene);
    for (std::string_view level : kLevelScenes) {
        scenes.Register(std::string(level), BuildLevelScene);
    }
    scenes.Register(std::string(kTestLevelScene), BuildLevelScene);
}

}  // namespace Content

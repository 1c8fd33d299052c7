/*
 * Finds the asset folder and registers asset types, feedback sounds, track prefabs and scenes with
 * the engine. Register settles the asset root first, through AssetRoot if none is set, then makes
 * its registrations. Each scene is a name paired with a build function, and the level scenes share
 * one builder.
 */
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
#include "sounds/FeedbackSounds.h"

namespace Content {

std::filesystem::path AssetRoot() {
    // An installed game finds its content from where the executable is, so the tree can move:
    // next to it (an unpacked folder), else in its prefix's data folder (bin/../share/...).
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = executable.parent_path();
        for (const std::filesystem::path& content : {folder / "content", folder / SPIRAL_CONTENT_FROM_BINARY}) {
            // Folded as text, without asking the disk: bin/../share/x becomes share/x.
            const std::filesystem::path assets = (content / "assets").lexically_normal();
            // With an error code passed in, a missing or unreadable folder answers false instead
            // of throwing, so the next candidate gets its turn.
            if (std::filesystem::is_directory(assets, error)) {
                return assets;
            }
        }
    }
    // Also reached when the link to the executable can't be read; the folder is returned without a
    // check that it exists.
    return std::filesystem::path(SPIRAL_CONTENT_DIR) / "assets";
}

void Register(Platform::Engine& engine) {
    Platform::AssetRegistry& assets = engine.GetAssets();
    // A root set before this call is kept.
    if (assets.GetRoot().empty()) {
        assets.SetRoot(AssetRoot());
    }
    assets.RegisterType<Platform::Material>("Material");
    Korvel::Core::RegisterAssetTypes(assets);
    Korvel::Data::RegisterAssetTypes(assets);
    Korvel::Flow::RegisterAssetTypes(assets);
    assets.RegisterType<Korvel::Ads::AdsSettings>("AdsSettings");

    RegisterFeedbackSounds();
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

/*
 * Finds the folder of assets and tells the engine what the game's content is made of. Register
 * settles the registry's root first, then adds the asset types, the feedback sounds and the track
 * prefabs, and last the scenes, each a name paired with the function that builds it. AssetRoot
 * supplies the root when none has been set.
 */
#include "Content.h"

#include <unistd.h>

#include <system_error>

#include "ads/AdsSettings.h"
#include "core/AssetTypes.h"
#include "data/AssetTypes.h"
#include "flow/AssetTypes.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/log/Log.h"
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
    // The game finds its content from where the executable is, so the tree can move: next to it
    // (the build tree's link, an unpacked folder), else in its prefix's data folder
    // (bin/../share/...).
    std::error_code error;
    // Given an error code, this answers a failure with an empty path instead of throwing; folder
    // is then empty too and the search below is skipped.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path() : executable.parent_path();
    if (!folder.empty()) {
        for (const std::filesystem::path& content : {folder / "content", folder / SPIRAL_CONTENT_FROM_BINARY}) {
            // Folds any ".." by text alone: "/opt/bin/../share/assets" becomes
            // "/opt/share/assets".
            const std::filesystem::path assets = (content / "assets").lexically_normal();
            if (std::filesystem::is_directory(assets, error)) {
                return assets;
            }
        }
    }
#ifdef SPIRAL_CONTENT_DIR
    return std::filesystem::path(SPIRAL_CONTENT_DIR) / "assets";
#else
    Platform::Log::Error("no content beside the game (" + (folder / "content").string() + ") nor in " +
                         (folder / SPIRAL_CONTENT_FROM_BINARY).lexically_normal().string() +
                         ": run it from its build folder or from where it was installed");
    // This path is returned although no folder was found there. With an empty folder it is
    // "content/assets", relative to the working directory.
    return (folder / "content" / "assets").lexically_normal();
#endif
}

void Register(Platform::Engine& engine) {
    Platform::AssetRegistry& assets = engine.GetAssets();
    // A root set before this call is kept, and AssetRoot does not run.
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
    // The level scenes share one builder, so they differ here by name alone.
    for (std::string_view level : kLevelScenes) {
        scenes.Register(std::string(level), BuildLevelScene);
    }
    scenes.Register(std::string(kTestLevelScene), BuildLevelScene);
}

}  // namespace Content

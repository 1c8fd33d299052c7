#include "app/GameSession.h"

#include <string>

#include "content/Content.h"
#include "platform/loop/Application.h"
#include "platform/scene/SceneManager.h"

GameSession::GameSession(const std::filesystem::path& dataFolder, std::uint32_t seed,
                         std::optional<ScreenMetrics> screen, std::optional<float> fixedStep)
    : m_Engine(MakeConfig(seed, screen, fixedStep)) {
    // The save is read while the first scene starts, so its folder must be known before.
    Platform::Application::SetPersistentDataPath(dataFolder);
    Content::Register(m_Engine);
    m_Engine.GetSceneManager().LoadScene(std::string(Content::kFirstScene));
}

Platform::EngineConfig GameSession::MakeConfig(std::uint32_t seed, const std::optional<ScreenMetrics>& screen,
                                               std::optional<float> fixedStep) {
    Platform::EngineConfig config;
    config.seed = seed;
    config.fixedDeltaTime = fixedStep.value_or(config.fixedDeltaTime);
    config.assetRoot = Content::AssetRoot();
    if (screen) {
        config.screenWidth = screen->size.x;
        config.screenHeight = screen->size.y;
        config.screenDpi = screen->dpi.value_or(config.screenDpi);
        config.openAudio = true;
    }
    return config;
}

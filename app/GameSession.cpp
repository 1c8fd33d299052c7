#include "app/GameSession.h"

#include <string>

#include "content/Content.h"
#include "data/PlayerData.h"
#include "platform/loop/Application.h"
#include "platform/scene/SceneManager.h"

GameSession::GameSession(const std::filesystem::path& dataFolder, std::uint32_t seed,
                         std::optional<ScreenMetrics> screen, std::optional<float> fixedStep)
    : m_Engine(MakeConfig(seed, screen, fixedStep)) {
    // The save is read while the first scene starts, so its folder must be known before.
    Platform::Application::SetPersistentDataPath(dataFolder);
    // A flush to disk can take tens of milliseconds on phone flash: saves go to a worker. A web
    // page has no threads of its own; its saves go to memory at once, and to IndexedDB after.
#ifdef __EMSCRIPTEN__
    Platform::Application::SetSavesInBackground(false);
#else
    Platform::Application::SetSavesInBackground(true);
#endif
    Content::Register(m_Engine);
    m_Engine.GetSceneManager().LoadScene(std::string(Content::kFirstScene));
}

std::optional<std::string> GameSession::FinishSaving() {
    Korvel::Data::PlayerData* player = Korvel::Data::PlayerData::Instance();
    if (player == nullptr) {
        return std::nullopt;
    }
    player->FlushSaves();
    player->ReportSaveCount();
    return player->LastSaveFailed() ? std::optional(player->LastSaveError()) : std::nullopt;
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

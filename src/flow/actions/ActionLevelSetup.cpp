/*
 * Brings in the coming level's scene and points the loop at the state that follows. Debug mode
 * first looks for a scene that is already loaded; otherwise the level's own scene is loaded over
 * several frames, with its progress published through the game manager. Both paths meet where the
 * scene is made active and the next state is written.
 */
#include "flow/actions/ActionLevelSetup.h"

#include <memory>

#include "core/Logger.h"
#include "flow/GameManager.h"
#include "flow/LevelLoopStateDB.h"
#include "platform/loop/Engine.h"
#include "platform/routine/AsyncOperation.h"
#include "platform/scene/SceneManager.h"

namespace Korvel::Flow {

namespace {

constexpr std::string_view kTag = "ActionLevelSetup";

Platform::SceneManager& Scenes() { return Platform::Engine::Current().GetSceneManager(); }

}  // namespace

Platform::Routine ActionLevelSetup::Action() {
    GameManager& manager = *GameManager::Instance();
    manager.m_State = GameManager::State::LevelSetingUp;
    const std::string levelName = manager.GetCurrentLevel();
    // Empty means that no scene is ready yet; outside debug mode it starts empty, so a named level
    // goes through the load.
    std::string levelScene = manager.m_IsDebug() ? DebugLevelScene(levelName) : std::string();
    // An empty level order names no scene (the start-up has reported it): play goes on without one.
    if (levelScene.empty() && !levelName.empty()) {
        co_await LoadLevelScene(levelName);
        levelScene = levelName;
    }
    if (!levelScene.empty()) {
        ActivateLevelScene(levelScene);
    }
    // Written to the manager's current state, so the action relies on being run by that very
    // state.
    manager.m_CurrentLevelState->m_NextState = LevelLoopStateDB::FindState("Play");
}

std::string ActionLevelSetup::DebugLevelScene(const std::string& _levelName) {
    // The test level scene wins when the level's own scene is loaded too.
    if (Scenes().IsLoaded(GameManager::kTestLevelScene)) {
        return std::string(GameManager::kTestLevelScene);
    }
    return Scenes().IsLoaded(_levelName) ? _levelName : std::string();
}

Platform::Routine ActionLevelSetup::LoadLevelScene(std::string _levelName) {
    // The shared pointer keeps the operation alive while the coroutine waits between frames.
    const std::shared_ptr<Platform::AsyncOperation> load = Scenes().LoadSceneAsync(_levelName);
    while (!load->IsDone()) {
        GameManager::Instance()->m_LevelLoadProgression = load->GetProgress();
        co_await Platform::NextFrame();
    }
}

void ActionLevelSetup::ActivateLevelScene(const std::string& _sceneName) {
    if (Platform::Scene* scene = Scenes().GetSceneByName(_sceneName)) {
        Scenes().SetActiveScene(*scene);
        return;
    }
    // The load has already reported the unknown name; the level plays in the scenes there are.
    Core::Logger::LogError(kTag, "the level scene '" + _sceneName + "' is not loaded, so it is not made active");
}

}  // namespace Korvel::Flow

/*
 * Makes room for the coming level. It publishes the clearing state, finds the level scene by its
 * position in load order, waits out the unload unless debug mode keeps that scene, and then
 * settles a start over that is on its way.
 */
#include "flow/actions/ActionLevelClear.h"

#include <memory>

#include "flow/GameManager.h"
#include "flow/PrestigeStartOver.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/routine/AsyncOperation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Korvel::Flow {

namespace {

// The first scene and "UIScene" come first; a level scene is the one after them.
constexpr int kLevelScenePosition = 2;

Platform::SceneManager& Scenes() { return Platform::Engine::Current().GetSceneManager(); }

}  // namespace

Platform::Routine ActionLevelClear::Action() {
    GameManager& manager = *GameManager::Instance();
    manager.m_State = GameManager::State::ClearingLevel;
    // Zeroed here so that the last level's progress is gone before
    // ActionLevelSetup::LoadLevelScene reports the new one.
    manager.m_LevelLoadProgression = 0.0f;
    // With two scenes loaded, 2 > 2 fails and nothing is unloaded; with three, the one at position
    // 2 is taken.
    if (Scenes().GetSceneCount() > kLevelScenePosition) {
        const std::string sceneName = Scenes().GetSceneAt(kLevelScenePosition).GetName();
        if (!KeepsLevelScene(sceneName)) {
            co_await UnloadScene(sceneName);
        }
    }
    // Has to follow the unload, or the closing level could still write into the fresh record.
    PrestigeStartOver::SettleAfterLevelCleared();
    co_await Platform::NextFrame();
}

bool ActionLevelClear::KeepsLevelScene(const std::string& _sceneName) {
    const GameManager& manager = *GameManager::Instance();
    if (!manager.m_IsDebug()) {
        return false;
    }
    if (_sceneName == GameManager::kTestLevelScene) {
        Platform::Log::Info("Test Level Scene Is Active");
        return true;
    }
    return _sceneName == manager.GetCurrentLevel();
}

// Takes the name by value, so the coroutine owns it across the frames it waits.
Platform::Routine ActionLevelClear::UnloadScene(std::string _sceneName) {
    if (!Scenes().IsLoaded(_sceneName)) {
        co_return;
    }
    const std::shared_ptr<Platform::AsyncOperation> unload = Scenes().UnloadSceneAsync(_sceneName);
    while (!unload->IsDone()) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

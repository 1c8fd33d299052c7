#include "flow/actions/ActionLevelFinish.h"

#include "flow/GameManager.h"
#include "flow/LevelLoopAssetData.h"
#include "flow/LevelLoopStateDB.h"

namespace Korvel::Flow {

Platform::Routine ActionLevelFinish::Action() {
    using GameState = GameManager::State;
    GameManager& manager = *GameManager::Instance();
    while (manager.m_State == GameState::Finishing) {
        co_await Platform::NextFrame();
    }
    // A start over plays the level again from the fresh record at once; whatever else ended play
    // other than a completion counts as a failure.
    if (manager.m_State == GameState::StartingOver) {
        manager.m_CurrentLevelState->m_NextState = LevelLoopStateDB::FindState("LevelClear");
    } else {
        manager.m_CurrentLevelState->m_NextState = manager.m_State == GameState::Completed ? m_CompleteState : m_FailState;
    }
    co_await Platform::NextFrame();
    manager.m_LastLevelIndex = GameManager::m_CurrentLevelIndex();
}

void ActionLevelFinish::Reset() {
    if (Flow::State* finish = LevelLoopStateDB::FindState("Finish")) {
        finish->m_NextState = nullptr;
    }
}

void ActionLevelFinish::Load(const nlohmann::json& data, Platform::AssetRegistry& assets) {
    m_CompleteState = ReadAssetReference(data, "m_CompleteState", assets, GetName(), m_CompleteState);
    m_FailState = ReadAssetReference(data, "m_FailState", assets, GetName(), m_FailState);
}

}  // namespace Korvel::Flow

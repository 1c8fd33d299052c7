/*
 * Holds the loop until a flag on the game manager is raised, or passes straight through when the
 * wait is switched off.
 */
#include "flow/actions/ActionWaitPlayerAct.h"

#include "flow/GameManager.h"
#include "flow/LevelLoopAssetData.h"

namespace Korvel::Flow {

Platform::Routine ActionWaitPlayerAct::Action() {
    if (!m_IsActive) {
        co_return;
    }
    GameManager& manager = *GameManager::Instance();
    manager.m_State = GameManager::State::WaitingPlayerAct;
    while (!manager.m_IsPlayerAct) {
        co_await Platform::NextFrame();
    }
    // Lowered once used, so the next loop waits for a press of its own.
    manager.m_IsPlayerAct = false;
}

void ActionWaitPlayerAct::Load(const nlohmann::json& data, Platform::AssetRegistry&) { ReadLevelLoopFields(data, *this); }

}  // namespace Korvel::Flow

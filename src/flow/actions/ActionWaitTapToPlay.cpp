/*
 * Holds the loop until the tap flag is raised. The flag stays up, so later visits pass without
 * waiting, unless a tap is asked for at every loop and Reset lowers it again.
 */
#include "flow/actions/ActionWaitTapToPlay.h"

#include "flow/GameManager.h"
#include "flow/LevelLoopAssetData.h"
#include "flow/LevelLoopStateDB.h"

namespace Korvel::Flow {

Platform::Routine ActionWaitTapToPlay::Action() {
    GameManager::Instance()->m_State = GameManager::State::WaitingTapToPlay;
    while (!m_IsTapToPlayPassed) {
        co_await Platform::NextFrame();
    }
    if (m_IsActiveEveryLoop) {
        Reset();
    }
}

void ActionWaitTapToPlay::Reset() {
    m_IsTapToPlayPassed = false;
    // Without a "LevelSetup" state the tap is still cleared, but no link changes.
    if (Flow::State* setup = LevelLoopStateDB::FindState("LevelSetup")) {
        setup->m_NextState = LevelLoopStateDB::FindState("WaitTapToPlay");
    }
}

void ActionWaitTapToPlay::Load(const nlohmann::json& data, Platform::AssetRegistry&) { ReadLevelLoopFields(data, *this); }

}  // namespace Korvel::Flow

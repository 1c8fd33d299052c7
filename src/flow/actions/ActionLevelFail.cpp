/*
 * Holds the loop at a failed level the way ActionLevelComplete does, by checking the game state
 * once a frame, but leaves the in-game currencies unsaved.
 */
#include "flow/actions/ActionLevelFail.h"

#include "ads/AnalyticsReporter.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionLevelFail::Action() {
    using GameState = GameManager::State;
    GameManager& manager = *GameManager::Instance();
    manager.m_State = GameState::Failed;
    Ads::AnalyticsReporter::ReportLevelFailed(Ads::AnalyticsReporter::OneBased(GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Failed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

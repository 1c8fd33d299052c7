/*
 * Sets the state to Failed before reporting, then checks it once a frame. The loop never changes
 * the state itself, so other code has to end the wait.
 */
#include "flow/actions/ActionLevelFail.h"

#include "ads/AnalyticsReporter.h"
#include "flow/GameManager.h"

namespace Korvel::LevelLoop {

Platform::Routine ActionLevelFail::Action() {
    using GameState = Managers::GameManager::State;
    Managers::GameManager& manager = *Managers::GameManager::Instance();
    manager.m_State = GameState::Failed;
    Ads::AnalyticsReporter::ReportLevelFailed(Ads::AnalyticsReporter::OneBased(Managers::GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Failed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::LevelLoop

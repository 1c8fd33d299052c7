#include "flow/actions/ActionLevelFail.h"

#include "ads/AnalyticsReporter.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionLevelFail::Action() {
    using GameState = Flow::GameManager::State;
    Flow::GameManager& manager = *Flow::GameManager::Instance();
    manager.m_State = GameState::Failed;
    Ads::AnalyticsReporter::ReportLevelFailed(Ads::AnalyticsReporter::OneBased(Flow::GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Failed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

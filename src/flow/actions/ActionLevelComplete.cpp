#include "flow/actions/ActionLevelComplete.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionLevelComplete::Action() {
    using GameState = Flow::GameManager::State;
    Data::PlayerData::Instance()->SaveInGameCurrencies();
    Flow::GameManager& manager = *Flow::GameManager::Instance();
    manager.m_State = GameState::Completed;
    Ads::AnalyticsReporter::ReportLevelCompleted(Ads::AnalyticsReporter::OneBased(Flow::GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Completed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

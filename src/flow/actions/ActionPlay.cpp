#include "flow/actions/ActionPlay.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionPlay::Action() {
    using GameState = Flow::GameManager::State;
    Data::PlayerData::Instance()->CreateInGameCurrencies();
    Ads::AnalyticsReporter::ReportLevelStarted(Ads::AnalyticsReporter::OneBased(Flow::GameManager::m_CurrentLevelIndex()));
    Flow::GameManager& manager = *Flow::GameManager::Instance();
    manager.m_State = GameState::Playing;
    while (manager.m_State == GameState::Playing) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

/*
 * Banks the money before the state becomes Completed, so code watching for that state acts after
 * the banking. The closing loop only reads the state, checking once a frame until other code
 * changes it.
 */
#include "flow/actions/ActionLevelComplete.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::LevelLoop {

Platform::Routine ActionLevelComplete::Action() {
    using GameState = Managers::GameManager::State;
    Data::PlayerData::Instance()->SaveInGameCurrencies();
    Managers::GameManager& manager = *Managers::GameManager::Instance();
    manager.m_State = GameState::Completed;
    Ads::AnalyticsReporter::ReportLevelCompleted(Ads::AnalyticsReporter::OneBased(Managers::GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Completed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::LevelLoop

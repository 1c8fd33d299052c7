/*
 * Creates the run's money and reports the start before the state becomes Playing, so code that
 * waits for Playing runs after both. It then checks the state each frame until other code changes
 * it.
 */
#include "flow/actions/ActionPlay.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::LevelLoop {

Platform::Routine ActionPlay::Action() {
    using GameState = Managers::GameManager::State;
    Data::PlayerData::Instance()->CreateInGameCurrencies();
    Ads::AnalyticsReporter::ReportLevelStarted(Ads::AnalyticsReporter::OneBased(Managers::GameManager::m_CurrentLevelIndex()));
    Managers::GameManager& manager = *Managers::GameManager::Instance();
    manager.m_State = GameState::Playing;
    while (manager.m_State == GameState::Playing) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::LevelLoop

/*
 * Opens the run's in-game currencies before play begins, then checks the game state once a frame,
 * so a change made by other code ends play at the next check.
 */
#include "flow/actions/ActionPlay.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionPlay::Action() {
    using GameState = GameManager::State;
    Data::PlayerData::Instance()->CreateInGameCurrencies();
    Ads::AnalyticsReporter::ReportLevelStarted(Ads::AnalyticsReporter::OneBased(GameManager::m_CurrentLevelIndex()));
    GameManager& manager = *GameManager::Instance();
    manager.m_State = GameState::Playing;
    while (manager.m_State == GameState::Playing) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

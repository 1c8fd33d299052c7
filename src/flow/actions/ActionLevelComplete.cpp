/*
 * Holds the loop at a completed level by checking the game state once a frame; the action ends
 * when other code changes that state.
 */
#include "flow/actions/ActionLevelComplete.h"

#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionLevelComplete::Action() {
    using GameState = GameManager::State;
    Data::PlayerData::Instance()->SaveInGameCurrencies();
    GameManager& manager = *GameManager::Instance();
    // Set before the wait, which would end at once on any other state.
    manager.m_State = GameState::Completed;
    Ads::AnalyticsReporter::ReportLevelCompleted(Ads::AnalyticsReporter::OneBased(GameManager::m_CurrentLevelIndex()));
    while (manager.m_State == GameState::Completed) {
        co_await Platform::NextFrame();
    }
}

}  // namespace Korvel::Flow

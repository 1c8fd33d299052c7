/*
 * Advances the level index first, then banks the in-game currencies ahead of the save, so that the
 * written file includes them.
 */
#include "flow/actions/ActionNextLevel.h"

#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionNextLevel::Action() {
    GameManager::m_CurrentLevelIndex(GameManager::NextLevelIndex(GameManager::m_CurrentLevelIndex()));
    co_await Platform::NextFrame();
    Data::PlayerData& player = *Data::PlayerData::Instance();
    player.SaveInGameCurrencies();
    player.SaveData();
}

}  // namespace Korvel::Flow

/*
 * Stores the index that NextLevelIndex derives from the current one, then saves. Banking comes
 * before SaveData, so the save is written after the money is banked.
 */
#include "flow/actions/ActionNextLevel.h"

#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::LevelLoop {

Platform::Routine ActionNextLevel::Action() {
    Managers::GameManager::m_CurrentLevelIndex(Managers::GameManager::NextLevelIndex(Managers::GameManager::m_CurrentLevelIndex()));
    co_await Platform::NextFrame();
    Data::PlayerData& player = *Data::PlayerData::Instance();
    player.SaveInGameCurrencies();
    player.SaveData();
}

}  // namespace Korvel::LevelLoop

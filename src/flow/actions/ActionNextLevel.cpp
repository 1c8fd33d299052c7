#include "flow/actions/ActionNextLevel.h"

#include "data/PlayerData.h"
#include "flow/GameManager.h"

namespace Korvel::Flow {

Platform::Routine ActionNextLevel::Action() {
    Flow::GameManager::m_CurrentLevelIndex(Flow::GameManager::NextLevelIndex(Flow::GameManager::m_CurrentLevelIndex()));
    co_await Platform::NextFrame();
    Data::PlayerData& player = *Data::PlayerData::Instance();
    player.SaveInGameCurrencies();
    player.SaveData();
}

}  // namespace Korvel::Flow

#include "flow/LevelManager.h"

#include "data/PlayerData.h"

namespace Korvel::Managers {

void LevelManager::OnEnable() {
    m_LowMemorySubscription = Platform::Application::SubscribeLowMemory([this] { OnLowMemory(); });
}

void LevelManager::OnDisable() {
    if (m_LowMemorySubscription) {
        Platform::Application::UnsubscribeLowMemory(*m_LowMemorySubscription);
        m_LowMemorySubscription.reset();
    }
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->SaveData();
    }
}

void LevelManager::Start() { StartRoutine(IESave(), "IESave"); }

// Assets here are authored data kept for the whole run and hold no memory that nothing uses,
// so there is nothing to release; what the game can give up is the haptics.
void LevelManager::OnLowMemory() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->m_Data.m_Settings.m_IsHapticOn = false;
    }
}

Platform::Routine LevelManager::IESave() {
    for (;;) {
        co_await Platform::Seconds(2.0f);
        if (Data::PlayerData* player = Data::PlayerData::Instance()) {
            player->SaveData();
        }
    }
}

}  // namespace Korvel::Managers

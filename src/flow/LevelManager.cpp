#include "flow/LevelManager.h"

#include "data/PlayerData.h"
#include "flow/TimeAway.h"
#include "ui/PropertyBtn_new.h"

namespace Korvel::Flow {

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
    TimeAway::RememberNow();
}

void LevelManager::Start() { StartRoutine(IESave(), "IESave"); }

// Assets here are authored data kept for the whole run and hold no memory that nothing uses,
// so there is nothing to release; what the game can give up is the haptics.
void LevelManager::OnLowMemory() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->m_Data.m_Settings.m_IsHapticOn = false;
    }
}

void LevelManager::CheckInteractable(UI::PropertyBtn_new& _property, bool _boolean) {
    _property.m_isInteractable = _boolean;
    if (_property.m_Btn) {
        _property.m_Btn->SetInteractable(_boolean);
    }
    _property.m_isMax = !_boolean;
    if (!_boolean && _property.m_CostText) {
        _property.m_CostText->m_Text = "MAX";
    }
}

Platform::Routine LevelManager::IESave() {
    for (;;) {
        co_await Platform::Seconds(2.0f);
        if (Data::PlayerData* player = Data::PlayerData::Instance()) {
            player->SaveData();
        }
        TimeAway::Remember();
    }
}

}  // namespace Korvel::Flow

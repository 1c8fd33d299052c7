/*
 * Keeps a text at the current level's number, listening for level starts only between OnEnable and
 * OnDisable.
 */
#include "ui/LevelBar.h"

#include <cstdint>
#include <string>

#include "core/EventManager.h"
#include "data/PlayerData.h"

namespace Korvel::UI {

void LevelBar::Awake() {
    if (m_ShowFeedback) {
        m_ShowFeedback->Initialization();
    }
}

void LevelBar::OnEnable() {
    Core::EventManager::StartListening(kLevelStartEvent, this, &LevelBar::OnLevelStart);
    // A level that started while the bar was inactive was not heard, so the text is brought up to
    // date here.
    ShowLevel();
}

void LevelBar::OnLevelStart(const Core::EventParams&) { ShowLevel(); }

// Without player data or a label the old text stays.
void LevelBar::ShowLevel() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    if (player == nullptr || !m_LevelText) {
        return;
    }
    // The player counts levels from 1.
    m_LevelText->m_Text = "Level " + std::to_string(static_cast<std::int64_t>(player->m_Data.m_CurrentLevelIndex) + 1);
}

void LevelBar::OnDisable() {
    Core::EventManager::StopListening(kLevelStartEvent, this, &LevelBar::OnLevelStart);
    if (m_ShowFeedback) {
        m_ShowFeedback->ResetFeedbacks();
    }
}

}  // namespace Korvel::UI

/*
 * Flips the player's settings on clicks and mirrors them on the bar's icons and label. The click
 * handlers change just the stored value; FixedUpdate reads the values back and redraws, so a
 * change made elsewhere shows too. Haptic and sound live in the player's record, notation and
 * battery mode in GameSettings.
 */
#include "ui/SettingsBar.h"

#include "data/GameSettings.h"
#include "data/PlayerData.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

namespace {

// Points into the live record, so a toggle changes it in place. It is fetched for each use and is
// null without player data.
Data::Local::SettingsData* Settings() {
    Data::PlayerData* player = Data::PlayerData::Instance();
    return player != nullptr ? &player->m_Data.m_Settings : nullptr;
}

void ShowWhen(const Platform::Ref<Platform::GameObject>& _icon, bool _shown) {
    if (_icon) {
        _icon->SetActive(_shown);
    }
}

}  // namespace

void SettingsBar::OnClickBtn() {
    // Chosen from the state before the click, so Shown must flip afterwards. It flips even when no
    // feedback is set.
    const Platform::Ref<Platform::FeedbackPlayer>& feedback = Shown ? m_HideFeedback : m_ShowFeedback;
    if (feedback) {
        feedback->PlayFeedbacks();
    }
    Shown = !Shown;
}

void SettingsBar::OnClickBtnHaptic() {
    if (Data::Local::SettingsData* settings = Settings()) {
        settings->m_IsHapticOn = !settings->m_IsHapticOn;
    }
}

void SettingsBar::OnClickBtnSound() {
    if (Data::Local::SettingsData* settings = Settings()) {
        settings->m_IsSoundOn = !settings->m_IsSoundOn;
    }
}

void SettingsBar::OnClickBtnNotation() {
    if (Data::GameSettings* settings = Data::GameSettings::Instance()) {
        using Notation = Data::GameSettings::Notation;
        settings->SetNotation(settings->GetNotation() == Notation::Short ? Notation::Scientific : Notation::Short);
    }
}

void SettingsBar::OnClickBtnBattery() {
    if (Data::GameSettings* settings = Data::GameSettings::Instance()) {
        settings->SetBatteryMode(!settings->BatteryMode());
    }
}

void SettingsBar::FixedUpdate() {
    if (const Data::Local::SettingsData* settings = Settings()) {
        // These icons mark a setting as off, hence the negation.
        ShowWhen(m_HapticDisableIcon, !settings->m_IsHapticOn);
        ShowWhen(m_SoundDisableIcon, !settings->m_IsSoundOn);
    }
    if (const Data::GameSettings* own = Data::GameSettings::Instance()) {
        ShowWhen(m_BatteryDisableIcon, !own->BatteryMode());
        if (Platform::Text* label = m_NotationText.Get()) {
            // A sample amount shows the notation by example: "NUMBERS 1.5K" or "NUMBERS 1.5e3".
            label->m_Text = "NUMBERS " + DisplayNumbers::Amount(1500.0, own->GetNotation());
        }
    }
}

}  // namespace Korvel::UI

#pragma once

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// The settings panel: a button opens and closes it; in it the sound and haptics switches flip the
// save's settings (the next autosave writes a change), and the number notation and the battery
// mode switches flip the game's own settings (written at once). The "off" marks and the
// notation's label follow the settings at every physics step, whoever changed them (the
// low-memory warning turns haptics off too).
class SettingsBar : public Platform::Component {
public:
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedback;
    Platform::Ref<Platform::GameObject> m_HapticDisableIcon;
    Platform::Ref<Platform::GameObject> m_SoundDisableIcon;
    Platform::Ref<Platform::GameObject> m_BatteryDisableIcon;
    Platform::Ref<Platform::Text> m_NotationText;  // reads as the notation writes a thousand and a half

    void OnClickBtn();
    void OnClickBtnHaptic();
    void OnClickBtnSound();
    void OnClickBtnNotation();
    void OnClickBtnBattery();

    void FixedUpdate() override;

private:
    bool Shown = false;  // whether the panel is open
};

}  // namespace Korvel::UI

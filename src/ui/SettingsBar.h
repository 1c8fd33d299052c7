#pragma once

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::UI {

// The sound and haptics switches: a button opens and closes the panel, two more flip the saved
// settings, and the "off" marks follow the settings at every physics step, whoever changed them
// (the low-memory warning turns haptics off too). The next autosave writes a change.
class SettingsBar : public Platform::Component {
public:
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedback;
    Platform::Ref<Platform::GameObject> m_HapticDisableIcon;
    Platform::Ref<Platform::GameObject> m_SoundDisableIcon;

    void OnClickBtn();
    void OnClickBtnHaptic();
    void OnClickBtnSound();

    void FixedUpdate() override;

private:
    bool Shown = false;  // whether the panel is open
};

}  // namespace Korvel::UI

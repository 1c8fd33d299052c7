#pragma once

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// "Level N" for the level being played, written each time the bar becomes active.
class LevelBar : public Platform::Component {
public:
    Platform::Ref<Platform::Text> m_LevelText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvel::UI
